# A run whose report is replaced again and again while it starts still puts a whole report of
# its own in place by a rename: it never writes over whichever file it finds there, which a
# reader could see cut. The input is a FIFO this script holds open, so the replacing stops while
# the run reads, and the file the run found can be told apart from the run's own.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "FIFOs and renames while a run starts"
# The replacing swaps two files with renameat2's RENAME_EXCHANGE, by its x86-64 number.
[ "$(uname -m)" = x86_64 ] || { echo "skipped: renameat2 is called by its x86-64 number"; exit 77; }

mkfifo in.fifo
want="A,B\n\nA->B\n\n$(verdict yes)\n"
for ((i = 0; i < ${DPCHECK_REPLACED_TRIALS:-20}; i++)); do
  prep report.txt 'old report\n'
  prep other.txt 'other report\n'
  # Swaps in bursts of 0.1 ms with pauses as long: a run's look falls into a burst often, and a
  # run that looks again finds a pause.
  perl -MTime::HiRes=time -e 'my ($a, $b) = ("other.txt", "report.txt");
    while (1) {
      for (my $end = time + 0.0001; time < $end;) { syscall(316, -100, $a, -100, $b, 2) == 0 or die "renameat2: $!" }
      for (my $end = time + 0.0001; time < $end;) {}
    }' &
  storm=$!
  until grep -q other report.txt 2>/dev/null; do sleep 0.001; done
  exec 3<>in.fifo
  printf 'A,B\n\nA->B\n' >&3
  "$prog" in.fifo report.txt >out.bin 2>err.bin 3>&- &
  pid=$!
  for ((t = 0; t < 100; t++)); do
    [ -z "$(find . -maxdepth 1 -name '.*.dpcheck-*')" ] || break
    sleep 0.01
  done
  kill "$storm"
  wait "$storm" 2>/dev/null
  found=$(stat -c %i report.txt)
  exec 3>&-
  wait "$pid"
  status=$?
  expect_status 0
  expect_report "$want"
  [ "$(stat -c %i report.txt)" != "$found" ] || fail "trial $i: the report was written over the file found there, not put in place whole"
  [ "$failed" = 0 ] || break
done
expect_no_temporary .
finish
