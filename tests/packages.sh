#!/usr/bin/env bash
# The packages: builds the .deb and, with MinGW-w64, the Windows zip; installs the .deb into a
# scratch root and runs the installed program on the shipped example, checks the manual renders
# without a warning, and runs the zip's dpcheck.exe under Wine on the example. Both ship the page
# when the web stage has built it (build-web/web/index.html), and under CI they must. Exit status
# 77: the Windows zip cannot be checked here (MinGW-w64 or Wine missing).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

page=$PWD/build-web/web/index.html
if [ ! -f "$page" ]; then
  [ -z "${CI:-}" ] || { echo "FAIL: the page is not built, so the packages would lack it"; exit 1; }
  echo "the packages go without the page: build-web/web/index.html is not built"
  page=
fi

cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDPCHECK_BENCH=OFF -DDPCHECK_WEB_PAGE="$page" >/dev/null
cmake --build build-deb -j "$jobs" >/dev/null
(cd build-deb && rm -f ./*.deb && cpack -G DEB >/dev/null)
deb=$(ls build-deb/dpcheck_*_amd64.deb)
listing=$(dpkg-deb -c "$deb")
echo "$listing"
dpkg-deb -f "$deb" Package Version Section Depends
for path in ./usr/bin/dpcheck ./usr/share/man/man1/dpcheck.1.gz ./usr/share/doc/dpcheck/README.md \
  ./usr/share/doc/dpcheck/typical.txt ./usr/share/doc/dpcheck/non_preserving.txt \
  ./usr/share/doc/dpcheck/changelog.gz ./usr/share/doc/dpcheck/copyright ./usr/share/doc/dpcheck/dpcheck.schema.json; do
  grep -q " $path\$" <<<"$listing" || fail "the .deb lacks $path"
done
dpkg-deb -x "$deb" "$work/root"
root=$work/root
if [ -n "$page" ]; then
  cmp -s "$root/usr/share/dpcheck/web/index.html" "$page" || fail "the .deb lacks the page as built"
fi
(cd "$work" && "$root/usr/bin/dpcheck" "$root/usr/share/doc/dpcheck/typical.txt" report.txt >echo.txt)
cmp -s "$work/report.txt" tests/e2e/cases/typical/report || fail "the installed program's report differs"
cmp -s "$work/echo.txt" tests/e2e/cases/typical/stdout || fail "the installed program's echo differs"
[ "$("$root/usr/bin/dpcheck" --version)" = "dpcheck $(sed -n 's/^project(dpcheck VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" ] ||
  fail "--version is not the project's version"
gunzip -c "$root/usr/share/man/man1/dpcheck.1.gz" >"$work/dpcheck.1"
warnings=$(groff -man -ww -z -Tutf8 "$work/dpcheck.1" 2>&1; groff -man -ww -z -Tascii "$work/dpcheck.1" 2>&1)
[ -z "$warnings" ] || fail "the manual renders with warnings: $warnings"
# Read through man in the C locale, the verdict's accents fall back to plain letters.
if command -v man >/dev/null; then
  LANG=C LC_ALL=C MANWIDTH=100 man -l "$root/usr/share/man/man1/dpcheck.1.gz" 2>/dev/null | grep -q "nem fuggosegorzo" ||
    fail "the manual is not readable in the C locale"
fi

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v wine >/dev/null; then
  echo "the Windows zip is not checked: MinGW-w64 or Wine is not installed"
  [ "$failed" = 0 ] || exit 1
  exit 77
fi
cmake -S . -B build-zip -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF -DDPCHECK_WEB_PAGE="$page" >/dev/null
cmake --build build-zip -j "$jobs" >/dev/null
(cd build-zip && rm -f ./*.zip && cpack -G ZIP >/dev/null)
zip=$(ls build-zip/dpcheck-*-windows-x86_64.zip)
listing=$(unzip -l "$zip")
echo "$listing"
top=$(basename "$zip" .zip)
for name in dpcheck.exe README.txt dpcheck.txt dpcheck.schema.json examples/typical.txt examples/non_preserving.txt; do
  grep -q " $top/$name\$" <<<"$listing" || fail "the zip lacks $name"
done
unzip -q "$zip" -d "$work/zip"
if [ -n "$page" ]; then
  cmp -s "$work/zip/$top/web/index.html" "$page" || fail "the zip lacks the page as built"
fi
grep -q $'\r$' "$work/zip/$top/README.txt" || fail "the zip's README.txt has no CR LF line ends"
export WINEPREFIX=$PWD/build-zip/wineprefix WINEDEBUG=-all
wineboot -i >/dev/null 2>&1 || true
(cd "$work/zip/$top" && wine ./dpcheck.exe examples/typical.txt report.txt >echo.txt 2>err.txt) || fail "dpcheck.exe failed under Wine: $(cat "$work/zip/$top/err.txt")"
perl -pe 's/\n/\r\n/g' tests/e2e/cases/typical/report >"$work/want.txt"
cmp -s "$work/zip/$top/report.txt" "$work/want.txt" || fail "the zip's program gives another report"
wineserver -k >/dev/null 2>&1 || true
[ "$failed" = 0 ] || exit 1
echo "1 passed, 0 failed: packages"
