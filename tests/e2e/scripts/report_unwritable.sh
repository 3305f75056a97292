# A report that cannot be written whole is an error, and no report is left behind. A name that
# cannot take a report is found before anything is echoed; a device fails only when written.
. "$(dirname "$0")/../lib.sh" "$1"

prep in.txt 'A,B\n\nA->B\n'
mkdir folder
places=(missing/report.txt folder folder/ '')
[ -n "${DPCHECK_WINE:-}" ] || places+=(/dev/full)
for report in "${places[@]}"; do
  run in.txt "$report"
  expect_status 1
  echo=''
  case $report in
    missing/*) reason='No such file or directory' ;;
    /dev/full) reason='No space left on device' echo='1   => 2  \n' ;;
    folder*) reason='Is a directory' ;;
    '') reason='no file name given' ;;
  esac
  expect_out "$echo"
  expect_err "dpcheck: cannot write report file '$report': $reason\n"
done
expect_absent missing
finish
