# A replaced report keeps its group where the user may give it: the user nobody, in the group
# users as well, replaces a report of the group users in a folder of its own.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "owners and groups"
if [ "$(id -u)" != 0 ] || ! getent group users >/dev/null; then
  echo "skipped: needs root and the group users"
  exit 77
fi
nobody_prog
prep in.txt 'A,B\n\nA->B\n'
chmod 644 in.txt
mkdir mine
prep mine/report.txt 'old report\n'
chown -R nobody mine
chgrp users mine/report.txt
chmod 640 mine/report.txt
prog_cmd=(setpriv --reuid=65534 --regid=65534 --groups="$(getent group users | cut -d: -f3)" "$nobody_bin")
run in.txt mine/report.txt
expect_status 0
expect_report "A,B\n\nA->B\n\n$(verdict yes)\n" mine/report.txt
[ "$(stat -c %G mine/report.txt)" = users ] || fail "the report's group became $(stat -c %G mine/report.txt)"
[ "$(stat -c %a mine/report.txt)" = 640 ] || fail "the report's mode became $(stat -c %a mine/report.txt)"
expect_no_temporary mine
finish
