#!/bin/sh
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Checks the Windows programs and their archive: 32-bit console executables
# that need only the system's DLLs and carry a version resource, zipped with
# README.txt and LICENSE.txt in CR LF line ends; the programs are run from
# the unpacked archive.
# Usage: windows_package_test.sh BUILD_DIR VERSION PROGRAM.exe...
set -eu
build=$1 version=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for program; do
  name=$(basename "$program" .exe)
  file "$program" | grep -q 'PE32 executable (console) Intel 80386' ||
    fail "not a 32-bit console program: $(file "$program")"
  dlls=$(i686-w64-mingw32-objdump -p "$program" | sed -n 's/^.*DLL Name: //p' | sort | tr '\n' ' ')
  [ "$dlls" = "KERNEL32.dll msvcrt.dll " ] ||
    fail "$name needs more than the system's DLLs: $dlls"
  strings=$(wrestool -x --raw --type=16 "$program" | strings -el)
  for expected in ProductName radiospell ProductVersion "$version" \
    FileDescription OriginalFilename "$name.exe" "MIT licence"; do
    echo "$strings" | grep -q "$expected" ||
      fail "the version resource of $name lacks $expected"
  done
done

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
top=radiospell-$version-windows-x86
archive=$work/$top.zip
[ -f "$archive" ] || fail "no archive $archive"
python3 -m zipfile -e "$archive" "$work/unpacked"
for file in radiospell.exe unradiospell.exe radiosay.exe README.txt LICENSE.txt; do
  [ -f "$work/unpacked/$top/$file" ] || fail "$file is not in the archive"
done
for text in README.txt LICENSE.txt; do
  python3 - "$work/unpacked/$top/$text" <<'PY' || fail "$text does not have CR LF line ends"
import sys
data = open(sys.argv[1], "rb").read()
sys.exit(0 if b"\r\n" in data and data.count(b"\n") == data.count(b"\r\n") else 1)
PY
done
grep -q "MIT License" "$work/unpacked/$top/LICENSE.txt" || fail "LICENSE.txt is not the licence"
# README.txt is for Windows users: cmd and PowerShell, not Debian's tools.
readme=$work/unpacked/$top/README.txt
grep -q "radiospell $version for Windows" "$readme" || fail "README.txt names no version"
grep -q 'cmd /c "radiospell < in.txt > spelled.txt"' "$readme" ||
  fail "README.txt does not show PowerShell users cmd /c"
! grep -Eq 'apt-get|cmake|preset|\.jpg' "$readme" || fail "README.txt is the Linux README"

spelled=$(printf 'Hi' | wine "$work/unpacked/$top/radiospell.exe")
[ "$spelled" = "Hotel india " ] || fail "the unpacked radiospell.exe gives '$spelled'"
back=$(printf 'Hotel india ' | wine "$work/unpacked/$top/unradiospell.exe")
[ "$back" = "Hi" ] || fail "the unpacked unradiospell.exe gives '$back'"
# The console's text mode writes each line end as CR LF.
said=$(printf 'H1' | wine "$work/unpacked/$top/radiosay.exe" | tr -d '\r')
[ "$said" = "1  H  capital Hotel
2  1  One" ] || fail "the unpacked radiosay.exe gives '$said'"
grep -q 'radiosay -l < key.txt | unradiospell -l' "$readme" ||
  fail "README.txt does not show radiosay"
echo "radiospell.exe, unradiospell.exe and radiosay.exe $version are packaged"
