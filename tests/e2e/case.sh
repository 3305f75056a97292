# One end-to-end case folder: runs the program in a scratch folder and compares its output.
# The folder holds: in (input bytes, copied to in.txt), and optionally args (the command line,
# default "in.txt report.txt"), stdin, and the expected stdout, stderr, status (default 0) and
# report (the report.txt bytes; without it no report file may be left). A missing
# stdout or stderr means empty.
case_dir=$2
. "$(dirname "$0")/lib.sh" "$1"

[ -f "$case_dir/in" ] && cp "$case_dir/in" in.txt
[ -f "$case_dir/stdin" ] && cp "$case_dir/stdin" stdin.txt
args="in.txt report.txt"
[ -f "$case_dir/args" ] && args=$(cat "$case_dir/args")
# shellcheck disable=SC2086
run $args

want_status=0
[ -f "$case_dir/status" ] && want_status=$(cat "$case_dir/status")
expect_status "$want_status"
: >empty.bin
if [ -f "$case_dir/stdout" ]; then same out.bin "$case_dir/stdout" "standard output"; else same out.bin empty.bin "standard output"; fi
if [ -f "$case_dir/stderr" ]; then same err.bin "$case_dir/stderr" "standard error"; else same err.bin empty.bin "standard error"; fi
if [ -f "$case_dir/report" ]; then
  report_want "$case_dir/report" want.bin
  if [ -f report.txt ]; then same report.txt want.bin "report"; else fail "no report file"; fi
else
  expect_absent report.txt
fi
[ ! -f "$case_dir/in" ] || cmp -s in.txt "$case_dir/in" || fail "the input file was changed"
finish
