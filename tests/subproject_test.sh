#!/bin/sh
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Pulls the source into another project, with FetchContent and with
# add_subdirectory, and checks that only the library is built and that the
# other project's install rules and packages are left its own.
# Usage: subproject_test.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The parent's package settings alone, to hold the others against.
cmake -S "$source/tests/parent" -B "$work/alone" -G Ninja >/dev/null
alone=$(sed "s|$work/alone|BUILD|g" "$work/alone/CPackConfig.cmake")

for fetch in ON OFF; do
  build=$work/build-$fetch
  cmake -S "$source/tests/parent" -B "$build" -G Ninja \
    -DRADIOSPELL_SOURCE="$source" -DPULL_WITH_FETCHCONTENT=$fetch >/dev/null
  cmake --build "$build" >/dev/null
  expected=$(printf 'Hotel india  7\nx-ray Yankee \nHi12')
  [ "$("$build/parent_app")" = "$expected" ] || fail "the parent's program"
  built=$(find "$build" -type f -perm -u+x -newer "$build/CMakeCache.txt" \
    ! -name '*.so' ! -path '*/CMakeFiles/*' | sed "s|^$build/||" | sort | tr '\n' ' ')
  [ "$built" = "parent_app " ] || fail "built more than the library: $built"
  cmake --install "$build" --prefix "$work/prefix-$fetch" >/dev/null
  files=$(cd "$work/prefix-$fetch" && find . -type f | sort | tr '\n' ' ')
  [ "$files" = "./bin/parent_app " ] || fail "installed more than the parent's: $files"
  # Only the build folder's name may differ.
  settings=$(sed "s|$build|BUILD|g" "$build/CPackConfig.cmake")
  [ "$settings" = "$alone" ] || fail "the parent's package settings changed:
$(echo "$settings" | diff "$work/alone/CPackConfig.cmake" - | head -n 20)"
done
echo "pulled in as a subproject, only the library is built"
