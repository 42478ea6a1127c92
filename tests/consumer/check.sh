#!/bin/sh
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Builds the consumer against an installed library, through its CMake
# package and through pkg-config (with -std=gnu++23, which the flags must
# not lower), and runs each; too small an output must end the optimized
# program before any byte is written past it; and each header, included
# before C++20, must say that it needs C++20.
# Usage: check.sh WORK_DIR [PREFIX]   (without PREFIX, the system's library)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$1 prefix=${2:-}
fail() { echo "FAIL: $*" >&2; exit 1; }
expected=$(printf 'Hotel india  7\nx-ray Yankee \nHi12')

cmake -S "$here" -B "$work/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  ${prefix:+-DCMAKE_PREFIX_PATH="$prefix"} >/dev/null
cmake --build "$work/cmake" >/dev/null
for consumer in consumer consumer_pkg_config; do
  [ "$("$work/cmake/$consumer")" = "$expected" ] ||
    fail "$consumer against the library in ${prefix:-the system}"
done

if [ -n "$prefix" ]; then
  PKG_CONFIG_PATH=$prefix/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/pkgconfig
  export PKG_CONFIG_PATH
fi
# shellcheck disable=SC2046
g++ -std=gnu++23 -DEXPECT_GNU_CXX23 "$here/main.cpp" -o "$work/gnu23" \
  $(pkg-config --cflags --libs radiospell) ||
  fail "a consumer built with -std=gnu++23 through pkg-config"
[ "$("$work/gnu23")" = "$expected" ] || fail "the -std=gnu++23 consumer"

# Before C++20 each header says first what it needs.
include=${prefix:-/usr}/include
for header in "$include"/radiospell/*.hpp; do
  name=radiospell/${header##*/}
  message=$(echo "#include <$name>" |
    g++ -std=c++17 -fsyntax-only ${prefix:+-I"$include"} -x c++ - 2>&1) &&
    fail "$name compiled as C++17"
  case $(echo "$message" | grep -m 1 'error') in
  *"radiospell needs C++20"*) ;;
  *) fail "$name as C++17: $message" ;;
  esac
done

for kind in span array; do
  status=0
  # In a subshell of its own, so that the shell's word of the signal is
  # caught with the program's message.
  message=$( ("$work/cmake/consumer" "too-small-$kind" >/dev/null; exit $?) 2>&1) ||
    status=$?
  [ "$status" -gt 128 ] || fail "too small a $kind: status $status"
  case $message in
  *"radiospell::spell_block: output of 4 bytes, needs 61"*) ;;
  *) fail "too small a $kind: $message" ;;
  esac
done
echo "consumed the library in ${prefix:-the system}"
