# Runs started together on one report each leave a complete report of their own (the last one
# to finish wins), and a run reading that report meanwhile sees one whole version of it.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "many runs at once"

awk 'BEGIN { print "A,B\n"; for (i = 0; i < 5000; i++) print "A->B" }' >large.txt
prep small.txt 'A,B\n\nA->C\n'
for x in large small; do
  "$prog" "$x.txt" "want_$x.txt" >/dev/null
  "$prog" "want_$x.txt" "want_read_$x.txt" >/dev/null
done
rounds=${DPCHECK_CONCURRENT_ROUNDS:-200}
for ((i = 0; i < rounds; i++)); do
  cp want_large.txt r.txt
  "$prog" large.txt r.txt >/dev/null 2>err_large.bin &
  a=$!
  "$prog" small.txt r.txt >/dev/null 2>err_small.bin &
  b=$!
  "$prog" r.txt read.txt >/dev/null 2>err_read.bin &
  c=$!
  wait "$a" || fail "round $i: the large run failed: $(cat err_large.bin)"
  wait "$b" || fail "round $i: the small run failed: $(cat err_small.bin)"
  wait "$c" || fail "round $i: the reading run failed: $(cat err_read.bin)"
  cmp -s r.txt want_large.txt || cmp -s r.txt want_small.txt || fail "round $i: the report is no run's own"
  cmp -s read.txt want_read_large.txt || cmp -s read.txt want_read_small.txt ||
    fail "round $i: the reading run saw a report being written"
  [ "$failed" = 0 ] || break
done
expect_no_temporary .
finish
