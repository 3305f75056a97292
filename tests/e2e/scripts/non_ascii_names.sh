# File names with non-ASCII characters work on the command line, in messages and for the report.
. "$(dirname "$0")/../lib.sh" "$1"

prep 'bemenet_áéő.txt' 'A,B\n\nA->B\n'
run 'bemenet_áéő.txt' 'jelentés_űö.txt'
expect_status 0
expect_out '1   => 2  \n'
[ -f 'jelentés_űö.txt' ] || fail "no report named jelentés_űö.txt"
mv 'jelentés_űö.txt' report.txt 2>/dev/null
expect_report "A,B\n\nA->B\n\n$(verdict yes)\n"
run 'hiányzó_ő.txt' report.txt
expect_status 1
expect_err "dpcheck: cannot read input file 'hiányzó_ő.txt': No such file or directory\n"
run 'bemenet_áéő.txt' './bemenet_áéő.txt'
expect_status 1
expect_err "dpcheck: report would overwrite the input file: './bemenet_áéő.txt' is 'bemenet_áéő.txt'\n"
finish
