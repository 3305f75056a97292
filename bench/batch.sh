#!/usr/bin/env bash
# The batch runs: class-size files (S's sizes, 100 seeds, copied to DPCHECK_BENCH_BATCH_FILES
# files) as one --batch, plain, with --lossless --normal-forms and with --json, at a tenth of the
# files and at all of them, whose peak memory should be the same; then DPCHECK_BENCH_BATCH_LARGE
# L-size files as one --batch beside the sum of as many plain runs; then a class's answers graded.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDPCHECK_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null
b=build-bench
tool=${DPCHECK_BENCH_BIN:-$b/dpcheck}
shape_runs=${DPCHECK_BENCH_SHAPE_RUNS:-3}
dir=$b/inputs
mkdir -p "$dir"
echo
files=${DPCHECK_BENCH_BATCH_FILES:-10000}
large=${DPCHECK_BENCH_BATCH_LARGE:-100}
echo "batch runs, medians of $shape_runs runs"
printf '%-28s %10s %10s %12s %10s\n' "case" "files" "wall ms" "user+sys ms" "peak KiB"
rm -rf "$dir/class" "$dir/tenth" "$dir/large"
mkdir -p "$dir/class" "$dir/tenth" "$dir/large"
for ((s = 1; s <= 100; s++)); do "$b/bench/gen" 50 29 51 random "$s" >"$dir/class/s$s.txt"; done
for ((i = 100; i < files; i++)); do cp "$dir/class/s$((i % 100 + 1)).txt" "$dir/class/c$i.txt"; done
for ((i = 0; i < files / 10; i++)); do cp "$dir/class/s$((i % 100 + 1)).txt" "$dir/tenth/c$i.txt"; done
# batch LABEL FOLDER ARGS...: a row for one --batch over FOLDER.
batch() {
  local label=$1 folder=$2 n
  shift 2
  n=$(find "$folder" -type f | wc -l)
  local t
  t=$(for ((r = 0; r < shape_runs; r++)); do "$b/bench/meres" 1 "$tool" --batch "$@" "$folder" ; done | sort -n | awk -F'\t' '{ w[NR] = $1; c[NR] = $2; k[NR] = $3 } END { m = int((NR + 1) / 2); print w[m] "\t" c[m] "\t" k[m] }')
  IFS=$'\t' read -r w c k <<<"$t"
  printf '%-28s %10d %10.1f %12.1f %10d\n' "$label" "$n" "$w" "$c" "$k"
}
batch "class plain" "$dir/tenth"
batch "class plain" "$dir/class"
batch "class lossless+forms" "$dir/class" --lossless --normal-forms
batch "class json" "$dir/class" --json
for ((s = 1; s <= large; s++)); do "$b/bench/gen" 10000 1000 10000 random "$s" >"$dir/large/l$s.txt"; done
batch "L-size" "$dir/large"
sum=0
for f in "$dir"/large/*.txt; do
  one=$("$b/bench/meres" 1 "$tool" "$f" "$dir/report.txt")
  sum=$(awk -v a="$sum" -v b="${one%%$'\t'*}" 'BEGIN { print a + b }')
done
printf '%-28s %10d %10.1f\n' "L-size, the plain runs' sum" "$large" "$sum"
rm -rf "$dir/class" "$dir/tenth" "$dir/large"


# A class graded: DPCHECK_BENCH_GRADE_FILES answer files against one exercise, keys and keys with
# a claim made wrong, as one --batch --grade, with --json, and each naming its own exercise.
grades=${DPCHECK_BENCH_GRADE_FILES:-1000}
rm -rf "$dir/answers" "$dir/own"
mkdir -p "$dir/answers" "$dir/own"
"$tool" --exercise --seed 2026 --attributes 12 --subschemas 4 --dependencies 12 "$dir/exercise.txt" >"$dir/key.txt"
for ((i = 0; i < grades; i++)); do
  case $((i % 4)) in
    0) cp "$dir/key.txt" "$dir/answers/s$i.txt" ;;
    1) sed 's/^preserving: yes$/preserving: no/; t; s/^preserving: no$/preserving: yes/' "$dir/key.txt" >"$dir/answers/s$i.txt" ;;
    2) sed 's/^\(cover: [^;]*\); /cover: /' "$dir/key.txt" >"$dir/answers/s$i.txt" ;;
    3) sed 's/^\(decomposition 3NF: R1([^)]*)\), R2(/\1, R2(A, /' "$dir/key.txt" >"$dir/answers/s$i.txt" ;;
  esac
  "$tool" --exercise --seed "$((i % 50))" --attributes 12 --subschemas 4 --dependencies 12 "$dir/own-ex.txt" >"$dir/own/s$i.txt"
done
grade() {
  local label=$1
  shift
  local t
  t=$(for ((r = 0; r < shape_runs; r++)); do "$b/bench/meres" 1 "$tool" --batch "$@"; done | sort -n | awk -F'\t' '{ w[NR] = $1; c[NR] = $2; k[NR] = $3 } END { m = int((NR + 1) / 2); print w[m] "\t" c[m] "\t" k[m] }')
  IFS=$'\t' read -r w c k <<<"$t"
  printf '%-28s %10d %10.1f %12.1f %10d\n' "$label" "$grades" "$w" "$c" "$k"
}
grade "class graded" --grade "$dir/answers" "$dir/exercise.txt"
grade "class graded, json" --grade "$dir/answers" "$dir/exercise.txt" --json
grade "class graded, own exercises" --grade "$dir/own"
rm -rf "$dir/answers" "$dir/own"
