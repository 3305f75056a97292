# An existing report file is replaced whole, not appended to.
. "$(dirname "$0")/../lib.sh" "$1"

prep in.txt 'A,B\n\nA->B\n'
prep report.txt 'an older, much longer report\nwith a second line\nand a third\n'
run in.txt report.txt
expect_status 0
expect_out '1   => 2  \n'
expect_no_temporary .
expect_report "A,B\n\nA->B\n\n$(verdict yes)\n"
finish
