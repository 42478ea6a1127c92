#!/bin/sh
# Checks the Windows program and its archive: a 32-bit console executable
# that needs only the system's DLLs, zipped with the README.
# Usage: windows_package_test.sh BUILD_DIR PROGRAM.exe VERSION
set -eu
build=$1 program=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

file "$program" | grep -q 'PE32 executable (console) Intel 80386' ||
  fail "not a 32-bit console program: $(file "$program")"
dlls=$(i686-w64-mingw32-objdump -p "$program" | sed -n 's/^.*DLL Name: //p' | sort | tr '\n' ' ')
[ "$dlls" = "KERNEL32.dll msvcrt.dll " ] || fail "needs more than the system's DLLs: $dlls"

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
archive=$work/radiospell-$version-windows-x86.zip
[ -f "$archive" ] || fail "no archive $archive"
listing=$(python3 -m zipfile -l "$archive")
for file in radiospell.exe README.md; do
  echo "$listing" | grep -q "/$file " || fail "$file is not in the archive"
done
echo "radiospell.exe $version is packaged"
