# A report that cannot be written whole is an error, and no report is left behind.
. "$(dirname "$0")/../lib.sh" "$1"

prep in.txt 'A,B\n\nA->B\n'
mkdir folder
places=(missing/report.txt folder)
[ -n "${DPCHECK_WINE:-}" ] || places+=(/dev/full)
for report in "${places[@]}"; do
  run in.txt "$report"
  expect_status 1
  expect_out '1   => 2  \n'
  case $report in
    missing/*) reason='No such file or directory' ;;
    /dev/full) reason='No space left on device' ;;
    folder) reason='Is a directory' ;;
  esac
  expect_err "dpcheck: cannot write report file '$report': $reason\n"
done
expect_absent missing
finish
