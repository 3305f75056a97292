# An input file without read permission is refused with the reason, and no report is made.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "file permissions"

prep in.txt 'A,B\n\nA->B\n'
chmod 000 in.txt
run_unprivileged in.txt report.txt
expect_status 1
expect_out ''
expect_err "dpcheck: cannot read input file 'in.txt': Permission denied\n"
expect_absent report.txt
finish
