#!/usr/bin/env bash
# Builds release binaries, generates the inputs (kinds preserving and random, and key: one key
# attribute in every subschema, determining the others), runs each as a whole process several times
# (DPCHECK_BENCH_RUNS, 31 by default) alternating with the floor program, and prints a table of
# medians; then the hard shapes and two large sizes against the echo floor; then the Google
# Benchmark cases of the operations.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDPCHECK_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null
b=build-bench
runs=${DPCHECK_BENCH_RUNS:-31}
dir=$b/inputs
mkdir -p "$dir"

cases=()
for size in "S 50 29 51" "M 1000 100 1000" "L 10000 1000 10000"; do
  set -- $size
  for kind in preserving random key; do
    "$b/bench/gen" "$2" "$3" "$4" "$kind" 1 >"$dir/$1-$kind.txt"
    cases+=("$1-$kind")
  done
done

# One run at a time, the tool and the floor side by side, so that both see the same machine. The
# S runs, a few milliseconds each and closest to the machine's noise, are taken five times as often.
: >"$dir/times.tsv"
for ((i = 0; i < runs; i++)); do
  for c in "${cases[@]}"; do
    reps=1
    [ "${c%%-*}" != S ] || reps=5
    for ((r = 0; r < reps; r++)); do
      printf '%s\tfloor\t%s\n' "$c" "$("$b/bench/meres" 1 "$b/bench/floor" "$dir/$c.txt" "$dir/report.txt")" >>"$dir/times.tsv"
      printf '%s\tdpcheck\t%s\n' "$c" "$("$b/bench/meres" 1 "$b/dpcheck" "$dir/$c.txt" "$dir/report.txt")" >>"$dir/times.tsv"
    done
  done
done

echo "whole-process medians of $runs runs, S of $((5 * runs)) (attributes/subschemas/dependencies: S 50/29/51, M 1000/100/1000, L 10000/1000/10000)"
sort -k1,1 -k2,2 "$dir/times.tsv" | awk -F'\t' '
  function median(s, n,   a, k) { n = split(s, a, " "); asort_(a, n); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
  function asort_(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t } }
  { k = $1 SUBSEP $2; wall[k] = wall[k] " " $3; cpu[k] = cpu[k] " " $4; if ($5 > rss[k]) rss[k] = $5; seen[$1] = 1 }
  END {
    printf "%-5s %-11s %10s %12s %10s %12s %8s\n", "size", "kind", "wall ms", "user+sys ms", "peak KiB", "floor ms", "ratio"
    n = split("S-preserving S-random S-key M-preserving M-random M-key L-preserving L-random L-key", order, " ")
    for (i = 1; i <= n; i++) {
      c = order[i]; if (!(c in seen)) continue
      split(c, p, "-"); d = c SUBSEP "dpcheck"; f = c SUBSEP "floor"
      w = median(wall[d]); fw = median(wall[f]); t[c] = w
      printf "%-5s %-11s %10.3f %12.3f %10d %12.3f %8.2f\n", p[1], p[2], w, median(cpu[d]), rss[d], fw, w / fw
    }
    printf "growth M to L, preserving: %.1f times; random: %.1f times\n", t["L-preserving"] / t["M-preserving"], t["L-random"] / t["M-random"]
  }'

# The hard shapes and the two large random sizes, against the echo floor: the tool's own reading
# and echo without the test. Fewer runs (DPCHECK_BENCH_SHAPE_RUNS, 3 by default): they are long.
shape_runs=${DPCHECK_BENCH_SHAPE_RUNS:-3}
shapes=()
for n in 1000 2000 4000 8000; do "$b/bench/shapes" chain $n >"$dir/chain-$n.txt"; shapes+=("chain-$n"); done
for kind in keyall hub; do
  for n in 8000 16000 32000 64000; do "$b/bench/shapes" $kind $n >"$dir/$kind-$n.txt"; shapes+=("$kind-$n"); done
done
"$b/bench/shapes" longleft 5000000 >"$dir/longleft-5000000.txt"
"$b/bench/gen" 100000 10000 100000 preserving 1 >"$dir/XL-preserving.txt"
"$b/bench/gen" 1000000 100000 1000000 preserving 1 >"$dir/XXL-preserving.txt"
shapes+=(longleft-5000000 XL-preserving XXL-preserving)
echo
echo "hard shapes and large sizes, medians of $shape_runs runs (XL 100000/10000/100000, XXL 1000000/100000/1000000)"
printf '%-18s %10s %10s %10s %12s %8s %10s\n' "case" "bytes" "wall ms" "peak KiB" "echo ms" "ratio" "peak/in"
for c in "${shapes[@]}"; do
  bytes=$(stat -c %s "$dir/$c.txt")
  tool=$("$b/bench/meres" "$shape_runs" "$b/dpcheck" "$dir/$c.txt" "$dir/report.txt")
  echo_floor=$("$b/bench/meres" "$shape_runs" "$b/bench/echo_floor" "$dir/$c.txt" "$dir/report.txt")
  printf '%s\t%s\t%s\t%s\n' "$c" "$bytes" "$tool" "$echo_floor"
done | awk -F'\t' '
  { split($1, p, "-"); w[$1] = $3; printf "%-18s %10d %10.1f %10d %12.1f %8.2f %10.1f\n", $1, $2, $3, $5, $6, $3 / $6, $5 * 1024 / $2
    if (prev[p[1]] != "") g[p[1]] = g[p[1]] sprintf(" %.2f", $3 / prev[p[1]]); prev[p[1]] = $3 }
  END { for (k in g) printf "growth per doubling, %s:%s\n", k, g[k] }'
rm -f "$dir"/chain-*.txt "$dir"/keyall-*.txt "$dir"/hub-*.txt "$dir"/longleft-*.txt "$dir"/XL-*.txt "$dir"/XXL-*.txt

echo
"$b/bench/dpcheck_ops_bench" --benchmark_min_time=0.2
