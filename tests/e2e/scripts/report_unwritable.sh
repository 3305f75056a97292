# A report that cannot be written whole is an error, and no report is left behind. A name that
# cannot take a report is found before anything is echoed, with the system's own reason; a device
# fails only when written.
. "$(dirname "$0")/../lib.sh" "$1"

prep in.txt 'A,B\n\nA->B\n'
mkdir folder
places=(missing/report.txt missing/ in.txt/ folder folder/ '')
[ -n "${DPCHECK_WINE:-}" ] || places+=(/dev/full /proc/version)
for report in "${places[@]}"; do
  run in.txt "$report"
  expect_status 1
  echo=''
  case $report in
    missing/*) reason='No such file or directory' ;;
    in.txt/) reason='Not a directory' ;;
    /dev/full) reason='No space left on device' echo='1   => 2  \n' ;;
    # A file of the system's that takes no report: root may open it, but it takes no rewrite.
    /proc/version) [ "$(id -u)" = 0 ] && reason='Illegal seek' || reason='Permission denied' ;;
    folder*) reason='Is a directory' ;;
    '') reason='no file name given' ;;
  esac
  expect_out "$echo"
  expect_err "dpcheck: cannot write report file '$report': $reason\n"
done
expect_absent missing
finish
