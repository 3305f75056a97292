#!/usr/bin/env bash
# The page's benchmark: builds the page and the release program, generates the inputs (S, M and L of
# the three kinds of bench/run.sh, and one of 100,000), times the program on each as a whole process,
# plain, with --explain, --lossless and --normal-forms, then the page in headless Chromium
# (bench/page.js) on the same inputs and options as its form asks, DPCHECK_BENCH_RUNS times each
# (15 by default), and prints medians side by side; then a batch of DPCHECK_BENCH_PAGE_FILES small
# files (2,000 by default) as --batch and as the page's rows; last, how long the page's thread is
# busy while a 100 MB file opens and while its result arrives.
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
# The sizes of bench/run.sh: attributes, subschemas, dependencies.
for size in "S 50 29 51" "M 1000 100 1000" "L 10000 1000 10000"; do
  read -r label n m d <<<"$size"
  for kind in preserving random key; do
    "$b/bench/gen" "$n" "$m" "$d" "$kind" 1 >"$dir/$label-$kind.txt"
    inputs+=("$dir/$label-$kind.txt")
  done
done
"$b/bench/gen" 100000 10000 100000 preserving 1 >"$dir/XL-preserving.txt"
inputs+=("$dir/XL-preserving.txt")
: >"$dir/native.tsv"
for input in "${inputs[@]}"; do
  line=$(basename "$input" .txt)
  for opts in "" --explain --lossless --normal-forms; do
    # shellcheck disable=SC2086
    line+=$'\t'$("$b/bench/meres" "$runs" "$b/dpcheck" $opts "$input" "$dir/report.txt" | cut -f1)
  done
  printf '%s\n' "$line" >>"$dir/native.tsv"
done
# The batch: class-size files, as bench/batch.sh makes them.
files=${DPCHECK_BENCH_PAGE_FILES:-2000}
rm -rf "$dir/batch"
mkdir -p "$dir/batch"
for ((i = 0; i < files; i++)); do "$b/bench/gen" 50 29 51 random "$((i % 100 + 1))" >"$dir/batch/f$i.txt"; done
printf 'batch\t%s\t%s\n' "$("$b/bench/meres" "$runs" "$b/dpcheck" --batch "$dir/batch" | cut -f1)" \
  "$("$b/bench/meres" "$runs" "$b/dpcheck" --batch --lossless --normal-forms "$dir/batch" | cut -f1)" >"$dir/native-batch.tsv"
# 20,000,000 dependencies, all preserved: 100 MB in, 220 MB of echo out.
large=$dir/large-100MB.txt
[ -s "$large" ] || awk 'BEGIN { printf "A,B\n\n"; for (i = 0; i < 20000000; ++i) print "A->B" }' >"$large"
node bench/page.js "$runs" build-web/web/index.html "$dir/native.tsv" "$dir/native-batch.tsv" "$dir/batch" "$large" "${inputs[@]}"
