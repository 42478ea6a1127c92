#!/bin/sh
# Makes the page's archive and checks that it holds the page, whole, in one
# folder: what is unpacked is what the browser test ran.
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
[ "$files" = "./LICENSE ./index.html ./radiospell-core.js ./radiospell-wasm.js ./radiospell.js ./radiospell.wasm " ] ||
  fail "the archive holds $files"
for file in index.html radiospell-core.js radiospell.js radiospell.wasm radiospell-wasm.js; do
  cmp "$work/unpacked/$top/$file" "$build/web/site/$file" || fail "$file differs"
done
echo "the page $version is packaged"
