#!/bin/sh
# Pulls the source into another project, with FetchContent and with
# add_subdirectory, and checks that only the library is built and that the
# other project's install rules and packages are left its own.
# Usage: subproject_test.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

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
  grep -q 'set(CPACK_PACKAGE_NAME "parent")' "$build/CPackConfig.cmake" ||
    fail "the parent's package settings were changed"
  ! grep -qi 'radiospell' "$build/CPackConfig.cmake" ||
    fail "the parent's packages mention radiospell"
done
echo "pulled in as a subproject, only the library is built"
