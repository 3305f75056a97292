# A report that fails part way, or cannot be created in a read-only folder: an error, and no
# report left behind.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "a report cut short by a file size limit, a read-only folder"

prep in.txt 'A,B\n\nA->B\n'

# A write that fails part way (here past a file size limit) leaves no report cut short, and
# an older report is not left looking current either.
awk 'BEGIN { print "A,B\n\nA->B\n"; for (i = 0; i < 200; i++) printf "%050d\n", i }' >big.txt
prep report.txt 'old report\n'
(trap '' XFSZ; ulimit -f 4; exec "$prog" big.txt report.txt) >out.bin 2>err.bin
status=$?
expect_status 1
expect_err "dpcheck: cannot write report file 'report.txt': File too large\n"
expect_absent report.txt
# Without write permission on the folder.
mkdir locked && chmod 555 locked
run_unprivileged in.txt locked/report.txt
expect_status 1
expect_out '1   => 2  \n'
expect_err "dpcheck: cannot write report file 'locked/report.txt': Permission denied\n"
expect_absent locked/report.txt
finish
