# An echo that cannot be written (standard output closed, full, or a pipe whose reader quit) is
# a failure: the run stops echoing, still writes the whole report, then says so and exits 1.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "/dev/full, closed descriptors and broken pipes"

# More echo than a pipe holds, so that a reader quitting after one line breaks the pipe for sure.
awk 'BEGIN { print "A,B\n"; for (i = 0; i < 20000; i++) print "A->B" }' >in.txt
cp in.txt want.lf && printf '\n%s\n' "$(verdict yes)" >>want.lf
report_want want.lf want_report.bin
check() {
  expect_status 1
  expect_err "dpcheck: cannot write to standard output: $1\n"
  same report.txt want_report.bin "report after '$1'"
  rm -f report.txt
}
"$prog" in.txt report.txt 2>err.bin | head -1 >/dev/null
status=${PIPESTATUS[0]}
check 'Broken pipe'
"$prog" in.txt report.txt >/dev/full 2>err.bin
status=$?
check 'No space left on device'
"$prog" in.txt report.txt >&- 2>err.bin
status=$?
check 'Bad file descriptor'

# The help text is checked too.
"$prog" --help >/dev/full 2>err.bin
status=$?
expect_status 1
expect_err 'dpcheck: cannot write to standard output: No space left on device\n'
finish
