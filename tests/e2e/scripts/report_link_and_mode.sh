# The new report replaces the file a symbolic link names, and the link stays a link; a replaced
# report keeps its permission bits, and a new one gets those of the umask.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "symbolic links and permission bits"

prep in.txt 'A,B\n\nA->B\n'
want="A,B\n\nA->B\n\n$(verdict yes)\n"
mkdir real
prep real/target.txt 'old report\n'
ln -s real/target.txt link.txt
ln -s real/new.txt dangling.txt
ln -s link.txt link2.txt
for report in link.txt dangling.txt link2.txt; do
  run in.txt "$report"
  expect_status 0
  [ -L "$report" ] || fail "$report is no longer a symbolic link"
done
expect_report "$want" real/target.txt
expect_report "$want" real/new.txt
expect_no_temporary .
expect_no_temporary real

prep report.txt 'old report\n'
chmod 640 report.txt
run in.txt report.txt
expect_status 0
expect_report "$want"
[ "$(stat -c %a report.txt)" = 640 ] || fail "mode $(stat -c %a report.txt), expected 640"
(umask 027; exec "$prog" in.txt fresh.txt) >out.bin 2>err.bin
expect_report "$want" fresh.txt
[ "$(stat -c %a fresh.txt)" = 640 ] || fail "new report's mode $(stat -c %a fresh.txt), expected 640"
finish
