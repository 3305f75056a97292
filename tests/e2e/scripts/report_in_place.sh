# A report that a rename cannot replace is rewritten in place, and no more lost than a replaced
# one: a folder that takes no new file, a sticky folder that is not the user's, a report mounted
# on its own, a report with two links. The room is reserved first, so a full disk keeps the old
# report; a signal during the rewrite leaves the old report or the whole new one. Needs root, to
# mount and to run as the user nobody.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "mounts, users and links"
if [ "$(id -u)" != 0 ]; then
  echo "skipped: needs root, to mount and to run as the user nobody"
  exit 77
fi
nobody_prog
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
mkdir small
mount -t tmpfs -o size=2m tmpfs small || { echo "skipped: cannot mount a tmpfs here"; exit 77; }
trap 'umount "$work/small" 2>/dev/null; umount "$work/bound.txt" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 small

prep in.txt 'A,B\n\nA->B\n'
want="A,B\n\nA->B\n\n$(verdict yes)\n"
awk 'BEGIN { print "A,B\n"; for (i = 0; i < 60000; i++) print "A->B" }' >big.txt
chmod 644 in.txt big.txt

# A folder that takes no new file: no room for the new report, then room.
dd if=/dev/zero of=small/filler bs=1k count=1800 2>/dev/null
prep small/report.txt 'old report\n'
chown nobody small/report.txt
prog_cmd=("${as_nobody[@]}" "$nobody_bin")
run big.txt small/report.txt
expect_status 1
expect_err "dpcheck: cannot write report file 'small/report.txt': No space left on device\n"
[ "$(cat small/report.txt)" = "old report" ] || fail "a full disk changed the old report"
rm small/filler
run in.txt small/report.txt
expect_status 0
expect_report "$want" small/report.txt
[ "$(stat -c %U small/report.txt)" = nobody ] || fail "the rewritten report changed its owner"
expect_no_temporary small

# A sticky folder, the report root's but open to all.
mkdir -m 1777 sticky
prep sticky/report.txt 'old report\n'
chmod 666 sticky/report.txt
run in.txt sticky/report.txt
expect_status 0
expect_err ""
expect_report "$want" sticky/report.txt
expect_no_temporary sticky
prog_cmd=("$prog")

# A report mounted on its own, as a container's file volume is.
prep target.txt 'old report\n'
prep bound.txt ''
if mount --bind target.txt bound.txt; then
  run in.txt bound.txt
  expect_status 0
  expect_err ""
  expect_report "$want" target.txt
  umount bound.txt
else
  echo "no bind mount here: that case is not checked"
fi

# Two links to one report: both see the new report.
prep one.txt 'old report\n'
ln one.txt two.txt
run in.txt one.txt
expect_status 0
expect_report "$want" two.txt
[ "$(stat -c %h one.txt)" = 2 ] || fail "the report lost its second link"
expect_no_temporary .

# Signals during the rewrite, in a folder that takes no new file: each run is sent SIGTERM as
# soon as the report starts to change.
printf 'A,B\n\n' >huge.txt
awk 'BEGIN { for (i = 0; i < 400000; i++) print "A->B" }' >>huge.txt
chmod 644 huge.txt
"$prog" huge.txt whole.txt >/dev/null
mkdir locked
prep locked/report.txt ''
chown nobody locked/report.txt
for ((trial = 0; trial < 5; trial++)); do
  printf 'old report\n' >locked/report.txt
  "${as_nobody[@]}" "$nobody_bin" huge.txt locked/report.txt >/dev/null &
  pid=$!
  while kill -0 "$pid" 2>/dev/null && [ "$(stat -c %s locked/report.txt)" = 11 ]; do :; done
  kill -s TERM "$pid" 2>/dev/null
  wait "$pid"
  [ "$(cat locked/report.txt)" = "old report" ] || cmp -s locked/report.txt whole.txt ||
    fail "trial $trial: a signal cut the report ($(stat -c %s locked/report.txt) bytes)"
done
finish
