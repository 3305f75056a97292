# An input file without read permission is refused with the reason (as root every file is
# readable, so there is nothing to check).
. "$(dirname "$0")/../lib.sh" "$1"

[ "$(id -u)" != 0 ] || finish
prep in.txt 'A,B\n\nA->B\n'
chmod 000 in.txt
run in.txt report.txt
expect_status 1
expect_out ''
expect_err "dpcheck: cannot read input file 'in.txt': Permission denied\n"
expect_absent report.txt
finish
