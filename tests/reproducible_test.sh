#!/bin/sh
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Builds the Windows archive and the page's archive twice, from two copies
# of the source in different folders, and checks that they come out byte
# for byte the same. (debian_test.sh does the same for the .debs.)
# Usage: reproducible_test.sh SOURCE_DIR VERSION
set -eu
source=$1 version=$2
# Debian's emscripten runs its optimizer with Debian's node modules.
NODE_PATH=/usr/share/nodejs
export NODE_PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for copy in first second-in-another-folder; do
  mkdir -p "$work/$copy/source"
  tar -C "$source" --exclude=./build --exclude=./web/node_modules -cf - . | tar -C "$work/$copy/source" -xf -
  for target in windows web; do
    case $target in
    windows) options=-DCMAKE_TOOLCHAIN_FILE="$work/$copy/source/cmake/mingw-i686.cmake" ;;
    web) options=-DCMAKE_TOOLCHAIN_FILE="$work/$copy/source/cmake/web.cmake" ;;
    esac
    build=$work/$copy/$target
    # shellcheck disable=SC2086
    cmake -S "$work/$copy/source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DBUILD_TESTING=OFF $options >/dev/null
    cmake --build "$build" >/dev/null
    cpack --config "$build/CPackConfig.cmake" -B "$work/$copy/packages" >/dev/null
  done
done

for file in radiospell-$version-windows-x86.zip radiospell-$version-web.zip; do
  [ -f "$work/first/packages/$file" ] || fail "no $file"
  cmp "$work/first/packages/$file" "$work/second-in-another-folder/packages/$file" ||
    fail "$file differs between two builds"
done
echo "two builds give the same packages"
