#!/usr/bin/env bash
# Peak memory of whole runs on the large bad inputs, each at two sizes, to show how it grows with
# the input: a long subschema line, a long dependency line, many dependencies, many names.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDPCHECK_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null
b=build-bench
dir=$b/memory
mkdir -p "$dir"

make_input() {  # KIND SCALE
  case $1 in
    subschema-line) perl -e "print 'x' x ($2 * 25_000_000)" ;;
    dependency-line) perl -e "print \"A,B\n\nA->B\", 'y' x ($2 * 25_000_000)" ;;
    dependencies) awk -v n=$(($2 * 50000)) 'BEGIN { for (r = 0; r < n / 100; r++) { l = "s" r "a0"; for (i = 1; i <= 100; i++) l = l ",s" r "a" i; print l }
        print ""; for (r = 0; r < n / 100; r++) for (i = 0; i < 100; i++) print "s" r "a" i "->s" r "a" (i + 1) }' ;;
    names) perl -e "my \$l = join ',', map { \"n\$_\" } 1..($2 * 100000); print \"\$l\n\n\$l->n1\n\"" ;;
  esac
}

printf '%-16s %6s %12s %12s %8s\n' "input" "scale" "bytes" "peak KiB" "KiB/MB"
for kind in subschema-line dependency-line dependencies names; do
  for scale in 1 2; do
    make_input "$kind" "$scale" >"$dir/in.txt"
    bytes=$(stat -c %s "$dir/in.txt")
    peak=$("$b/bench/meres" 1 "$b/dpcheck" "$dir/in.txt" "$dir/report.txt" | cut -f3)
    printf '%-16s %6s %12d %12d %8.0f\n' "$kind" "x$scale" "$bytes" "$peak" "$(echo "$peak * 1000000 / $bytes" | bc)"
  done
done
rm -f "$dir/in.txt" "$dir/report.txt"
