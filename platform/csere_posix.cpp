// Replacing the report file whole, on POSIX systems.

#ifndef _WIN32

#include "platform/csere.h"

#include <cerrno>
#include <csignal>
#include <iterator>
#include <vector>

#include "platform/csere_kozos.h"
#include "platform/fajl.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// Symbolic links followed at most from the report's name to the file it names.
constexpr int link_lepesek = 40;
// Bytes of the report's own name kept in the temporary file's name: a name has 255 at most.
constexpr std::size_t ideiglenes_alap = 200;

// The folder part of nev, separator included ("" for a bare name).
std::string konyvtar(const std::string& nev) {
    std::size_t elvalaszto = nev.rfind('/');
    return elvalaszto == std::string::npos ? std::string() : nev.substr(0, elvalaszto + 1);
}

int takaritando_mappa = -1;                  // the folder of the file below, open
std::string takaritando_hely;                // storage of the name below
const char* volatile takaritando = nullptr;  // the temporary file for the signal handler to remove

// Every signal whose default action ends the run, but those that cannot be caught. SIGPIPE and
// SIGXFSZ are ignored instead, so that their failures are write errors.
const int vegzetes[] = {SIGHUP, SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS, SIGFPE,
                        SIGUSR1, SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF,
#ifdef SIGSTKFLT
                        SIGSTKFLT,
#endif
#ifdef SIGPOLL
                        SIGPOLL,
#endif
#ifdef SIGPWR
                        SIGPWR,
#endif
                        SIGSYS};

// A signal that ends the run: removes the temporary file, then ends the run as the signal would,
// with its status and, where it makes one, its core.
extern "C" void jelzesre(int jelzes) {
    const char* nev = takaritando;
    if (nev) unlinkat(takaritando_mappa, nev, 0);
    std::signal(jelzes, SIG_DFL);
    std::raise(jelzes);  // delivered once the handler returns, by the default action: the run ends
}

// Blocks every signal that can be blocked, saving the old mask in regi.
void tilt(sigset_t& regi) {
    sigset_t s;
    sigfillset(&s);
    sigprocmask(SIG_BLOCK, &s, &regi);
}

// Restores the signal mask regi that tilt saved; a signal that came meanwhile is delivered now.
void enged(const sigset_t& regi) { sigprocmask(SIG_SETMASK, &regi, nullptr); }

// Follows the symbolic links from nev into cel, so that the rename replaces the file a link names
// and the link stays a link. Returns false for a link into /proc, such as /dev/stdout: that is
// no path to put a file at.
bool kovet(const std::string& nev, std::string& cel) {
    cel = nev;
    for (int lepes = 0; lepes < link_lepesek; ++lepes) {
        struct stat a;
        if (lstat(cel.c_str(), &a) != 0 || !S_ISLNK(a.st_mode)) return true;
        std::string hova((std::size_t)(a.st_size > 0 ? a.st_size : 4096) + 1, '\0');
        ssize_t n = readlink(cel.c_str(), &hova[0], hova.size());
        if (n <= 0 || (std::size_t)n >= hova.size()) return false;
        hova.resize((std::size_t)n);
        if (hova.rfind("/proc/", 0) == 0) return false;
        cel = hova[0] == '/' ? hova : konyvtar(cel) + hova;
    }
    return true;  // a loop of links: creating the file reports it
}

// Creates the temporary file for the report alap in the open folder mappa, and notes it for the
// signal handler. Returns its descriptor, or -1 with errno set.
int ideiglenes_nyit(csere& c) {
    std::string eleje = "." + c.alap.substr(0, ideiglenes_alap) + ".dpcheck-";
    static const char jelzesek[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    struct timespec pillanat {};
    clock_gettime(CLOCK_REALTIME, &pillanat);
    unsigned long long x = (unsigned long long)pillanat.tv_nsec ^ ((unsigned long long)getpid() << 32) ^ (unsigned long long)pillanat.tv_sec;
    for (int proba = 0; proba < csere_ideiglenes_probak; ++proba) {
        std::string nev = eleje;
        for (int i = 0; i < 6; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            nev += jelzesek[x % (sizeof jelzesek - 1)];
        }
        sigset_t regi;
        tilt(regi);
        int fd = openat(c.mappa, nev.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        int hibakod = errno;
        if (fd >= 0) {
            takaritando_mappa = c.mappa;
            takaritando_hely = nev;
            takaritando = takaritando_hely.c_str();
        }
        enged(regi);
        if (fd >= 0) {
            c.ideiglenes = nev;
            return fd;
        }
        if (hibakod != EEXIST) {
            errno = hibakod;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

// Returns whether the report alap is mounted on its own, as a bind mount of one file is, which a
// rename cannot replace; false where the system does not tell.
bool csatolt(const csere& c) {
#ifdef STATX_MNT_ID
    struct statx f {}, m {};
    return statx(c.mappa, c.alap.c_str(), 0, STATX_MNT_ID, &f) == 0 && statx(c.mappa, "", AT_EMPTY_PATH, STATX_MNT_ID, &m) == 0 &&
           (f.stx_mask & m.stx_mask & STATX_MNT_ID) && f.stx_mnt_id != m.stx_mnt_id;
#else
    (void)c;
    return false;
#endif
}

// Returns whether a rename could not put a new file in place of the report a, in the folder m,
// though the report itself may be written: the folder is sticky and neither it nor the report is
// the user's, the report is a mount point of its own, or it has more links, which would keep the
// old report.
bool nem_cserelheto(const csere& c, const struct stat& a, const struct stat& m) {
    uid_t en = geteuid();
    bool ragados = (m.st_mode & S_ISVTX) && en != 0 && a.st_uid != en && m.st_uid != en;
    return ragados || a.st_dev != m.st_dev || a.st_nlink > 1 || csatolt(c);
}

// Reserves n bytes of room for the file open as fd without changing its size where the system can,
// else by posix_fallocate. Returns 0, or the errno value saying why there is no room. Where the
// file system reserves no room itself, the C library's posix_fallocate writes into each block and
// needs to read it too: on a descriptor open for writing alone it says EBADF, whose true reason is
// that the file system cannot reserve the room.
int foglal(int fd, off_t n) {
#ifdef FALLOC_FL_KEEP_SIZE
    if (fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, n) == 0) return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
#endif
    int hibakod = posix_fallocate(fd, 0, n);
    if (hibakod == EBADF && (fcntl(fd, F_GETFL) & O_ACCMODE) == O_WRONLY) return EOPNOTSUPP;
    return hibakod;
}

// Writes szoveg over the report open as fd, in place: the room is reserved first, so that a full
// disk fails before an old byte changes, and no signal that can be caught ends the run between the
// first byte written and the file cut to its new length. It is not atomic: SIGKILL, the
// out-of-memory killer or an I/O error midway leave the first bytes new and the rest old.
int helyben_ir(int fd, const std::string& szoveg) {
    sigset_t regi;
    tilt(regi);
    int hibakod = foglal(fd, (off_t)szoveg.size());
    for (std::size_t irt = 0; irt < szoveg.size() && !hibakod;) {
        ssize_t n = pwrite(fd, szoveg.data() + irt, szoveg.size() - irt, (off_t)irt);
        if (n > 0) irt += (std::size_t)n;
        else if (n < 0 && errno != EINTR) hibakod = errno;
        else if (n == 0) hibakod = EIO;
    }
    if (!hibakod && ftruncate(fd, (off_t)szoveg.size()) != 0) hibakod = errno;
    enged(regi);
    if (close(fd) != 0 && !hibakod) hibakod = errno;
    return hibakod;
}

}  // namespace

void csere_jelzesek() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<int> jelzesek(std::begin(vegzetes), std::end(vegzetes));
    for (int jelzes = SIGRTMIN; jelzes <= SIGRTMAX; ++jelzes) jelzesek.push_back(jelzes);
    for (int jelzes : jelzesek) {
        struct sigaction regi;
        // A signal ignored by whoever started the run (nohup) stays ignored.
        if (sigaction(jelzes, nullptr, &regi) == 0 && regi.sa_handler == SIG_IGN) continue;
        struct sigaction uj {};
        uj.sa_handler = jelzesre;
        sigemptyset(&uj.sa_mask);
        sigaction(jelzes, &uj, nullptr);
    }
}

namespace {

// Looks at the report nev into a and van, and follows its links into c.cel. Returns 0 to go on,
// -1 when nev is written directly, or the errno value saying why it cannot be written. Another
// run may put its report in place between the two looks, and a report written directly is cut
// while it is written: it looks again then, so that only links that lead elsewhere than stat does
// are written directly.
int megnez(csere& c, const std::string& nev, struct stat& a, bool& van) {
    for (int proba = 0;; ++proba) {
        van = stat(nev.c_str(), &a) == 0;
        // The system's own reason: "missing/" is missing, "file/" is not a folder.
        if (!van && errno != ENOENT) return errno;
        if (!van && !nev.empty() && nev.back() == '/') return ENOENT;
        if (van && S_ISDIR(a.st_mode)) return EISDIR;
        if (van && !S_ISREG(a.st_mode)) return -1;
        if (!kovet(nev, c.cel)) return -1;
        struct stat b;
        if (!van || (stat(c.cel.c_str(), &b) == 0 && b.st_dev == a.st_dev && b.st_ino == a.st_ino)) return 0;
        // The links led somewhere else than stat did: write where stat says, directly.
        if (proba == csere_nezes_probak) return -1;
    }
}

// Opens the report of c to be rewritten in place, as no new file can replace it, so that a report
// that cannot be written is said now. Room for a byte is asked for at once, so that a file that
// takes no rewrite (one of /proc) is said now too. Returns 0 or the errno value saying why.
int helyben_nyit(csere& c) {
    // For reading too where it may, so that posix_fallocate's writing into each block works.
    c.helyben = openat(c.mappa, c.alap.c_str(), O_RDWR | O_CLOEXEC);
    if (c.helyben < 0 && errno == EACCES) c.helyben = openat(c.mappa, c.alap.c_str(), O_WRONLY | O_CLOEXEC);
    int hibakod = c.helyben < 0 ? errno : foglal(c.helyben, 1);
    if (hibakod) csere_elvet(c);
    return hibakod;
}

// Opens the temporary file fd as c's, with the old report a's owner where the user may give it
// (the group for anyone in it, the owner for root), then its permission bits, or those a new file
// would get (van: there is an old report). Returns 0 or the errno value saying why not.
int ideiglenes_ad(csere& c, int fd, const struct stat& a, bool van) {
    if (van) (void)!fchown(fd, geteuid() == 0 ? a.st_uid : (uid_t)-1, a.st_gid);
    mode_t maszk = umask(0);
    umask(maszk);
    fchmod(fd, van ? a.st_mode & 07777 : 0666 & ~maszk);
    c.fajl = fdopen(fd, "w");
    if (c.fajl) return 0;
    int hibakod = errno;
    close(fd);
    csere_elvet(c);
    return hibakod;
}

}  // namespace

int csere_kezd(csere& c, const std::string& nev) {
    c = csere{};
    c.nev = nev;
    struct stat a;
    bool van = false;
    if (int ki = megnez(c, nev, a, van)) return ki < 0 ? 0 : ki;
    std::string mappa = konyvtar(c.cel);
    c.alap = c.cel.substr(mappa.size());
    // The folder is opened once and the files in it named by their own names, so that any path the
    // system takes for the report also takes the temporary file beside it.
    c.mappa = open(mappa.empty() ? "." : mappa.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (c.mappa < 0) {
        int hibakod = errno;
        c.mappa = -1;
        return hibakod;
    }
    struct stat m;
    bool helyben = false;
    if (van) {
        if (faccessat(c.mappa, c.alap.c_str(), W_OK, 0) != 0 || fstat(c.mappa, &m) != 0) {
            int hibakod = errno;
            csere_elvet(c);
            return hibakod;
        }
        helyben = nem_cserelheto(c, a, m);
    }
    int fd = helyben ? -1 : ideiglenes_nyit(c);
    if (fd >= 0) return ideiglenes_ad(c, fd, a, van);
    int hibakod = errno;
    if (!van) {
        csere_elvet(c);
        return hibakod;
    }
    // A folder that takes no new file, or a report a rename cannot replace.
    return helyben_nyit(c);
}

int csere_befejez(csere& c, const std::string& szoveg) {
    if (c.helyben >= 0) {
        int hibakod = helyben_ir(c.helyben, szoveg);
        c.helyben = -1;
        csere_elvet(c);
        return hibakod;
    }
    if (c.ideiglenes.empty()) return csere_kozvetlenul(c.nev, szoveg);
    int hibakod = csere_irj(c.fajl, szoveg);
    c.fajl = nullptr;
    if (hibakod) {
        csere_elvet(c);
        return hibakod;
    }
    sigset_t regi;
    tilt(regi);
    if (renameat(c.mappa, c.ideiglenes.c_str(), c.mappa, c.alap.c_str()) != 0) hibakod = errno;
    else takaritando = nullptr;
    enged(regi);
    if (!hibakod) c.ideiglenes.clear();
    csere_elvet(c);
    return hibakod;
}

void csere_elvet(csere& c) {
    if (c.fajl) std::fclose(c.fajl);
    c.fajl = nullptr;
    if (c.helyben >= 0) close(c.helyben);
    c.helyben = -1;
    sigset_t regi;
    tilt(regi);
    if (!c.ideiglenes.empty()) unlinkat(c.mappa, c.ideiglenes.c_str(), 0);
    takaritando = nullptr;
    enged(regi);
    c.ideiglenes.clear();
    if (c.mappa >= 0) close(c.mappa);
    c.mappa = -1;
}

#endif  // !_WIN32
