# Every signal that ends a run, but SIGKILL, removes the temporary file first and then ends the
# run as the signal would: while the run reads its input (a FIFO this script holds open) the old
# report is kept, and once the report is in place (the explanation blocked on a full pipe) the new
# one stays whole.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "signals and FIFOs"
ulimit -c 0

# The explanation of many dependencies fills a pipe: the run stays blocked writing it.
awk 'BEGIN { print "A,B\n"; for (i = 0; i < 3000; i++) print "A->B" }' >in.txt
{ cat in.txt; printf '\n'; verdict yes; } >want.txt
mkfifo in.fifo out.fifo
# waits up to 5 s for the condition in "$@" to hold.
await() { for ((i = 0; i < 100; i++)); do "$@" && return 0; sleep 0.05; done; return 1; }
temporary() { [ -n "$(find . -maxdepth 1 -name '.*.dpcheck-*')" ]; }
for sig in QUIT USR1 USR2 ALRM VTALRM PROF TRAP ABRT XCPU TERM INT HUP RTMIN; do
  num=$(kill -l "$sig")
  # While reading.
  prep report.txt 'old report\n'
  exec 3<>in.fifo
  printf 'A,B\n\nA->B\n' >&3
  (trap - INT QUIT; exec "$prog" in.fifo report.txt) >/dev/null 2>err.bin &
  pid=$!
  await temporary || fail "SIG$sig: the run made no temporary file"
  kill -s "$sig" "$pid"
  wait "$pid" 2>/dev/null
  status=$?
  exec 3>&-
  expect_status $((128 + num))
  [ "$(cat report.txt)" = "old report" ] || fail "SIG$sig while reading: the old report was changed"
  expect_no_temporary .
  # Once the report is written: the explanation cannot be written to a pipe nobody reads.
  exec 4<>out.fifo
  (trap - INT QUIT; exec "$prog" --explain in.txt report.txt) >out.fifo 2>err.bin &
  pid=$!
  await cmp -s report.txt want.txt || fail "SIG$sig: no report came"
  sleep 0.1
  kill -s "$sig" "$pid"
  wait "$pid" 2>/dev/null
  status=$?
  exec 4>&-
  expect_status $((128 + num))
  same report.txt want.txt "SIG$sig after the report: the report"
  expect_no_temporary .
done
finish
