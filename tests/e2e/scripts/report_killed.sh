# A run killed while it is still reading its input leaves the old report as it was; a run ended
# by SIGTERM, SIGINT or SIGHUP also removes its temporary file. The input is a FIFO this script
# holds open, so the run is reading for sure when the signal comes.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "signals and FIFOs"

mkfifo in.fifo
for sig in KILL TERM INT HUP; do
  prep report.txt 'old report\n'
  exec 3<>in.fifo
  printf 'A,B\n\nA->B\n' >&3
  # The shell ignores SIGINT for a background job; the run must see each signal as it is sent.
  (trap - INT; exec "$prog" in.fifo report.txt) >out.bin 2>err.bin &
  pid=$!
  for ((i = 0; i < 100; i++)); do
    [ -z "$(find . -maxdepth 1 -name '.*.dpcheck-*')" ] || break
    sleep 0.05
  done
  [ "$i" -lt 100 ] || fail "SIG$sig: the run made no temporary file"
  kill -s "$sig" "$pid"
  wait "$pid"
  status=$?
  exec 3>&-
  case $sig in
    KILL) expect_status 137 ;;
    TERM) expect_status 143 ;;
    INT) expect_status 130 ;;
    HUP) expect_status 129 ;;
  esac
  [ "$(cat report.txt)" = "old report" ] || fail "SIG$sig: the old report was changed"
  # Nothing can clean up after SIGKILL: its temporary file stays, hidden, beside the report.
  if [ "$sig" = KILL ]; then rm -f ./.report.txt.dpcheck-*; else expect_no_temporary .; fi
done
finish
