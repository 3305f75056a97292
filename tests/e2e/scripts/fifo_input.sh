# A FIFO as the input file is read as it is written.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "a FIFO as the input file"

prep in.txt 'A,B\nB,C\n\nA->B\nB->C\nA->C\n'
mkfifo fifo
cat in.txt >fifo &
run fifo report.txt
wait
expect_status 0
expect_report "A,B\nB,C\n\nA->B\nB->C\nA->C\n\n$(verdict yes)\n"
expect_out '1   => 2  \n2   => 3  \n1   => 3  \n'
finish
