#!/bin/sh
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Builds the Debian source and binary packages from debian/ as Debian
# does, from a copy of the tree in a private folder named as a clone is
# (with what the tests leave in a tree: the build folders, node_modules);
# lints them with lintian, which must have nothing to say; builds them
# again with nocheck in a folder of another name, and checks that the two
# builds give the same .debs. As root, it then installs the packages of
# 1.1.0 in a throwaway Debian root (debian_testbed.sh), upgrades them to
# these with apt-get, and runs the packages' autopkgtest there: this
# machine's own packages are left as they are.
# Usage: debian_test.sh SOURCE_DIR VERSION
set -eu
source=$1 version=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
arch=$(dpkg --print-architecture)
as_root=
[ "$(id -u)" = 0 ] && as_root=yes

# The tree as it stands, tracked and new files alike, less what git ignores.
copy() {
  mkdir -p "$1"
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    tar -C "$source" --null -T - -cf - | tar -C "$1" -xf -
}

# Builds the packages of the tree in $1/$2, with its log in $1/log.
build() {
  folder=$1 name=$2
  shift 2
  (cd "$folder/$name" && dpkg-buildpackage -us -uc -j"$(nproc)" "$@") \
    >"$folder/log" 2>&1 || { tail -n 40 "$folder/log" >&2; fail "dpkg-buildpackage $*"; }
}

mkdir -m 700 "$work/first" "$work/second"
copy "$work/first/radiospell"
mkdir -p "$work/first/radiospell/build/dev" "$work/first/radiospell/web/node_modules/x"
touch "$work/first/radiospell/build/dev/CMakeCache.txt" \
  "$work/first/radiospell/web/node_modules/x/index.js"
# A python3 first on the PATH, as a pyenv shim is, that the build must not
# take for Debian's.
mkdir "$work/shim"
printf '#!/bin/sh\ntouch "%s"\nexec /usr/bin/python3 "$@"\n' "$work/shim/used" >"$work/shim/python3"
chmod 755 "$work/shim/python3"
PATH=$work/shim:$PATH build "$work/first" radiospell
grep -q '100% tests passed' "$work/first/log" || fail "the build ran no tests"
[ ! -e "$work/shim/used" ] || fail "the build ran the python3 first on the PATH"
tarball=$work/first/radiospell_$version.tar.xz
! tar -tJf "$tarball" | grep -E '/(build|node_modules)/' ||
  fail "the source package holds what the tests left in the tree"
[ "$(tar -tJf "$tarball" | grep -c '/debian/control$')" = 1 ] ||
  fail "the source package has no debian/control"

copy "$work/second/radiospell-$version"
(
  DEB_BUILD_OPTIONS=nocheck
  export DEB_BUILD_OPTIONS
  build "$work/second" "radiospell-$version" -b -Pnocheck
)
! grep -q 'Test project' "$work/second/log" || fail "nocheck ran the tests"
debs=$(cd "$work/first" && ls ./*.deb)
[ "$(echo "$debs" | wc -l)" = 3 ] || fail "the packages made: $debs"
for deb in $debs; do
  cmp "$work/first/$deb" "$work/second/$deb" ||
    fail "$deb differs between two builds in folders of other names"
done

deb=$work/first/radiospell_${version}_$arch.deb
dev=$work/first/libradiospell-dev_${version}_$arch.deb
field() { [ "$(dpkg-deb -f "$1" "$2")" = "$3" ] || fail "$2 of $1: $(dpkg-deb -f "$1" "$2")"; }
field "$deb" Multi-Arch foreign
field "$dev" Multi-Arch same
field "$dev" Section libdevel
field "$dev" Provides "radiospell-dev (= $version)"
field "$dev" Breaks "radiospell-dev (<< 1.2.0)"
field "$dev" Replaces "radiospell-dev (<< 1.2.0)"
case $(dpkg-deb -f "$deb" Depends) in
"libc6 ("*")") ;;
*) fail "the programs depend on $(dpkg-deb -f "$deb" Depends)" ;;
esac
# Cross-building, the tools that the checks run come for this machine.
unmet=$(cd "$source" && dpkg-checkbuilddeps -a s390x 2>&1 | sed -n 's/.*dependencies: //p')
for tool in python3 mandoc; do
  case " $unmet " in
  *" $tool "* | *" $tool:"*) fail "cross-building needs $tool of the target: $unmet" ;;
  esac
done

# The users' documents go with the programs, the library's with the
# library (each compressed or not, by its size).
docs() {
  dpkg-deb -c "$1" | sed -n "s|.*\./usr/share/doc/$2/\(.*[^/]\)$|\1|p" |
    sed 's/\.gz$//' | sort | tr '\n' ' '
}
[ "$(docs "$deb" radiospell)" = "README.md alphabets.md changelog copyright faq.md " ] ||
  fail "radiospell holds the documents $(docs "$deb" radiospell)"
[ "$(docs "$dev" libradiospell-dev)" = "changelog copyright library.md " ] ||
  fail "libradiospell-dev holds the documents $(docs "$dev" libradiospell-dev)"

entries=$(dpkg-parsechangelog -l "$source/debian/changelog" --format rfc822 --all |
  sed -n 's/^Version: //p' | tr '\n' ' ')
# Between releases, the Unreleased section is the entry of the ~dev version.
releases=$(sed -n -e "s/^## \[Unreleased\]\$/$version/p" -e 's/^## \[\(.*\)\] - .*/\1/p' \
  "$source/CHANGELOG.md" | tr '\n' ' ')
[ "$entries" = "$releases" ] || fail "debian/changelog has $entries, CHANGELOG.md $releases"
"$source/scripts/debian-changelog" --check || fail "debian/changelog is out of date"

# lintian warns when run as root, so then it runs as nobody, from a
# folder nobody may read: it must not need the folder it starts in.
chmod 711 "$work" "$work/first"
mkdir -m 755 "$work/lint"
cp "$work/first"/*.changes "$work/first"/*.dsc "$work/first"/*.tar.xz \
  "$work/first"/*.deb "$work/first"/*.buildinfo "$work/lint/"
chmod 644 "$work/lint"/*
lintian_as_user=
[ -z "$as_root" ] || lintian_as_user="runuser -u nobody --"
findings=$(cd "$work/first" &&
  $lintian_as_user lintian -I --pedantic "$work/lint/radiospell_${version}_$arch.changes" 2>&1) ||
  fail "lintian: $findings"
[ -z "$findings" ] || fail "lintian: $findings"

if [ -z "$as_root" ]; then
  echo "not root: the packages are built and linted, but not installed"
  exit 0
fi

# The packages of 1.1.0, made by cpack from its commit, for the upgrade.
old_version=1.1.0
old_commit=$(git -C "$source" rev-parse -q --verify "v$old_version^{commit}") ||
  old_commit=$(git -C "$source" log -1 --format=%H -S"VERSION $old_version" -- CMakeLists.txt)^
[ "$old_commit" != "^" ] || fail "no commit of $old_version in the history"
mkdir "$work/old"
git -C "$source" archive "$old_commit" | tar -x -C "$work/old"
cmake -S "$work/old" -B "$work/old/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/old/build" >/dev/null
cpack --config "$work/old/build/CPackConfig.cmake" -B "$work/old/packages" >/dev/null

# Everything installed from here on is installed in the throwaway root.
root=$work/root
sh "$here/debian_testbed.sh" unpack "$root"
in_root() { sh "$here/debian_testbed.sh" run "$root" chroot "$root" "$@"; }
install_in_root() {
  in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@" \
    >"$work/apt.log" 2>&1 || { tail -n 20 "$work/apt.log" >&2; fail "apt-get install $*"; }
}
mkdir "$root/tmp/old" "$root/tmp/new"
cp "$work/old/packages/radiospell_${old_version}_$arch.deb" \
  "$work/old/packages/radiospell-dev_${old_version}_$arch.deb" "$root/tmp/old/"
cp "$deb" "$dev" "$root/tmp/new/"
install_in_root "/tmp/old/radiospell_${old_version}_$arch.deb" \
  "/tmp/old/radiospell-dev_${old_version}_$arch.deb"
in_root dpkg-query -W -f='${Version}' radiospell-dev | grep -qx "$old_version" ||
  fail "radiospell-dev $old_version did not install"

install_in_root "/tmp/new/${deb##*/}" "/tmp/new/${dev##*/}"
! in_root dpkg-query -W -f='${Status}' radiospell-dev 2>/dev/null | grep -q 'ok installed' ||
  fail "radiospell-dev is still installed beside libradiospell-dev"
[ "$(in_root dpkg-query -W -f='${Version}' libradiospell-dev)" = "$version" ] ||
  fail "libradiospell-dev $version did not install"
[ -f "$root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/libradiospell.a" ] ||
  fail "the upgrade lost the library"

# The packages' own tests, in the root they were upgraded in.
sh "$here/debian_testbed.sh" run "$root" \
  autopkgtest -q -o "$work/autopkgtest" "$work/first/radiospell_${version}_$arch.changes" \
  -- chroot "$root" >"$work/autopkgtest.log" 2>&1 || {
  tail -n 40 "$work/autopkgtest.log" >&2
  fail "autopkgtest"
}
summary=$(cat "$work/autopkgtest/summary")
for test in round-trip end-to-end consumer; do
  echo "$summary" | grep -Eq "^$test +PASS" || fail "autopkgtest: $summary"
done
echo "built, linted, installed and tested the Debian packages of radiospell $version"
