#!/usr/bin/env bash
# Builds the tool and runs every test: the plain suite, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, a bounded fuzz run (DPCHECK_FUZZ_SECONDS, 60 by default), and the
# end-to-end suite against the Windows build under Wine. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# stage NAME: prints how long the stage before took, then the new stage's name.
stage_start=$SECONDS
stage() {
  [ -z "${stage_name:-}" ] || echo "== $stage_name took $((SECONDS - stage_start)) s"
  stage_name=$1 stage_start=$SECONDS
  [ -z "$1" ] || echo "== $1"
}

stage "plain build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

stage "tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-san -j "$jobs"
ctest --test-dir build-san --output-on-failure -j "$jobs"

fuzz() {
  local probe
  probe=$(mktemp -d)
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
  if ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
    rm -rf "$probe"
    echo "skipping the fuzz run: clang++ with its libFuzzer runtime is not installed"
    return 0
  fi
  rm -rf "$probe"
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDPCHECK_TESTS=OFF -DDPCHECK_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
  cmake --build build-fuzz -j "$jobs"
  # New inputs go to a scratch folder; the committed seeds are only read. A finding is saved as
  # build-fuzz/crash-* and fails the run: copy it into fuzz/regressions.
  local found=build-fuzz/found seeds=(fuzz/corpus)
  rm -rf "$found" && mkdir -p "$found"
  [ -d fuzz/regressions ] && seeds+=(fuzz/regressions)
  if ! ./build-fuzz/fuzz/dpcheck_fuzz -max_total_time="${DPCHECK_FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/ "$found" "${seeds[@]}" 2>build-fuzz/fuzz.log; then
    tail -50 build-fuzz/fuzz.log
    echo "fuzz run failed: see build-fuzz/crash-* and build-fuzz/fuzz.log"
    return 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|peak_rss_mb)' build-fuzz/fuzz.log || true
  echo "1 passed, 0 failed: fuzz run"
}

windows() {
  if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v wine >/dev/null; then
    echo "skipping the Windows suite: MinGW-w64 or Wine is not installed"
    return 0
  fi
  cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
  cmake --build build-win -j "$jobs"
  export WINEPREFIX=$PWD/build-win/wineprefix WINEDEBUG=-all
  # Set the prefix up and let its start-up finish, then keep one server for the whole suite.
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
  wineserver -p || true
  if ! wine build-win/dpcheck.exe --help >/dev/null 2>&1; then
    wineserver -k || true
    echo "skipping the Windows suite: Wine cannot start programs on this machine"
    return 0
  fi
  local rc=0
  ctest --test-dir build-win --output-on-failure -j "$jobs" || rc=$?
  wineserver -k || true
  return "$rc"
}

stage "fuzz run"
fuzz
stage "Windows build, end-to-end suite under Wine"
windows
stage ""
