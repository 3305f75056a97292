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

# The hard shapes from 8,000 to 64,000 and the two large random sizes, against the echo floor: the
# tool's own reading and echo without the test. Fewer runs (DPCHECK_BENCH_SHAPE_RUNS, 3 by
# default): they are long. DPCHECK_BENCH_BIN measures another build of the tool the same way.
tool=${DPCHECK_BENCH_BIN:-$b/dpcheck}
shape_runs=${DPCHECK_BENCH_SHAPE_RUNS:-3}
shape_sizes=${DPCHECK_BENCH_SHAPE_SIZES:-8000 16000 32000 64000}
shapes=()
for kind in chain chainback cycle keyall keyeach keypair star hub wideleft; do
  for n in $shape_sizes; do "$b/bench/shapes" $kind $n >"$dir/$kind-$n.txt"; shapes+=("$kind-$n"); done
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
  run=$("$b/bench/meres" "$shape_runs" "$tool" "$dir/$c.txt" "$dir/report.txt")
  echo_floor=$("$b/bench/meres" "$shape_runs" "$b/bench/echo_floor" "$dir/$c.txt" "$dir/report.txt")
  printf '%s\t%s\t%s\t%s\n' "$c" "$bytes" "$run" "$echo_floor"
  rm -f "$dir/$c.txt"
done | awk -F'\t' '
  { split($1, p, "-"); printf "%-18s %10d %10.1f %10d %12.1f %8.2f %10.1f\n", $1, $2, $3, $5, $6, $3 / $6, $5 * 1024 / $2
    if (prev[p[1]] != "") g[p[1]] = g[p[1]] sprintf(" %.2f", $3 / prev[p[1]]); prev[p[1]] = $3; if (!(p[1] in seen)) { seen[p[1]] = 1; order[++n] = p[1] } }
  END { for (i = 1; i <= n; i++) if (order[i] in g) printf "growth per doubling, %s:%s\n", order[i], g[order[i]] }'

# The explanation against the plain run: a walk of one step per dependency at growing sizes, every
# dependency lost after a walk along the chain, and one very wide subschema.
echo
echo "--explain, medians of $shape_runs runs"
printf '%-22s %10s %10s %12s %10s %14s %8s\n' "case" "bytes" "plain ms" "explain ms" "peak KiB" "output bytes" "out/in"
for c in "steps 10000" "steps 20000" "steps 40000" "steps 80000" "lostwalks 2000" "widerow 100000 1000" "widerow 100000 10000"; do
  set -- $c
  name=$1-$2${3:+-$3}
  "$b/bench/shapes" "$@" >"$dir/$name.txt"
  bytes=$(stat -c %s "$dir/$name.txt")
  plain=$("$b/bench/meres" "$shape_runs" "$tool" "$dir/$name.txt" "$dir/report.txt" | cut -f1)
  explained=$("$b/bench/meres" "$shape_runs" "$tool" --explain "$dir/$name.txt" "$dir/report.txt")
  out=$("$tool" --explain "$dir/$name.txt" "$dir/report.txt" | wc -c)
  printf '%-22s %10d %10.1f %12.1f %10d %14d %8.1f\n' "$name" "$bytes" "$plain" "$(echo "$explained" | cut -f1)" \
    "$(echo "$explained" | cut -f3)" "$out" "$(echo "$out / $bytes" | bc -l)"
  rm -f "$dir/$name.txt"
done
echo
"$b/bench/dpcheck_ops_bench" --benchmark_min_time=0.2
