#!/bin/sh
# Installs a build into a fresh prefix and checks what landed; checks that
# the programs need only the C library and are hardened; lints the manuals;
# makes the Debian packages, lints them and checks their fields; and builds
# and runs small projects against the library, both from the prefix and,
# when run as root, from the packages installed with apt-get, after those
# of 1.1.0, which they upgrade.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -eu
build=$1 source=$2 version=$3
work=$(mktemp -d)
installed=
cleanup() {
  [ -z "$installed" ] ||
    apt-get remove -y -q radiospell libradiospell-dev radiospell-dev >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
# Run from a folder that only its owner can enter, as a clone in a user's
# home is: whatever runs as another user must not depend on the folder it
# was started in.
mkdir -m 700 "$work/private"
cd "$work/private"
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }
arch=$(dpkg --print-architecture)
libdir=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
programs="radiospell unradiospell"

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/radiospell bin/unradiospell share/man/man1/radiospell.1.gz \
  share/man/man1/unradiospell.1.gz share/doc/radiospell/copyright \
  share/doc/radiospell/changelog.gz share/doc/radiospell/README.md \
  share/doc/libradiospell-dev/copyright share/doc/libradiospell-dev/changelog.gz \
  $libdir/libradiospell.a $libdir/pkgconfig/radiospell.pc \
  include/radiospell/spell.hpp include/radiospell/unspell.hpp \
  include/radiospell/code_words.hpp \
  $libdir/cmake/radiospell/radiospellConfig.cmake \
  $libdir/cmake/radiospell/radiospellConfigVersion.cmake; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ "$(printf 'Hi' | "$prefix/bin/radiospell")" = "Hotel india " ] ||
  fail "the installed program does not spell"
[ "$(printf 'Hi' | "$prefix/bin/radiospell" | "$prefix/bin/unradiospell")" = Hi ] ||
  fail "the installed programs do not make a round trip"

# Only the C library, and hardened as Debian builds its packages.
for program in $programs; do
  elf=$prefix/bin/$program
  needed=$(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
  [ "$needed" = "libc.so.6 " ] || fail "$program needs $needed"
  readelf -h "$elf" | grep -q 'Type: *DYN' || fail "$program is not PIE"
  readelf -lW "$elf" | grep -q GNU_RELRO || fail "$program has no RELRO"
  readelf -d "$elf" | grep -q 'FLAGS.*BIND_NOW' || fail "$program is not BIND_NOW"
  symbols=$(readelf -sW --dyn-syms "$elf")
  echo "$symbols" | grep -q __stack_chk_fail || fail "$program has no stack protector"
  echo "$symbols" | grep -q '__[a-z]*_chk' || fail "$program has no fortified calls"
  ! readelf -SW "$elf" | grep -q '\.comment' || fail "$program has a .comment"
done
if [ "$arch" = amd64 ]; then
  # Linked programs lose the mark along with the C library's own start-up
  # objects, which lack it; the library's objects keep it.
  marks=$(readelf -n "$prefix/$libdir/libradiospell.a" | grep -c 'x86 feature: IBT, SHSTK')
  members=$(ar t "$prefix/$libdir/libradiospell.a" | wc -l)
  [ "$marks" = "$members" ] || fail "the library is not built with -fcf-protection"
fi

for page in $programs; do
  manual=$work/$page.1
  gzip -dc "$prefix/share/man/man1/$page.1.gz" > "$manual"
  # Two style hints are deliberate: .Os names the program and its version,
  # and the pages refer to each other, which mandoc looks for only among
  # the system's own manuals, not in this prefix.
  lint=$(mandoc -T lint "$manual" 2>&1 |
    grep -Ev 'operating system explicitly specified: Os radiospell|referenced manual not found: Xr (un)?radiospell 1') ||
    true
  [ -z "$lint" ] || fail "mandoc: $lint"
  grep -q "version $version" "$manual" || fail "$page(1) does not name $version"
done

cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >/dev/null
deb=$work/packages/radiospell_${version}_$arch.deb
dev=$work/packages/libradiospell-dev_${version}_$arch.deb
[ -f "$deb" ] || fail "no package $deb"
[ -f "$dev" ] || fail "no package $dev"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/radiospell ./usr/bin/unradiospell \
  ./usr/share/man/man1/radiospell.1.gz ./usr/share/man/man1/unradiospell.1.gz \
  ./usr/share/doc/radiospell/copyright ./usr/share/doc/radiospell/changelog.gz \
  ./usr/share/doc/radiospell/README.md; do
  echo "$contents" | grep -q " $file\$" || fail "$file is not in the package"
done
dpkg-deb -c "$dev" | grep -q " ./usr/$libdir/libradiospell.a\$" ||
  fail "the library is not in the multiarch directory"
[ "$(dpkg-deb -f "$deb" Package)" = radiospell ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
"libc6 ("*")") ;;
*) fail "the package depends on $depends" ;;
esac
dpkg-deb -f "$deb" Maintainer | grep -q '@' || fail "no maintainer"
dpkg-deb -f "$dev" Description | head -n 1 | grep -q 'development files' ||
  fail "the development package's summary: $(dpkg-deb -f "$dev" Description | head -n 1)"
field() { [ "$(dpkg-deb -f "$1" "$2")" = "$3" ] || fail "$2 of $1: $(dpkg-deb -f "$1" "$2")"; }
field "$deb" Multi-Arch foreign
field "$dev" Multi-Arch same
field "$dev" Package libradiospell-dev
field "$dev" Provides "radiospell-dev (= $version)"
field "$dev" Breaks "radiospell-dev (<< 1.2.0)"
field "$dev" Replaces "radiospell-dev (<< 1.2.0)"

# The changelog: an entry for each release of CHANGELOG.md, newest first.
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/radiospell/changelog.gz |
  gzip -dc > "$work/changelog"
releases=$(sed -n 's/^## \[\(.*\)\] - .*/\1/p' "$source/CHANGELOG.md" | tr '\n' ' ')
entries=$(dpkg-parsechangelog -l "$work/changelog" --format rfc822 --all |
  sed -n 's/^Version: //p' | tr '\n' ' ')
[ "$entries" = "$releases" ] || fail "changelog entries $entries, releases $releases"
[ "${releases%% *}" = "$version" ] || fail "CHANGELOG.md does not start with $version"

# lintian warns about being run as root, so it runs as nobody then, in a
# folder nobody may enter.
chmod -R a+rX "$work"
lintian_as_user=
[ "$(id -u)" != 0 ] || lintian_as_user="runuser -u nobody --"
findings=$(cd "$work" && $lintian_as_user lintian -I --pedantic "$deb" "$dev" 2>&1) ||
  fail "lintian: $findings"
[ -z "$findings" ] || fail "lintian: $findings"

consume() {
  cmake -S "$source/tests/consumer" -B "$work/consumer-$1" -G Ninja \
    -DCMAKE_PREFIX_PATH="$2" >/dev/null
  cmake --build "$work/consumer-$1" >/dev/null
  expected=$(printf 'Hotel india  7\nx-ray Yankee \nHi12')
  for consumer in consumer consumer_pkg_config; do
    [ "$("$work/consumer-$1/$consumer")" = "$expected" ] ||
      fail "$consumer against the $1 library"
  done
}
consume prefix "$prefix"

# A consumer's own standard stands: the pkg-config flags do not lower it.
PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
export PKG_CONFIG_PATH
# shellcheck disable=SC2046
g++ -std=gnu++23 -DEXPECT_GNU_CXX23 "$source/tests/consumer/main.cpp" \
  -o "$work/consumer-gnu23" $(pkg-config --cflags --libs radiospell) ||
  fail "a consumer built with -std=gnu++23 through pkg-config"
unset PKG_CONFIG_PATH

# Too small an output ends a consumer's optimized build, too, before any
# byte is written past it.
for kind in span array; do
  status=0
  message=$("$work/consumer-prefix/consumer" "too-small-$kind" 2>&1 >/dev/null) ||
    status=$?
  [ "$status" -gt 128 ] || fail "too small a $kind: status $status"
  case $message in
  *"radiospell::spell_block: output of 4 bytes, needs 61"*) ;;
  *) fail "too small a $kind: $message" ;;
  esac
done

# The packages of 1.1.0, made from its commit, for the upgrade from them.
old_version=1.1.0
old_commit=$(git -C "$source" rev-parse -q --verify "v$old_version^{commit}" ||
  git -C "$source" log -1 --format=%H -S"VERSION $old_version" -- CMakeLists.txt) ||
  true
if [ "$(id -u)" = 0 ] && [ -n "$old_commit" ]; then
  if ! git -C "$source" rev-parse -q --verify "v$old_version" >/dev/null; then
    # The commit that moved the version on from 1.1.0: its parent has it.
    old_commit=$old_commit^
  fi
  mkdir "$work/old"
  git -C "$source" archive "$old_commit" | tar -x -C "$work/old"
  cmake -S "$work/old" -B "$work/old/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$work/old/build" >/dev/null
  cpack --config "$work/old/build/CPackConfig.cmake" -B "$work/old/packages" >/dev/null
  installed=yes
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    "$work/old/packages/radiospell_${old_version}_$arch.deb" \
    "$work/old/packages/radiospell-dev_${old_version}_$arch.deb" >/dev/null
  dpkg-query -W -f='${Version}' radiospell-dev | grep -qx "$old_version" ||
    fail "radiospell-dev $old_version did not install"
fi

if [ "$(id -u)" = 0 ]; then
  installed=yes
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" "$dev" >/dev/null
  ! dpkg-query -W -f='${Status}' radiospell-dev 2>/dev/null | grep -q 'ok installed' ||
    fail "radiospell-dev is still installed beside libradiospell-dev"
  [ -f "/usr/$libdir/libradiospell.a" ] || fail "the upgrade lost the library"
  [ "$(printf 'Hi' | /usr/bin/radiospell | /usr/bin/unradiospell)" = Hi ] ||
    fail "the packaged programs do not make a round trip"
  consume package ""
else
  echo "not root: the packages are not installed and tried"
fi
echo "installed, packaged and consumed radiospell $version"
