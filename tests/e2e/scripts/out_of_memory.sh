# An input larger than the memory the run may take is an error, not an abort, and the old
# report stays as it was.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "ulimit -v"
if [ -n "${DPCHECK_SANITIZED:-}" ]; then
  echo "skipped: AddressSanitizer needs more address space than the limit leaves"
  exit 77
fi

truncate -s 3G big.txt
prep report.txt 'old report\n'
(ulimit -v 1000000; exec "$prog" big.txt report.txt) >out.bin 2>err.bin
status=$?
expect_status 1
expect_out ''
expect_err "dpcheck: out of memory reading 'big.txt'\n"
[ "$(cat report.txt)" = "old report" ] || fail "the old report was changed"
expect_no_temporary .

# A chase that outgrows the limit: one key in every subschema, which makes every cell of the
# tableau shared. The report is written before the chase, as the echo is; the run fails.
awk 'BEGIN { n = 8000; for (i = 0; i < n; i++) print "K,A" i; print ""; printf "K->"
  for (i = 0; i < n; i++) printf "%sA%d", (i ? "," : ""), i; print "" }' >keys.txt
rm -f report.txt
(ulimit -v 400000; exec "$prog" --lossless keys.txt report.txt) >out.bin 2>err.bin
status=$?
expect_status 1
expect_err "dpcheck: out of memory testing 'keys.txt'\n"
[ "$(wc -l <out.bin)" = 1 ] || fail "the echo is not whole"
[ -f report.txt ] || fail "no report"
finish
