# A report path as long as the system takes (4,090 bytes, PATH_MAX being 4,096) takes a report
# too: the temporary file is named within the report's folder, not by a path 16 bytes longer.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "POSIX path lengths"

prep in.txt 'A,B\n\nA->B\n'
want="A,B\n\nA->B\n\n$(verdict yes)\n"
letters() { printf "$1%.0s" $(seq "$2"); }
name=$(letters r 200)
dir=.
while [ $(( ${#dir} + 201 + 201 + 1 )) -lt 4090 ]; do dir=$dir/$(letters d 200); done
dir=$dir/$(letters e $(( 4090 - ${#dir} - 202 )))
mkdir -p "$dir"
report=$dir/$name
[ ${#report} = 4090 ] || fail "the path is ${#report} bytes, not 4090"
: >"$report" || fail "the system takes no such path"
run in.txt "$report"
expect_status 0
expect_err ""
expect_report "$want" "$report"
expect_no_temporary "$dir"
finish
