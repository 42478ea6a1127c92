#!/bin/sh
# SPDX-FileCopyrightText: 2026 The radiospell developers
# SPDX-License-Identifier: MIT
#
# Cuts a release with scripts/release, of the tree as it stands (made a
# release first if it carries a ~dev version), in a clone of its own, so
# that the tree itself gets no tag; with a minisign key made for the test.
# Checks the tag, the signature and every checksum, that the artefacts are
# the expected ones, that the tarball alone built and passed its tests and
# that the two builds agreed; that a dirty tree and a version some file
# disagrees with are refused, saying why; and that the tree then moves to
# the next ~dev version, which --version shows and no release takes.
# Usage: release_test.sh SOURCE_DIR
set -eu
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
if [ "$(id -u)" != 0 ] && ! unshare --map-root-user true 2>/dev/null; then
  echo "neither root nor allowed a user namespace: no other user for the second build"
  exit 77
fi

repo=$work/repo
git clone -q --no-checkout "$source" "$repo"
git -C "$source" ls-files -z --cached --others --exclude-standard |
  tar -C "$source" --null -T - -cf - | tar -C "$repo" -xf -
git -C "$repo" config user.name "release test"
git -C "$repo" config user.email "release-test@localhost"
# No one's own key signs the test's tag.
git -C "$repo" config user.signingkey ""
git -C "$repo" add -A
git -C "$repo" diff --cached --quiet HEAD ||
  git -C "$repo" commit -q -m "The tree as it stands"
version=$(sed -n 's/^set(RADIOSPELL_VERSION \(.*\))$/\1/p' "$repo/CMakeLists.txt")
case $version in
*~dev)
  version=${version%~dev}
  "$repo/scripts/set-version" "$version" || fail "scripts/set-version $version"
  git -C "$repo" commit -q -am "Release $version"
  ;;
esac
released=$(git -C "$repo" rev-parse HEAD)
base=$released

# Each refused case: its name, the version asked for, and what the refusal
# must say; the tree goes back to $base after it.
refuses() {
  case_name=$1 asked=$2 expected=$3
  if (cd "$repo" && scripts/release "$asked" --out "$work/refused") >"$work/refusal" 2>&1; then
    fail "$case_name: released"
  fi
  grep -qF "$expected" "$work/refusal" ||
    fail "$case_name: the refusal does not say \"$expected\": $(cat "$work/refusal")"
  ! git -C "$repo" rev-parse -q --verify "refs/tags/v$asked" >/dev/null ||
    fail "$case_name: tagged v$asked"
  [ ! -e "$work/refused" ] || [ -z "$(ls -A "$work/refused")" ] ||
    fail "$case_name: left files in the output folder"
  git -C "$repo" checkout -q -f "$base"
  git -C "$repo" clean -q -fdx
}
committed() { git -C "$repo" commit -q -am "$1"; }
sed -i '1s/$/ changed/' "$repo/README.md"
refuses "a changed file" "$version" "changes that are not committed"
touch "$repo/new-file"
refuses "a new file" "$version" "changes that are not committed"
refuses "another version" 9.9.9 "VERSION 9.9.9 disagrees with CMakeLists.txt, which sets $version"
refuses "not a version" "$version-rc1" "is not MAJOR.MINOR.PATCH"
sed -i "0,/^## \[$version\]/s//## [9.9.9]/" "$repo/CHANGELOG.md"
committed "CHANGELOG.md of another version"
refuses "CHANGELOG.md of another version" "$version" "disagrees with CHANGELOG.md, whose first section is 9.9.9"
sed -i "1s/($version)/(9.9.9)/" "$repo/debian/changelog"
committed "debian/changelog of another version"
refuses "debian/changelog of another version" "$version" "disagrees with debian/changelog, whose first entry is 9.9.9 unstable"
sed -i '0,/^- /s//- Changed: /' "$repo/CHANGELOG.md"
committed "CHANGELOG.md changed after debian/changelog"
refuses "debian/changelog not written again" "$version" "debian/changelog is not made from CHANGELOG.md"

minisign -G -W -p "$work/test.pub" -s "$work/test.key" >/dev/null
out=$work/out
(cd "$repo" && scripts/release "$version" --key "$work/test.key" --out "$out") \
  >"$work/release.log" 2>&1 || { tail -n 40 "$work/release.log" >&2; fail "scripts/release $version"; }
other=nobody
[ "$(id -u)" = 0 ] || other=root
grep -q "^building everything again, as $other," "$work/release.log" ||
  fail "the second build was not made as $other"
grep -q "^the two builds agree$" "$work/release.log" || fail "the two builds were not compared"
[ "$(git -C "$repo" cat-file -t "v$version")" = tag ] || fail "v$version is not an annotated tag"
[ "$(git -C "$repo" rev-parse "v$version^{commit}")" = "$released" ] ||
  fail "v$version is not on the released commit"

(cd "$out" && minisign -Vm SHA256SUMS -p "$work/test.pub" >/dev/null) ||
  fail "SHA256SUMS is not signed by the key given"
(cd "$out" && sha256sum --strict -c SHA256SUMS >/dev/null) || fail "a checksum does not match"
arch=$(dpkg --print-architecture)
expected=$(printf '%s\n' "radiospell-$version.tar.gz" "radiospell_$version.dsc" \
  "radiospell_$version.tar.xz" "radiospell_${version}_$arch.deb" \
  "libradiospell-dev_${version}_$arch.deb" "radiospell-dbgsym_${version}_$arch.deb" \
  "radiospell-$version-windows-x86.zip" "radiospell-$version-web.zip" | sort)
summed=$(sed -n 's/^SHA256 (\(.*\)) = [0-9a-f]\{64\}$/\1/p' "$out/SHA256SUMS" | sort)
[ "$summed" = "$expected" ] || fail "SHA256SUMS holds $summed"
present=$(cd "$out" && find . -maxdepth 1 -type f | sed 's|^\./||' | sort)
[ "$present" = "$(printf '%s\n' "$expected" SHA256SUMS SHA256SUMS.minisig minisign.pub \
  "radiospell-$version-notes.md" | sort)" ] || fail "the output folder holds $present"

# The tarball is git archive's of the tag, under radiospell-VERSION/, and
# was all the packages' build had: it ran the tests, and passed them.
git -C "$repo" archive --format=tar.gz --prefix="radiospell-$version/" "v$version" |
  cmp -s - "$out/radiospell-$version.tar.gz" || fail "the tarball is not git archive's of v$version"
! tar -tzf "$out/radiospell-$version.tar.gz" | grep -v "^radiospell-$version/" ||
  fail "the tarball holds files outside radiospell-$version/"
grep -q '100% tests passed' "$out/logs/dpkg-buildpackage" ||
  fail "the build from the tarball did not pass its tests"

# The source package's top folder is the tarball's whatever folder it was
# built in, and it holds just the tarball's files (less .gitignore, which
# dpkg-source leaves out).
[ "$(tar -tJf "$out/radiospell_$version.tar.xz" | sort)" = \
  "$(tar -tzf "$out/radiospell-$version.tar.gz" | grep -v '/\.gitignore$' | sort)" ] ||
  fail "the source package's files are not the tarball's"

# Every file in the packages and the archives is dated from the tag's
# commit (a zip's time is in steps of two seconds).
epoch=$(git -C "$repo" log -1 --format=%ct "v$version")
day=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
for archive in "$out"/*.deb; do
  dates=$(dpkg-deb --fsys-tarfile "$archive" | tar -tv --full-time --utc | awk '{ print $4, $5 }' | sort -u)
  [ "$dates" = "$day" ] || fail "${archive##*/} is not dated $day: $dates"
done
dates=$(tar -tvJf "$out/radiospell_$version.tar.xz" --full-time --utc | awk '{ print $4, $5 }' | sort -u)
[ "$dates" = "$day" ] || fail "the source package is not dated $day: $dates"
python3 - "$epoch" "$out"/*.zip <<'PY' || fail "a zip is not dated $day"
import sys, time, zipfile
epoch = int(sys.argv[1])
for archive in sys.argv[2:]:
    dates = {entry.date_time for entry in zipfile.ZipFile(archive).infolist()}
    if dates != {time.gmtime(epoch - epoch % 2)[:6]}:
        sys.exit(f"{archive}: {dates}")
PY

notes=$out/radiospell-$version-notes.md
released_on=$(sed -n "s/^## \[$version\] - //p" "$repo/CHANGELOG.md")
[ "$(head -n 1 "$notes")" = "# radiospell $version, $released_on" ] ||
  fail "the notes start $(head -n 1 "$notes")"
first_change=$(sed -n "/^## \[$version\]/,/^## /{/^- /{p;q}}" "$repo/CHANGELOG.md")
grep -qxF -- "$first_change" "$notes" || fail "the notes lack \"$first_change\""
! grep -q '^## \[' "$notes" || fail "the notes hold another release's section"

# After the release, the next version with ~dev.
next=$(echo "$version" | awk -F. '{ print $1 "." $2 + 1 ".0" }')
"$repo/scripts/set-version" "$next~dev" || fail "scripts/set-version $next~dev"
"$repo/scripts/debian-changelog" --check || fail "debian/changelog of $next~dev is out of date"
[ "$(head -n 1 "$repo/debian/changelog")" = "radiospell ($next~dev) UNRELEASED; urgency=medium" ] ||
  fail "debian/changelog starts $(head -n 1 "$repo/debian/changelog")"
grep -qx '## \[Unreleased\]' "$repo/CHANGELOG.md" || fail "CHANGELOG.md has no Unreleased section"
committed "Start $next"
base=$(git -C "$repo" rev-parse HEAD)
cmake -S "$repo" -B "$work/next" -G Ninja -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/next" --target unradiospell >/dev/null
"$work/next/src/unradiospell" --version | head -n 1 | grep -qx "unradiospell $next~dev" ||
  fail "unradiospell --version: $("$work/next/src/unradiospell" --version | head -n 1)"
for program in radiospell unradiospell; do
  grep -qx ".Os radiospell $next~dev" "$work/next/man/$program.1" ||
    fail "the manual page of $program is not of $next~dev"
done
refuses "a ~dev tree" "$next" "disagrees with CMakeLists.txt, which sets $next~dev"
# An Unreleased section with a release's version, or the reverse.
sed -i "s/^set(RADIOSPELL_VERSION .*)$/set(RADIOSPELL_VERSION $next)/" "$repo/CMakeLists.txt"
"$repo/scripts/debian-changelog" --check 2>"$work/check" && fail "--check took an Unreleased $next"
grep -q "not a ~dev version" "$work/check" || fail "--check says $(cat "$work/check")"
echo "released $version, signed, checked and built twice the same; then $next~dev"
