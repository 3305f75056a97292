# A report rewritten in place on a file system that reserves no room itself (ext2, some network
# file systems): the C library's posix_fallocate then writes into each block, which needs the report
# open for reading too. A library loaded first stands for such a file system: fallocate says
# EOPNOTSUPP, and posix_fallocate fails with EBADF on a descriptor open for writing alone, as
# glibc's does. The report is opened for reading and writing and rewritten; a report the user may
# only write is refused before the input is read, with the true reason.
. "$(dirname "$0")/../lib.sh" "$1"
posix_only "a library loaded first"
command -v cc >/dev/null || { echo "skipped: no C compiler to build the stand-in library"; exit 77; }
cat >shim.c <<'EOF'
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
int fallocate(int fd, int mode, off_t offset, off_t len) { (void)fd; (void)mode; (void)offset; (void)len; errno = EOPNOTSUPP; return -1; }
int fallocate64(int fd, int mode, off_t offset, off_t len) { return fallocate(fd, mode, offset, len); }
int posix_fallocate(int fd, off_t offset, off_t len) { (void)offset; (void)len; return (fcntl(fd, F_GETFL) & O_ACCMODE) == O_WRONLY ? EBADF : 0; }
int posix_fallocate64(int fd, off_t offset, off_t len) { return posix_fallocate(fd, offset, len); }
EOF
cc -shared -fPIC -o shim.so shim.c || { echo "skipped: the stand-in library does not build"; exit 77; }
chmod 755 shim.so
export LD_PRELOAD=$work/shim.so
# Under AddressSanitizer, its runtime need not come first.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

prep in.txt 'A,B\n\nA->B\n'
chmod 644 in.txt
# Two links: a rename would keep the old report at the other, so the report is rewritten in place.
prep report.txt 'old report\n'
ln report.txt other.txt
run in.txt report.txt
expect_status 0
expect_err ''
expect_report "A,B\n\nA->B\n\n$(verdict yes)\n"
cmp -s report.txt other.txt || fail "the other link does not see the new report"

# A report the user may write but not read: no room can be reserved, and that is the reason given.
prep wo.txt 'old report\n'
ln wo.txt wo-link.txt
[ "$(id -u)" != 0 ] || chown nobody wo.txt
chmod 200 wo.txt
run_unprivileged in.txt wo.txt
expect_status 1
expect_err "dpcheck: cannot write report file 'wo.txt': Operation not supported\n"
chmod 600 wo.txt
[ "$(cat wo.txt)" = "old report" ] || fail "the refused report was changed"
finish
