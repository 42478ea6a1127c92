#!/bin/sh
# Checks the Windows programs and their archive: 32-bit console executables
# that need only the system's DLLs, zipped with the README.
# Usage: windows_package_test.sh BUILD_DIR VERSION PROGRAM.exe...
set -eu
build=$1 version=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for program; do
  file "$program" | grep -q 'PE32 executable (console) Intel 80386' ||
    fail "not a 32-bit console program: $(file "$program")"
  dlls=$(i686-w64-mingw32-objdump -p "$program" | sed -n 's/^.*DLL Name: //p' | sort | tr '\n' ' ')
  [ "$dlls" = "KERNEL32.dll msvcrt.dll " ] ||
    fail "$program needs more than the system's DLLs: $dlls"
done

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
archive=$work/radiospell-$version-windows-x86.zip
[ -f "$archive" ] || fail "no archive $archive"
listing=$(python3 -m zipfile -l "$archive")
for file in radiospell.exe unradiospell.exe README.md; do
  echo "$listing" | grep -q "/$file " || fail "$file is not in the archive"
done
echo "radiospell.exe and unradiospell.exe $version are packaged"
