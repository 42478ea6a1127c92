#!/bin/sh
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Installs a build into a fresh prefix and checks what landed; checks that
# the programs need only the C library, also when built unoptimized, and
# are hardened; lints the manuals; and builds and runs small projects
# against the installed library.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -eu
build=$1 source=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Run from a folder that only its owner can enter, named as a clone of the
# project is: whatever runs as another user must not depend on the folder
# it was started in, and no check may depend on a path's name.
mkdir -m 700 "$work/radiospell"
cd "$work/radiospell"
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }
libdir=lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
programs="radiospell unradiospell radiosay"

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/radiospell bin/unradiospell bin/radiosay share/man/man1/radiospell.1 \
  share/man/man1/unradiospell.1 share/man/man1/radiosay.1 $libdir/libradiospell.a $libdir/pkgconfig/radiospell.pc \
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
[ "$(printf 'Hi' | "$prefix/bin/radiosay" --line | "$prefix/bin/unradiospell" -l)" = Hi ] ||
  fail "the installed radiosay does not say what unradiospell takes back"

needs() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' '; }
# What a program may need: the C library; and for radiosay, which links in
# the part of the C++ runtime that its strings take, whose unwinder asks
# the C library's dynamic loader (the program's interpreter, loaded for
# every program anyway) for unwinding tables.
c_library() {
  if [ "$(basename "$1")" = radiosay ]; then
    echo "libc.so.6 $(readelf -lW "$1" | sed -n 's|.*interpreter: .*/\([^/]*\)\]$|\1|p') "
  else
    echo "libc.so.6 "
  fi
}

# Only the C library, also unoptimized, where nothing inlines away what
# would call into the C++ runtime.
cmake -S "$source" -B "$work/debug" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/debug" --target $programs >/dev/null
for program in $programs; do
  needed=$(needs "$work/debug/src/$program")
  [ "$needed" = "$(c_library "$work/debug/src/$program")" ] ||
    fail "the Debug $program needs $needed"
done

# Only the C library, and hardened as Debian builds its packages.
for program in $programs; do
  elf=$prefix/bin/$program
  needed=$(needs "$elf")
  [ "$needed" = "$(c_library "$elf")" ] || fail "$program needs $needed"
  readelf -h "$elf" | grep -q 'Type: *DYN' || fail "$program is not PIE"
  readelf -lW "$elf" | grep -q GNU_RELRO || fail "$program has no RELRO"
  readelf -d "$elf" | grep -q 'FLAGS.*BIND_NOW' || fail "$program is not BIND_NOW"
  symbols=$(readelf -sW --dyn-syms "$elf")
  echo "$symbols" | grep -q __stack_chk_fail || fail "$program has no stack protector"
  echo "$symbols" | grep -q '__[a-z]*_chk' || fail "$program has no fortified calls"
  ! readelf -SW "$elf" | grep -q '\.comment' || fail "$program has a .comment"
done
if [ "$(dpkg --print-architecture)" = amd64 ]; then
  # Linked programs lose the mark along with the C library's own start-up
  # objects, which lack it; the library's objects keep it.
  marks=$(readelf -n "$prefix/$libdir/libradiospell.a" | grep -c 'x86 feature: IBT, SHSTK')
  members=$(ar t "$prefix/$libdir/libradiospell.a" | wc -l)
  [ "$marks" = "$members" ] || fail "the library is not built with -fcf-protection"
fi

# Only what mandoc says of the pages themselves counts, not what it says
# of the system's own index of manuals (an outdated mandoc.db, say). Two
# style hints are deliberate: .Os names the program and its version, and
# the pages refer to each other, which mandoc looks for only among the
# system's manuals, not in this prefix (and radiosay's to espeak-ng, which
# need not be installed).
for page in $programs; do
  manual=$prefix/share/man/man1/$page.1
  lint=$(mandoc -T lint "$manual" 2>&1 | grep -F "mandoc: $manual:" |
    grep -Ev 'operating system explicitly specified: Os radiospell|referenced manual not found: Xr ((un)?radiospell|radiosay|espeak-ng) 1') ||
    true
  [ -z "$lint" ] || fail "mandoc: $lint"
  grep -q "version $version" "$manual" || fail "$page(1) does not name $version"
done

sh "$source/tests/consumer/check.sh" "$work" "$prefix" >/dev/null
echo "installed and consumed radiospell $version"
