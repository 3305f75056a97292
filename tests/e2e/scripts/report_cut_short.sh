# A report that fails part way, or cannot be created in a read-only folder: an error, and the old
# report as it was, with no temporary file left beside it.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "a report cut short by a file size limit, a read-only folder"

prep in.txt 'A,B\n\nA->B\n'

# Past a file size limit (4 KiB here, with a 35 KB report) the write fails: the limit's signal
# does not end the run.
awk 'BEGIN { print "A,B\n"; for (i = 0; i < 7000; i++) print "A->B" }' >big.txt
prep report.txt 'old report\n'
(ulimit -f 4; exec "$prog" big.txt report.txt) >/dev/null 2>err.bin
status=$?
expect_status 1
expect_err "dpcheck: cannot write report file 'report.txt': File too large\n"
[ "$(cat report.txt)" = "old report" ] || fail "the old report was changed"
expect_no_temporary .

# Without write permission on the folder the report is refused before anything is echoed...
mkdir locked && chmod 555 locked
run_unprivileged in.txt locked/report.txt
expect_status 1
expect_out ''
expect_err "dpcheck: cannot write report file 'locked/report.txt': Permission denied\n"
expect_absent locked/report.txt
# ...unless the report is there and may be written: then it is rewritten in place.
chmod 755 locked && prep locked/report.txt 'old report\n' && chmod 666 locked/report.txt && chmod 555 locked
run_unprivileged in.txt locked/report.txt
expect_status 0
expect_out '1   => 2  \n'
expect_report "A,B\n\nA->B\n\n$(verdict yes)\n" locked/report.txt
finish
