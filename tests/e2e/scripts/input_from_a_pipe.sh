# Input that can be read only once (standard input, a pipe, a process substitution) gives the
# same report as the file itself.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "standard input, pipes and process substitution as the input file"

prep in.txt 'A,B\r\nB,C\n\nA->B\nB->C\nA->C'
# same_as_the_file: the run just made echoed and reported as a run on the file itself does.
same_as_the_file() {
  status=$?
  expect_status 0
  expect_out '1   => 2  \n2   => 3  \n1   => 3  \n'
  expect_report "A,B\nB,C\n\nA->B\nB->C\nA->C\n\n$(verdict yes)\n"
  rm -f report.txt
}
"$prog" /dev/stdin report.txt <in.txt >out.bin 2>err.bin
same_as_the_file
cat in.txt | "$prog" /dev/stdin report.txt >out.bin 2>err.bin
same_as_the_file
"$prog" <(cat in.txt) report.txt >out.bin 2>err.bin
same_as_the_file
# A report that names the input through /dev/stdin is refused all the same.
cp in.txt original.txt
"$prog" /dev/stdin in.txt <in.txt >out.bin 2>err.bin
status=$?
expect_status 1
expect_err "dpcheck: report would overwrite the input file: 'in.txt' is '/dev/stdin'\n"
cmp -s in.txt original.txt || fail "in.txt changed through /dev/stdin"
finish
