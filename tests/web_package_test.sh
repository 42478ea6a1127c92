#!/bin/sh
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Makes the page's archive and checks that it holds the page, whole, in one
# folder, with its README: what is unpacked is what the browser test ran.
# Usage: web_package_test.sh BUILD_DIR VERSION
set -eu
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
top=radiospell-$version-web
[ -f "$work/$top.zip" ] || fail "no archive $top.zip"
python3 -m zipfile -e "$work/$top.zip" "$work/unpacked"
files=$(cd "$work/unpacked/$top" && find . -type f | sort | tr '\n' ' ')
[ "$files" = "./LICENSE ./README.txt ./index.html ./radiospell-core.js ./radiospell-wasm.js ./radiospell.js ./radiospell.wasm " ] ||
  fail "the archive holds $files"
readme=$work/unpacked/$top/README.txt
[ "$(head -n 1 "$readme")" = "radiospell $version, the page" ] ||
  fail "the README starts: $(head -n 1 "$readme")"
! grep -n '@' "$readme" || fail "the README has a value left unfilled"
for file in index.html radiospell-core.js radiospell.js radiospell.wasm radiospell-wasm.js; do
  cmp "$work/unpacked/$top/$file" "$build/web/site/$file" || fail "$file differs"
done
echo "the page $version is packaged"
