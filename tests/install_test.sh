#!/bin/sh
# Installs a build into a fresh prefix and checks what landed, lints the
# manual, makes the Debian packages and lists them, and builds and runs a
# small project against the installed library.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -eu
build=$1 source=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/radiospell bin/unradiospell share/man/man1/radiospell.1 \
  share/man/man1/unradiospell.1 lib/libradiospell.a \
  include/radiospell/spell.hpp include/radiospell/unspell.hpp \
  include/radiospell/code_words.hpp \
  lib/cmake/radiospell/radiospellConfig.cmake \
  lib/cmake/radiospell/radiospellConfigVersion.cmake; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ "$(printf 'Hi' | "$prefix/bin/radiospell")" = "Hotel india " ] ||
  fail "the installed program does not spell"
[ "$(printf 'Hi' | "$prefix/bin/radiospell" | "$prefix/bin/unradiospell")" = Hi ] ||
  fail "the installed programs do not make a round trip"

for page in radiospell unradiospell; do
  manual=$prefix/share/man/man1/$page.1
  # The two pages refer to each other, which mandoc looks for only in the
  # system's own manuals, not in this prefix.
  lint=$(mandoc -T lint "$manual" 2>&1 |
    grep -Ev 'referenced manual not found: Xr (un)?radiospell 1') || true
  [ -z "$lint" ] || fail "mandoc: $lint"
  grep -q "version $version" "$manual" || fail "$page(1) does not name $version"
done

cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >/dev/null
deb=$work/packages/radiospell_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $deb"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/radiospell ./usr/bin/unradiospell \
  ./usr/share/man/man1/radiospell.1 ./usr/share/man/man1/unradiospell.1; do
  echo "$contents" | grep -q " $file\$" || fail "$file is not in the package"
done
[ "$(dpkg-deb -f "$deb" Package)" = radiospell ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
dpkg-deb -f "$deb" Depends | grep -q '^libc6' || fail "no shared library dependencies"
dpkg-deb -f "$deb" Maintainer | grep -q '@' || fail "no maintainer"
[ -f "$work/packages/radiospell-dev_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "no development package"

cmake -S "$source/tests/consumer" -B "$work/consumer" -G Ninja \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
expected=$(printf 'Hotel india  7\nx-ray Yankee ')
[ "$("$work/consumer/consumer")" = "$expected" ] || fail "the consumer's output"
echo "installed, packaged and consumed radiospell $version"
