# A report that does not fit on its file system: an error, the old report as it was, and no
# temporary file left. Needs a small file system of its own, which root can mount.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "mounting a file system"
mkdir small
if [ "$(id -u)" != 0 ] || ! mount -t tmpfs -o size=64k tmpfs small 2>/dev/null; then
  echo "skipped: cannot mount a small tmpfs here (needs root)"
  exit 77
fi
trap 'umount "$work/small"; rm -rf "$work"' EXIT

awk 'BEGIN { print "A,B\n"; for (i = 0; i < 20000; i++) print "A->B" }' >in.txt
prep small/report.txt 'old report\n'
run in.txt small/report.txt
expect_status 1
expect_err "dpcheck: cannot write report file 'small/report.txt': No space left on device\n"
[ "$(cat small/report.txt)" = "old report" ] || fail "the old report was changed"
expect_no_temporary small
finish
