#!/usr/bin/env bash
# The page's benchmark: builds the page and the release program, generates the L inputs (10,000
# dependencies, the three kinds of bench/run.sh) and one of 100,000, times the program on each as a
# whole process, then the page in headless Chromium (bench/page.js), DPCHECK_BENCH_RUNS times each
# (15 by default), and prints medians; last, how long the page's thread is busy while a 100 MB file
# opens and while its result arrives.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDPCHECK_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j "$(nproc)" >/dev/null
[ -d web/node_modules/playwright-core ] || (cd web && npm ci --no-audit --no-fund)
b=build-bench
runs=${DPCHECK_BENCH_RUNS:-15}
dir=$b/page-inputs
mkdir -p "$dir"
inputs=()
for kind in preserving random key; do
  "$b/bench/gen" 10000 1000 10000 "$kind" 1 >"$dir/L-$kind.txt"
  inputs+=("$dir/L-$kind.txt")
done
"$b/bench/gen" 100000 10000 100000 preserving 1 >"$dir/XL-preserving.txt"
inputs+=("$dir/XL-preserving.txt")
: >"$dir/native.tsv"
for input in "${inputs[@]}"; do
  plain=$("$b/bench/meres" "$runs" "$b/dpcheck" "$input" "$dir/report.txt" | cut -f1)
  explained=$("$b/bench/meres" "$runs" "$b/dpcheck" --explain "$input" "$dir/report.txt" | cut -f1)
  printf '%s\t%s\t%s\n' "$(basename "$input" .txt)" "$plain" "$explained" >>"$dir/native.tsv"
done
# 20,000,000 dependencies, all preserved: 100 MB in, 220 MB of echo out.
large=$dir/large-100MB.txt
[ -s "$large" ] || awk 'BEGIN { printf "A,B\n\n"; for (i = 0; i < 20000000; ++i) print "A->B" }' >"$large"
node bench/page.js "$runs" build-web/web/index.html "$dir/native.tsv" "$large" "${inputs[@]}"
