#!/usr/bin/env bash
# Installs what the stages need where it is missing (tests/setup.sh), then builds the tool and
# runs every test: the plain suite, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, the end-to-end suite against a build on libc++, the page (its engine
# in Node and the page in headless Chromium, against the plain build), a bounded fuzz run
# on both cores (DPCHECK_FUZZ_SECONDS, 180 by default), the end-to-end suite against the Windows
# build under Wine, the packages (the .deb installed into a scratch root, the Windows zip under
# Wine), and lintian on the .deb. Exits non-zero when anything fails. The last line lists the
# stages that ran and those skipped; with CI set, a skipped stage fails the run, since CI installs
# everything every stage needs.
set -euo pipefail
cd "$(dirname "$0")/.."
. tests/setup.sh
jobs=$(nproc)
# stage NAME: prints how long the stage before took, then the new stage's name.
stage_start=$SECONDS
ran=() skipped=()
stage() {
  [ -z "${stage_name:-}" ] || echo "== $stage_name took $((SECONDS - stage_start)) s"
  stage_name=$1 stage_start=$SECONDS
  [ -z "$1" ] || echo "== $1"
}

# The reasons a test may skip for and still count, under CI too: a check of the other platform's
# own, or one the sanitizers cannot make. Any other skip under CI fails the run.
allowed_skips=("skipped: Windows names are checked under Wine" "skipped under Wine:"
  "skipped: AddressSanitizer needs more address space")
allowed_seen=()
bad_skips=0
# check_skips BUILD-DIR STAGE: the tests that CTest ran in BUILD-DIR and that said they skipped,
# each held against the allowed reasons.
check_skips() {
  local name reason ok allowed
  while IFS=$'\t' read -r name reason; do
    ok=
    for allowed in "${allowed_skips[@]}"; do
      [ "${reason#"$allowed"}" = "$reason" ] || ok=1
    done
    if [ -n "$ok" ]; then
      allowed_seen+=("$2: $name")
    else
      echo "$2: $name skipped: $reason"
      bad_skips=$((bad_skips + 1))
    fi
  done < <(awk '/^[0-9]+\/[0-9]+ Test: / { name = $3 } /^Output:/ { out = 1; next } /^<end of output>/ { out = 0 }
    out && /^skipped/ { print name "\t" $0 }' "$1/Testing/Temporary/LastTest.log")
}

stage "plain build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
# Without GoogleTest or nlohmann-json the unit tests are not built: CI installs both, so there that
# is a failure.
if [ ! -x build/tests/dpcheck_tests ]; then
  echo "the unit tests are not built: GoogleTest or nlohmann-json is not installed"
  [ -z "${CI:-}" ] || exit 1
fi
ctest --test-dir build --output-on-failure -j "$jobs"
check_skips build plain
ran+=("plain")

stage "tests under AddressSanitizer and UndefinedBehaviorSanitizer"
# The library's own checks too (back() of an empty string, an index past the end), which the
# sanitizers let through when the bytes read are the object's own.
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"
cmake --build build-san -j "$jobs"
ctest --test-dir build-san --output-on-failure -j "$jobs"
check_skips build-san sanitizers
ran+=("sanitizers")

# The end-to-end suite against a build on LLVM's libc++: every byte it compares was written by a
# build on GNU's libstdc++, so any order that hangs on the standard library shows.
libcxx() {
  local probe
  probe=$(mktemp -d)
  echo '#include <vector>
int main() { return (int)std::vector<int>().size(); }' >"$probe/p.cpp"
  if ! clang++ -stdlib=libc++ "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
    rm -rf "$probe"
    echo "skipping the libc++ build: clang++ with libc++ is not installed"
    skipped+=("libc++")
    return 0
  fi
  rm -rf "$probe"
  CXX=clang++ cmake -S . -B build-libcxx -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS="-stdlib=libc++" \
    -DCMAKE_EXE_LINKER_FLAGS="-stdlib=libc++" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DDPCHECK_BENCH=OFF
  cmake --build build-libcxx -j "$jobs"
  ctest --test-dir build-libcxx --output-on-failure -j "$jobs"
  check_skips build-libcxx libc++
  ran+=("libc++")
}

# The page: built with emscripten, then its engine in Node and the page in headless Chromium, both
# against the plain build's program.
web() {
  local tool
  for tool in emcmake node npm /usr/bin/chromium; do
    if ! command -v "$tool" >/dev/null; then
      echo "skipping the page: $tool is not installed"
      skipped+=("web")
      return 0
    fi
  done
  emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release
  cmake --build build-web -j "$jobs"
  [ -d web/node_modules/playwright-core ] || (cd web && npm ci --no-audit --no-fund)
  DPCHECK_BIN=$PWD/build/dpcheck node --test web/test/engine.test.js web/test/shown.test.js web/test/page.test.js
  echo "page: $(wc -c <build-web/web/index.html) bytes, $(gzip -9c build-web/web/index.html | wc -c) gzipped"
  ran+=("web")
}

fuzz() {
  local probe
  probe=$(mktemp -d)
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
  if ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
    rm -rf "$probe"
    echo "skipping the fuzz run: clang++ with its libFuzzer runtime is not installed"
    skipped+=("fuzz")
    return 0
  fi
  # The fuzzer checks each run's document, so it needs nlohmann-json too.
  if ! echo '#include <nlohmann/json.hpp>' | clang++ -std=c++17 -x c++ -fsyntax-only - >/dev/null 2>&1; then
    rm -rf "$probe"
    echo "skipping the fuzz run: nlohmann-json is not installed"
    skipped+=("fuzz")
    return 0
  fi
  rm -rf "$probe"
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DDPCHECK_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
  cmake --build build-fuzz -j "$jobs"
  # The seeds are the end-to-end inputs, taken afresh each run; new inputs go to a scratch folder.
  # A finding is saved as build-fuzz/crash-* and fails the run: copy it into fuzz/regressions.
  local dir=build-fuzz/run seeds=(seeds) case
  rm -rf "$dir" build-fuzz/crash-* && mkdir -p "$dir/seeds" "$dir/found"
  for case in tests/e2e/cases/*/; do
    [ ! -f "$case/in" ] || cp "$case/in" "$dir/seeds/$(basename "$case")"
  done
  [ -d fuzz/regressions ] && seeds+=("$PWD/fuzz/regressions")
  # One job on each core; allocation stacks one frame deep, as they cost most of a run's time. An
  # input is checked in every mode against the plain forms, so under the sanitizers one can take
  # 10 to 20 seconds of a loaded machine (a 599-byte one of 0.04 s at most in a release build took
  # 12 to 17): only a minute is a hang.
  if ! (cd "$dir" && ASAN_OPTIONS=malloc_context_size=1 ../fuzz/dpcheck_fuzz -max_total_time="${DPCHECK_FUZZ_SECONDS:-180}" \
    -jobs="$jobs" -workers="$jobs" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=../ \
    found "${seeds[@]}" >/dev/null 2>&1); then
    tail -n 50 "$dir"/fuzz-*.log
    echo "fuzz run failed: see build-fuzz/crash-* and $dir/fuzz-*.log"
    return 1
  fi
  if ls build-fuzz/crash-* >/dev/null 2>&1; then
    echo "fuzz run found: $(ls build-fuzz/crash-*)"
    return 1
  fi
  cat "$dir"/fuzz-*.log | awk '
    /^stat::number_of_executed_units:/ { n += $2 }
    /DONE/ { for (i = 1; i < NF; i++) if ($i == "cov:" && $(i + 1) > cov) cov = $(i + 1) }
    END { printf "fuzz run: %d executions on %d jobs, coverage %d\n", n, jobs, cov }' jobs="$jobs"
  echo "1 passed, 0 failed: fuzz run"
  ran+=("fuzz")
}

windows() {
  if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v wine >/dev/null; then
    echo "skipping the Windows suite: MinGW-w64 or Wine is not installed"
    skipped+=("windows")
    return 0
  fi
  cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
  cmake --build build-win -j "$jobs"
  export WINEPREFIX=$PWD/build-win/wineprefix WINEDEBUG=-all
  # Set the prefix up and let its start-up finish, then keep one server for the whole suite.
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
  wineserver -p || true
  # Wine is probed with a program of its own, so that a broken dpcheck.exe fails the suite
  # instead of reading as a Wine that cannot start programs.
  echo 'int main(void) { return 0; }' >build-win/probe.c
  x86_64-w64-mingw32-gcc-posix -o build-win/probe.exe build-win/probe.c
  if ! wine build-win/probe.exe >/dev/null 2>&1; then
    wineserver -k || true
    echo "skipping the Windows suite: Wine cannot start programs on this machine"
    skipped+=("windows")
    return 0
  fi
  local rc=0
  export DPCHECK_WINE_RETRIES=$PWD/build-win/retries.txt
  : >"$DPCHECK_WINE_RETRIES"
  ctest --test-dir build-win --output-on-failure -j "$jobs" || rc=$?
  check_skips build-win windows
  wineserver -k || true
  echo "Windows suite: $(wc -l <"$DPCHECK_WINE_RETRIES") runs tried again after Wine did not start them"
  ran+=("windows")
  return "$rc"
}

stage "libc++ build, end-to-end suite"
libcxx
stage "the page: engine in Node, page in headless Chromium"
web
stage "fuzz run"
fuzz
stage "Windows build, end-to-end suite under Wine"
windows
stage "packages: .deb and Windows zip"
rc=0
bash tests/packages.sh || rc=$?
case $rc in
  0) ran+=("packages") ;;
  77) skipped+=("packages") ;;
  *) exit "$rc" ;;
esac
stage "lintian on the .deb"
if ! command -v lintian >/dev/null; then
  echo "skipping lintian: it is not installed"
  skipped+=("lintian")
else
  lintian --fail-on error,warning build-deb/dpcheck_*_amd64.deb
  echo "1 passed, 0 failed: lintian"
  ran+=("lintian")
fi
stage ""
echo "tests skipped for an allowed reason (${allowed_skips[*]}): ${#allowed_seen[@]}; for another: $bad_skips"
echo "stages ran: ${ran[*]:-none}; skipped: ${skipped[*]:-none}; tests skipped: ${#allowed_seen[@]} allowed, $bad_skips not"
if [ -n "${CI:-}" ] && [ "${#skipped[@]}" -gt 0 ]; then
  echo "CI installs what every stage needs, so no stage may be skipped there"
  exit 1
fi
if [ -n "${CI:-}" ] && [ "$bad_skips" -gt 0 ]; then
  echo "under CI a test may skip only for an allowed reason"
  exit 1
fi
