# A name in a message reaches the console as text: a newline, an escape sequence, a control or a
# byte that is no UTF-8 is shown as \xHH, so that it cannot break the line or colour the terminal.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "Windows gives other reasons for names with controls"

name=$(printf 'no\nsuch\033[31mRED\342\200\256txt')
run "$name" report.txt
expect_status 1
expect_err "dpcheck: cannot read input file 'no\\\\x0Asuch\\\\x1B[31mRED\\\\xE2\\\\x80\\\\xAEtxt': No such file or directory\n"
prep in.txt 'A,B\n\nA->B\n'
run in.txt "$(printf 'bad\377name/')"
expect_status 1
expect_err "dpcheck: cannot write report file 'bad\\\\xFFname/': No such file or directory\n"
finish
