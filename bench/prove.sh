#!/usr/bin/env bash
# Proofs (--prove) beside the plain run: a chain of N dependencies A0 -> A1 -> ... -> AN, proving
# A0 -> AN (its closure fires all N) and AN -> A0 (which does not follow: the closure and two
# tuples), at N = 1,000, 10,000 and 100,000; medians of DPCHECK_BENCH_SHAPE_RUNS runs, with the
# derivation's lines and the output's bytes against N.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDPCHECK_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null
b=build-bench
tool=${DPCHECK_BENCH_BIN:-$b/dpcheck}
runs=${DPCHECK_BENCH_SHAPE_RUNS:-3}
dir=$b/inputs
mkdir -p "$dir"
echo "proofs on a chain, medians of $runs runs"
printf '%-10s %10s %10s %12s %10s %12s %10s\n' "N" "plain ms" "A0->AN ms" "lines" "bytes" "AN->A0 ms" "peak KiB"
for n in 1000 10000 100000; do
  "$b/bench/shapes" joinchain "$n" >"$dir/proofchain.txt"
  plain=$("$b/bench/meres" "$runs" "$tool" "$dir/proofchain.txt" "$dir/report.txt" | cut -f1)
  follows=$("$b/bench/meres" "$runs" "$tool" "--prove=A0->A$n" "$dir/proofchain.txt" "$dir/report.txt")
  not=$("$b/bench/meres" "$runs" "$tool" "--prove=A$n->A0" "$dir/proofchain.txt" "$dir/report.txt" | cut -f1)
  "$tool" "--prove=A0->A$n" "$dir/proofchain.txt" "$dir/report.txt" | sed -n '/^proof of /,$p' >"$dir/proof.txt"
  lines=$(grep -c '^  [0-9]*\. ' "$dir/proof.txt")
  printf '%-10d %10.1f %10.1f %12d %10d %12.1f %10d\n' "$n" "$plain" "$(cut -f1 <<<"$follows")" "$lines" "$(wc -c <"$dir/proof.txt")" "$not" "$(cut -f3 <<<"$follows")"
done
rm -f "$dir/proofchain.txt" "$dir/proof.txt"
