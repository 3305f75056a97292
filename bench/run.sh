#!/usr/bin/env bash
# Builds release binaries, generates the inputs (kinds preserving and random, and key: one key
# attribute in every subschema, determining the others), runs each as a whole process several times
# (DPCHECK_BENCH_RUNS, 31 by default) alternating with the floor program, and prints a table of
# medians; then the hard shapes, plain and explained, and three large sizes against the echo floor;
# the lossless join, the keys and normal forms, and the 3NF and BCNF decompositions, beside the plain
# run; then the Google Benchmark cases of the operations. DPCHECK_BENCH_BIN measures another build
# of the tool in every table; DPCHECK_BENCH_SHAPE_KINDS and the _SIZES variables below choose the
# shapes.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDPCHECK_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null
b=build-bench
tool=${DPCHECK_BENCH_BIN:-$b/dpcheck}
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
      printf '%s\tdpcheck\t%s\n' "$c" "$("$b/bench/meres" 1 "$tool" "$dir/$c.txt" "$dir/report.txt")" >>"$dir/times.tsv"
      printf '%s\tlossless\t%s\n' "$c" "$("$b/bench/meres" 1 "$tool" --lossless "$dir/$c.txt" "$dir/report.txt")" >>"$dir/times.tsv"
      printf '%s\tjson\t%s\n' "$c" "$("$b/bench/meres" 1 "$tool" --json "$dir/$c.txt" "$dir/report.txt")" >>"$dir/times.tsv"
      printf '%s\tforms\t%s\n' "$c" "$("$b/bench/meres" 1 "$tool" --normal-forms "$dir/$c.txt" "$dir/report.txt")" >>"$dir/times.tsv"
    done
  done
done

echo "whole-process medians of $runs runs, S of $((5 * runs)) (attributes/subschemas/dependencies: S 50/29/51, M 1000/100/1000, L 10000/1000/10000)"
sort -k1,1 -k2,2 "$dir/times.tsv" | awk -F'\t' '
  function median(s, n,   a, k) { n = split(s, a, " "); asort_(a, n); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
  function asort_(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t } }
  { k = $1 SUBSEP $2; wall[k] = wall[k] " " $3; cpu[k] = cpu[k] " " $4; if ($5 > rss[k]) rss[k] = $5; seen[$1] = 1 }
  END {
    printf "%-5s %-11s %10s %12s %10s %12s %8s %12s %8s %10s %8s %10s %8s %10s\n", "size", "kind", "wall ms", "user+sys ms", "peak KiB", "floor ms", "ratio", "lossless ms", "/plain", "json ms", "/plain", "forms ms", "/plain", "forms KiB"
    n = split("S-preserving S-random S-key M-preserving M-random M-key L-preserving L-random L-key", order, " ")
    for (i = 1; i <= n; i++) {
      c = order[i]; if (!(c in seen)) continue
      split(c, p, "-"); d = c SUBSEP "dpcheck"; f = c SUBSEP "floor"
      w = median(wall[d]); fw = median(wall[f]); t[c] = w
      lw = median(wall[c SUBSEP "lossless"]); jw = median(wall[c SUBSEP "json"]); nw = median(wall[c SUBSEP "forms"])
      printf "%-5s %-11s %10.3f %12.3f %10d %12.3f %8.2f %12.3f %8.2f %10.3f %8.2f %10.3f %8.2f %10d\n", p[1], p[2], w, median(cpu[d]), rss[d], fw, w / fw, lw, lw / w, jw, jw / w, nw, nw / w, rss[c SUBSEP "forms"]
    }
    printf "growth M to L, preserving: %.1f times; random: %.1f times\n", t["L-preserving"] / t["M-preserving"], t["L-random"] / t["M-random"]
  }'

# The hard shapes and the large sizes, against the echo floor: the tool's own reading and echo
# without the test. Fewer runs (DPCHECK_BENCH_SHAPE_RUNS, 3 by default): they are long.
# DPCHECK_BENCH_BIN measures another build of the tool the same way.
shape_runs=${DPCHECK_BENCH_SHAPE_RUNS:-3}
shape_sizes=${DPCHECK_BENCH_SHAPE_SIZES:-8000 16000 32000 64000}
# measure NAME: the tool plain and explained, and the echo floor, on $dir/NAME.txt, as a tab-separated
# row: name, bytes, plain ms, peak KiB, echo ms, explained ms (- when skipped), explained peak KiB,
# output bytes.
measure() {
  local c=$1 bytes plain echo_floor explained="-" explained_peak="-" out="-"
  bytes=$(stat -c %s "$dir/$c.txt")
  plain=$("$b/bench/meres" "$shape_runs" "$tool" "$dir/$c.txt" "$dir/report.txt")
  echo_floor=$("$b/bench/meres" "$shape_runs" "$b/bench/echo_floor" "$dir/$c.txt" "$dir/report.txt" | cut -f1)
  if [ -z "${2:-}" ]; then
    local e
    e=$("$b/bench/meres" "$shape_runs" "$tool" --explain "$dir/$c.txt" "$dir/report.txt")
    explained=$(echo "$e" | cut -f1)
    explained_peak=$(echo "$e" | cut -f3)
    out=$("$tool" --explain "$dir/$c.txt" "$dir/report.txt" | wc -c)
  fi
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$c" "$bytes" "$(echo "$plain" | cut -f1)" "$(echo "$plain" | cut -f3)" "$echo_floor" \
    "$explained" "$explained_peak" "$out"
  rm -f "$dir/$c.txt"
}
# Every shape at four sizes, the three-line input (wideone) at 20,000 to 160,000, and a random input
# whose Zs grow with it; lostwalks is explained from 1,000 to 8,000 alone: each of its n lost walks
# takes the next one's end, a Z of most of the chain, so its time grows with the square of n, though
# its output, which names that walk, does not.
echo
echo "hard shapes, medians of $shape_runs runs, plain and --explain (peak KiB of the explained run)"
{
  for kind in ${DPCHECK_BENCH_SHAPE_KINDS:-chain chainback steps lostwalks cycle keyall keyeach keypair star hub wideleft widerow \
    wideone keywide widepairs pairchain lostkeys randomwide}; do
    sizes=$shape_sizes
    [ $kind != wideone ] || sizes=${DPCHECK_BENCH_WIDEONE_SIZES:-20000 40000 80000 160000}
    [ $kind != randomwide ] || sizes=${DPCHECK_BENCH_RANDOM_SIZES:-750 1500 3000}
    [ $kind != lostwalks ] || sizes=${DPCHECK_BENCH_LOSTWALKS_SIZES:-1000 2000 4000 $shape_sizes}
    for n in $sizes; do
      m=$((n / 2))
      [ $kind != randomwide ] || m=1
      "$b/bench/shapes" $kind $n $m >"$dir/$kind-$n.txt"
      skip=
      [ $kind != lostwalks ] || [ "$n" -le 8000 ] || skip=1
      measure "$kind-$n" $skip
    done
  done
} | awk -F'\t' '
  BEGIN { printf "%-18s %10s %10s %10s %8s %12s %10s %12s %8s\n", "case", "bytes", "plain ms", "echo ms", "ratio", "explain ms", "peak KiB", "output", "out/in" }
  { split($1, p, "-"); k = p[1]
    printf "%-18s %10d %10.1f %10.1f %8.2f %12s %10s %12s %8s\n", $1, $2, $3, $5, $3 / $5, $6, $7, $8, ($8 == "-" ? "-" : sprintf("%.1f", $8 / $2))
    if (pp[k] != "") gp[k] = gp[k] sprintf(" %.2f", $3 / pp[k]); pp[k] = $3
    if ($6 != "-") { if (pe[k] != "") ge[k] = ge[k] sprintf(" %.2f", $6 / pe[k]); pe[k] = $6 }
    if (!(k in seen)) { seen[k] = 1; order[++n] = k } }
  END { for (i = 1; i <= n; i++) printf "growth per doubling, %s: plain%s; explained%s\n", order[i], gp[order[i]], ge[order[i]] }'

# The large sizes, plain, against the echo floor, with the peak memory against the input's size.
"$b/bench/shapes" longleft 5000000 >"$dir/longleft-5000000.txt"
"$b/bench/gen" 100000 10000 100000 preserving 1 >"$dir/XL-preserving.txt"
"$b/bench/gen" 1000000 100000 1000000 preserving 1 >"$dir/XXL-preserving.txt"
echo
echo "large sizes, medians of $shape_runs runs (XL 100000/10000/100000, XXL 1000000/100000/1000000)"
printf '%-18s %10s %10s %10s %12s %8s %10s\n' "case" "bytes" "wall ms" "peak KiB" "echo ms" "ratio" "peak/in"
for c in longleft-5000000 XL-preserving XXL-preserving; do
  measure "$c" skip
done | awk -F'\t' '{ printf "%-18s %10d %10.1f %10d %12.1f %8.2f %10.1f\n", $1, $2, $3, $4, $5, $3 / $5, $4 * 1024 / $2 }'

# ratio A B: A / B.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
# row NAME ARGS...: median wall ms and peak KiB of the tool with ARGS on $dir/NAME.txt.
row() {
  local c=$1
  shift
  "$b/bench/meres" "$shape_runs" "$tool" "$@" "$dir/$c.txt" "$dir/report.txt" | cut -f1,3
}

# Every dependency's verdict, which --json, --batch and --explain give, beside the plain run that
# stops at the first lost one: on dense random inputs, most walks lost (gen 400 20 10000 random,
# and randomdense at DPCHECK_BENCH_DENSE_SIZES), on randomwide (DPCHECK_BENCH_WIDE_SIZES), whose
# lost walks each pass most attributes, and on lostwalks (DPCHECK_BENCH_LOST_SIZES), a lost walk per
# dependency, each Z most of a chain; with the document's size against the input's.
echo
echo "every dependency's verdict, medians of $shape_runs runs: plain, --json, --batch, --explain"
printf '%-18s %10s %10s %10s %8s %10s %8s %10s %8s %10s\n' "case" "bytes" "plain ms" "json ms" "/plain" "batch ms" "/plain" \
  "explain" "/plain" "json/in"
"$b/bench/gen" 400 20 10000 random 1 >"$dir/dense-400.txt"
dense=(dense-400)
for n in ${DPCHECK_BENCH_DENSE_SIZES:-2500 5000 10000 20000}; do
  "$b/bench/shapes" randomdense $n 2 >"$dir/randomdense-$n.txt"
  dense+=("randomdense-$n")
done
for n in ${DPCHECK_BENCH_WIDE_SIZES:-1500 3000}; do
  "$b/bench/shapes" randomwide $n 1 >"$dir/randomwide-$n.txt"
  dense+=("randomwide-$n")
done
for n in ${DPCHECK_BENCH_LOST_SIZES:-2000 4000 8000}; do
  "$b/bench/shapes" lostwalks $n $((n / 2)) >"$dir/lostwalks-$n.txt"
  dense+=("lostwalks-$n")
done
for c in "${dense[@]}"; do
  bytes=$(stat -c %s "$dir/$c.txt")
  plain=$("$b/bench/meres" "$shape_runs" "$tool" "$dir/$c.txt" "$dir/report.txt" | cut -f1)
  json=$("$b/bench/meres" "$shape_runs" "$tool" --json "$dir/$c.txt" "$dir/report.txt" | cut -f1)
  batch=$("$b/bench/meres" "$shape_runs" "$tool" --batch "$dir/$c.txt" | cut -f1)
  explain=$("$b/bench/meres" "$shape_runs" "$tool" --explain "$dir/$c.txt" "$dir/report.txt" | cut -f1)
  out=$("$tool" --json "$dir/$c.txt" "$dir/report.txt" | wc -c)
  printf '%-18s %10d %10.1f %10.1f %8.2f %10.1f %8.2f %10.1f %8.2f %10.1f\n' "$c" "$bytes" "$plain" "$json" "$(ratio "$json" "$plain")" \
    "$batch" "$(ratio "$batch" "$plain")" "$explain" "$(ratio "$explain" "$plain")" "$(ratio "$out" "$bytes")"
  rm -f "$dir/$c.txt"
done

# The lossless-join test beside the plain run: the chase's shapes (DPCHECK_BENCH_JOIN_SIZES), then
# XL and XXL with --lossless and --json; the explained run's output against the input's size.
echo
echo "the lossless-join test, medians of $shape_runs runs: plain, --lossless, --explain, --explain --lossless"
printf '%-18s %10s %10s %10s %8s %10s %12s %8s %12s %8s\n' "case" "bytes" "plain ms" "lossless" "/plain" "explain" \
  "+lossless" "/explain" "output" "out/in"
for kind in ${DPCHECK_BENCH_JOIN_KINDS:-joinchain joinback joinwide joinlossy}; do
  for n in ${DPCHECK_BENCH_JOIN_SIZES:-8000 16000 32000 64000}; do
    "$b/bench/shapes" $kind $n >"$dir/$kind-$n.txt"
    bytes=$(stat -c %s "$dir/$kind-$n.txt")
    plain=$(row "$kind-$n" | cut -f1)
    lossless=$(row "$kind-$n" --lossless | cut -f1)
    explained=$(row "$kind-$n" --explain | cut -f1)
    both=$(row "$kind-$n" --explain --lossless | cut -f1)
    out=$("$tool" --explain --lossless "$dir/$kind-$n.txt" "$dir/report.txt" | wc -c)
    printf '%-18s %10d %10.1f %10.1f %8.2f %10.1f %12.1f %8.2f %12d %8.1f\n' "$kind-$n" "$bytes" "$plain" "$lossless" \
      "$(ratio "$lossless" "$plain")" "$explained" "$both" "$(ratio "$both" "$explained")" "$out" \
      "$(ratio "$out" "$bytes")"
    rm -f "$dir/$kind-$n.txt"
  done
done
# The key in every subschema, and a chain that a lost attribute leaves lossy, --lossless alone: the
# end tableau that --explain and --json chase to holds shared cells in the square of the input.
printf '%-18s %10s %10s %10s %8s %10s\n' "case" "bytes" "plain ms" "lossless" "/plain" "peak KiB"
for kind in joinkey joinkeylost joinchainlost; do
  for n in ${DPCHECK_BENCH_JOINKEY_SIZES:-1250 2500 5000 10000}; do
    "$b/bench/shapes" $kind $n >"$dir/$kind-$n.txt"
    plain=$(row "$kind-$n" | cut -f1)
    lossless=$(row "$kind-$n" --lossless)
    printf '%-18s %10d %10.1f %10.1f %8.2f %10d\n' "$kind-$n" "$(stat -c %s "$dir/$kind-$n.txt")" "$plain" "${lossless%%$'\t'*}" \
      "$(ratio "${lossless%%$'\t'*}" "$plain")" "${lossless##*$'\t'}"
    rm -f "$dir/$kind-$n.txt"
  done
done
"$b/bench/gen" 100000 10000 100000 preserving 1 >"$dir/XL-preserving.txt"
"$b/bench/gen" 100000 10000 100000 random 1 >"$dir/XL-random.txt"
"$b/bench/gen" 100000 10000 100000 key 1 >"$dir/XL-key.txt"
"$b/bench/gen" 1000000 100000 1000000 preserving 1 >"$dir/XXL-preserving.txt"
echo
printf '%-18s %10s %10s %10s %8s %10s %8s %10s %10s %8s\n' "case" "bytes" "plain ms" "lossless" "/plain" "json ms" "/plain" \
  "peak KiB" "lossless" "peak/in"
for c in XL-preserving XL-random XL-key XXL-preserving; do
  bytes=$(stat -c %s "$dir/$c.txt")
  plain=$(row "$c")
  lossless=$(row "$c" --lossless)
  json=$(row "$c" --json)
  printf '%-18s %10d %10.1f %10.1f %8.2f %10.1f %8.2f %10d %10d %8.1f\n' "$c" "$bytes" "${plain%%$'\t'*}" "${lossless%%$'\t'*}" \
    "$(ratio "${lossless%%$'\t'*}" "${plain%%$'\t'*}")" "${json%%$'\t'*}" "$(ratio "${json%%$'\t'*}" "${plain%%$'\t'*}")" \
    "${plain##*$'\t'}" "${lossless##*$'\t'}" "$(ratio "$((${lossless##*$'\t'} * 1024))" "$bytes")"
  rm -f "$dir/$c.txt"
done

# Keys and normal forms beside the plain run: every shape (DPCHECK_BENCH_FORMS_SIZES), XL, the
# keys' shapes (a 20-attribute subschema with more and more dependencies; a schema whose keys
# double with each pair), with the memory --normal-forms takes beyond the plain run's peak against
# the input's size, and the lines not decided.
echo
echo "keys and normal forms, medians of $shape_runs runs: plain and --normal-forms (budget: the work of $(sed -n 's/^constexpr std::[a-z0-9_]* helyi_keret_lezarasok = \([0-9]*\);/\1/p' engine/helyi.h) closures)"
printf '%-18s %10s %10s %10s %8s %10s %10s %8s %10s\n' "case" "bytes" "plain ms" "forms ms" "/plain" "peak KiB" "forms KiB" "extra/in" "undecided"
# forms NAME: a row of the table for $dir/NAME.txt.
forms() {
  local c=$1 bytes plain forms undecided
  bytes=$(stat -c %s "$dir/$c.txt")
  plain=$(row "$c")
  forms=$(row "$c" --normal-forms)
  undecided=$("$tool" --normal-forms "$dir/$c.txt" "$dir/report.txt" | grep -c 'not decided' || true)
  printf '%-18s %10d %10.1f %10.1f %8.2f %10d %10d %8.1f %10d\n' "$c" "$bytes" "${plain%%$'\t'*}" "${forms%%$'\t'*}" \
    "$(ratio "${forms%%$'\t'*}" "${plain%%$'\t'*}")" "${plain##*$'\t'}" "${forms##*$'\t'}" \
    "$(ratio "$(((${forms##*$'\t'} - ${plain##*$'\t'}) * 1024))" "$bytes")" "$undecided"
  rm -f "$dir/$c.txt"
}
for kind in ${DPCHECK_BENCH_SHAPE_KINDS:-chain chainback steps lostwalks cycle keyall keyeach keypair star hub wideleft widerow \
  wideone keywide widepairs pairchain lostkeys randomwide joinchain joinback joinwide joinlossy twowide projshare}; do
  for n in ${DPCHECK_BENCH_FORMS_SIZES:-1000 2000 4000}; do
    m=$((n / 2))
    [ $kind != randomwide ] || m=1
    "$b/bench/shapes" $kind $n $m >"$dir/$kind-$n.txt"
    forms "$kind-$n"
  done
done
for kind in preserving random key; do
  "$b/bench/gen" 100000 10000 100000 $kind 1 >"$dir/XL-$kind.txt"
  forms "XL-$kind"
done
for d in 20 50 100 200 400; do
  "$b/bench/shapes" keysrandom 20 $d >"$dir/keysrandom-20x$d.txt"
  forms "keysrandom-20x$d"
done
for n in 12 14 16; do
  "$b/bench/shapes" keyhalf $n >"$dir/keyhalf-$n.txt"
  forms "keyhalf-$n"
done
for n in 4 6 8 9 10 12 16; do
  "$b/bench/shapes" keypairs $n >"$dir/keypairs-$n.txt"
  echo "keypairs-$n: $("$tool" --normal-forms "$dir/keypairs-$n.txt" "$dir/report.txt" | grep -m1 '^  keys' | cut -c1-100)"
  forms "keypairs-$n"
done
# The decompositions beside the plain run: --decompose=3nf and --decompose=bcnf on the S, M and L
# inputs (each run checks the file it makes, as --lossless --normal-forms), the memory each takes
# beyond the plain run's peak against the input's size, and how many splits each of the three
# ways found.
echo
echo "decompositions, medians of $shape_runs runs: plain, --decompose=3nf and --decompose=bcnf, memory beyond the plain run's against the input"
printf '%-14s %10s %10s %10s %8s %8s %10s %8s %8s %s\n' "case" "bytes" "plain ms" "3nf ms" "/plain" "extra/in" "bcnf ms" "/plain" \
  "extra/in" "splits: read, cover, pairs"
for c in "${cases[@]}"; do
  "$b/bench/gen" $(case ${c%%-*} in S) echo 50 29 51 ;; M) echo 1000 100 1000 ;; L) echo 10000 1000 10000 ;; esac) ${c#*-} 1 >"$dir/$c.txt"
  bytes=$(stat -c %s "$dir/$c.txt")
  plain=$(row "$c")
  nf3=$(row "$c" --decompose=3nf)
  bcnf=$(row "$c" --decompose=bcnf)
  ways=$("$tool" --decompose=bcnf --explain "$dir/$c.txt" "$dir/report.txt" | awk '/^split [0-9]+:/ {
      if (/dependencies read$/) r++; else if (/hold on it$/) v++; else p++ } END { printf "%d, %d, %d", r, v, p }')
  printf '%-14s %10d %10.1f %10.1f %8.2f %8.1f %10.1f %8.2f %8.1f %s\n' "$c" "$bytes" "${plain%%$'\t'*}" "${nf3%%$'\t'*}" \
    "$(ratio "${nf3%%$'\t'*}" "${plain%%$'\t'*}")" "$(ratio "$(((${nf3##*$'\t'} - ${plain##*$'\t'}) * 1024))" "$bytes")" \
    "${bcnf%%$'\t'*}" "$(ratio "${bcnf%%$'\t'*}" "${plain%%$'\t'*}")" "$(ratio "$(((${bcnf##*$'\t'} - ${plain##*$'\t'}) * 1024))" "$bytes")" \
    "$ways"
done

# Many inputs in one run (bench/batch.sh, on the same build and runs).
DPCHECK_BENCH_BIN=$tool DPCHECK_BENCH_SHAPE_RUNS=$shape_runs bash bench/batch.sh

# Proofs on a chain (bench/prove.sh, on the same build and runs).
echo
DPCHECK_BENCH_BIN=$tool DPCHECK_BENCH_SHAPE_RUNS=$shape_runs bash bench/prove.sh

echo
"$b/bench/dpcheck_ops_bench" --benchmark_min_time=0.2
