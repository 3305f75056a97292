# On a terminal, the input ends at the first end of file (Ctrl-D), not at a second one.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "a terminal made by script(1)"
command -v script >/dev/null || { echo "skipped: script(1) is not installed"; exit 77; }

mkfifo keys
# script(1) gives the run a terminal and types what this script writes into keys; the writer
# stays open, so only the typed Ctrl-D (004) can end the input.
timeout 10 script -qec "'$prog' /dev/stdin report.txt" /dev/null <keys >out.bin 2>err.bin &
pid=$!
exec 4>keys
printf 'A,B\n\nA->B\n\004' >&4
wait "$pid"
status=$?
exec 4>&-
[ "$status" != 124 ] || fail "the run still waited for input after the end of file"
expect_status 0
expect_report "A,B\n\nA->B\n\n$(verdict yes)\n"
finish
