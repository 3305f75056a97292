// Replacing the report file whole, for POSIX and for Windows.

#include "platform/csere.h"

#include <cerrno>
#include <csignal>
#include <iterator>
#include <vector>

#include "platform/fajl.h"

namespace {

// Tries at creating a temporary file under a name not taken yet.
constexpr int ideiglenes_probak = 100;
// How often the report is looked at again while other runs keep putting theirs in its place.
constexpr int nezes_probak = 1000;

// Writes szoveg to fajl and closes it. Returns 0, or the errno value of the first failing step.
int irj(std::FILE* fajl, const std::string& szoveg) {
    int hibakod = 0;
    if (std::fwrite(szoveg.data(), 1, szoveg.size(), fajl) != szoveg.size()) hibakod = fajl_hibakod();
    if (std::fflush(fajl) != 0 && !hibakod) hibakod = fajl_hibakod();
    if (std::fclose(fajl) != 0 && !hibakod) hibakod = fajl_hibakod();
    return hibakod;
}

// Writes szoveg straight to the file named nev. A plain file that ends up cut short is removed;
// a device is left alone.
int kozvetlenul(const std::string& nev, const std::string& szoveg) {
    std::FILE* fajl = fajl_nyit(nev, "w");
    if (!fajl) return errno;
    int hibakod = irj(fajl, szoveg);
    if (hibakod && fajl_sima(nev)) fajl_eltavolit(nev);
    return hibakod;
}

}  // namespace

#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::wstring takaritando;  // the temporary file for the console handler to remove; empty when none
CRITICAL_SECTION orseg;    // guards takaritando between the run and the console handler

// Ctrl-C and the like: removes the temporary file, then lets the run end.
BOOL WINAPI konzol_jelzes(DWORD) {
    EnterCriticalSection(&orseg);
    if (!takaritando.empty()) DeleteFileW(takaritando.c_str());
    LeaveCriticalSection(&orseg);
    return FALSE;  // then the default handler ends the run
}

// Makes nev the temporary file for the console handler to remove; empty: none.
void nyilvantart(const std::wstring& nev) {
    EnterCriticalSection(&orseg);
    takaritando = nev;
    LeaveCriticalSection(&orseg);
}

// Returns the errno value nearest to the Windows error kod.
int errno_kod(DWORD kod) {
    switch (kod) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return EACCES;
        case ERROR_INVALID_NAME: return EINVAL;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        default: return EIO;
    }
}

}  // namespace

void csere_jelzesek() {
    InitializeCriticalSection(&orseg);
    SetConsoleCtrlHandler(konzol_jelzes, TRUE);
}

namespace {

// Returns w in UTF-8.
std::string utf8(const std::wstring& w) {
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), (int)w.size(), nullptr, 0, nullptr, nullptr);
    std::string ki((std::size_t)(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, w.data(), (int)w.size(), ki.data(), n, nullptr, nullptr);
    return ki;
}

}  // namespace

int csere_kezd(csere& c, const std::string& nev) {
    c = csere{};
    c.nev = nev;
    bool eszkoz;
    if (!nev.empty() && (nev.back() == '/' || nev.back() == '\\')) {
        // The system's own reason: "missing/" is missing, "file/" is not a folder.
        std::string ele = nev;
        while (ele.size() > 1 && (ele.back() == '/' || ele.back() == '\\')) ele.pop_back();
        DWORD j = GetFileAttributesW(fajl_teljes(ele, eszkoz).c_str());
        if (j == INVALID_FILE_ATTRIBUTES) return ENOENT;
        return (j & FILE_ATTRIBUTE_DIRECTORY) ? EISDIR : ENOTDIR;
    }
    std::wstring w = fajl_teljes(nev, eszkoz);
    // NUL takes the report as /dev/null does; no other device is a report.
    if (eszkoz) return fajl_nul(nev) ? 0 : FAJL_NEM_FAJL;
    DWORD jellemzok = GetFileAttributesW(w.c_str());
    bool van = jellemzok != INVALID_FILE_ATTRIBUTES;
    if (!van && GetLastError() != ERROR_FILE_NOT_FOUND) return errno_kod(GetLastError());
    if (van && (jellemzok & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
    if (van && (jellemzok & FILE_ATTRIBUTE_READONLY)) return EACCES;
    c.cel = utf8(w);
    std::size_t jel = w.find_last_of(L'\\');
    std::wstring mappa = w.substr(0, jel + 1), alap = w.substr(jel + 1);
    // Cut on a code point: a high surrogate without its low half is no name.
    if (alap.size() > 200) alap.resize(alap[199] >= 0xD800 && alap[199] <= 0xDBFF ? 199 : 200);
    for (unsigned n = 0;; ++n) {
        std::wstring tw = mappa + L"." + alap + L".dpcheck-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                          std::to_wstring(n);
        std::string t = utf8(tw);
        // Shared for deletion, so that the console handler can remove it while it is open.
        HANDLE h = CreateFileW(tw.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            DWORD kod = GetLastError();
            if ((kod == ERROR_FILE_EXISTS || kod == ERROR_ALREADY_EXISTS) && n < (unsigned)ideiglenes_probak) continue;
            // A folder that takes no new file, with a report that can be written: write it in place.
            if (van && kod == ERROR_ACCESS_DENIED) return 0;
            return errno_kod(kod);
        }
        int fd = _open_osfhandle((intptr_t)h, _O_WRONLY | _O_TEXT);
        c.fajl = fd < 0 ? nullptr : _fdopen(fd, "w");
        if (!c.fajl) {
            if (fd < 0) CloseHandle(h);
            else _close(fd);
            DeleteFileW(tw.c_str());
            return EIO;
        }
        c.ideiglenes = t;
        nyilvantart(tw);
        return 0;
    }
}

int csere_befejez(csere& c, const std::string& szoveg) {
    if (c.ideiglenes.empty()) return kozvetlenul(c.nev, szoveg);
    int hibakod = irj(c.fajl, szoveg);
    c.fajl = nullptr;
    if (!hibakod && !MoveFileExW(fajl_szeles(c.ideiglenes).c_str(), fajl_szeles(c.cel).c_str(), MOVEFILE_REPLACE_EXISTING))
        hibakod = errno_kod(GetLastError());
    if (hibakod) {
        csere_elvet(c);
        return hibakod;
    }
    nyilvantart(std::wstring());
    c.ideiglenes.clear();
    return 0;
}

void csere_elvet(csere& c) {
    if (c.fajl) std::fclose(c.fajl);
    c.fajl = nullptr;
    if (!c.ideiglenes.empty()) DeleteFileW(fajl_szeles(c.ideiglenes).c_str());
    c.ideiglenes.clear();
    nyilvantart(std::wstring());
}

#else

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
    std::size_t jel = nev.rfind('/');
    return jel == std::string::npos ? std::string() : nev.substr(0, jel + 1);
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
extern "C" void jelzesre(int jel) {
    const char* nev = takaritando;
    if (nev) unlinkat(takaritando_mappa, nev, 0);
    std::signal(jel, SIG_DFL);
    std::raise(jel);  // delivered once the handler returns, by the default action: the run ends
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
    static const char jelek[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    struct timespec pillanat {};
    clock_gettime(CLOCK_REALTIME, &pillanat);
    unsigned long long x = (unsigned long long)pillanat.tv_nsec ^ ((unsigned long long)getpid() << 32) ^ (unsigned long long)pillanat.tv_sec;
    for (int proba = 0; proba < ideiglenes_probak; ++proba) {
        std::string nev = eleje;
        for (int i = 0; i < 6; ++i) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            nev += jelek[x % (sizeof jelek - 1)];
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
    std::vector<int> jelek(std::begin(vegzetes), std::end(vegzetes));
    for (int jel = SIGRTMIN; jel <= SIGRTMAX; ++jel) jelek.push_back(jel);
    for (int jel : jelek) {
        struct sigaction regi;
        // A signal ignored by whoever started the run (nohup) stays ignored.
        if (sigaction(jel, nullptr, &regi) == 0 && regi.sa_handler == SIG_IGN) continue;
        struct sigaction uj {};
        uj.sa_handler = jelzesre;
        sigemptyset(&uj.sa_mask);
        sigaction(jel, &uj, nullptr);
    }
}

int csere_kezd(csere& c, const std::string& nev) {
    c = csere{};
    c.nev = nev;
    struct stat a;
    bool van = false;
    // Another run may put its report in place between the two looks below, and a report written
    // directly is cut while it is written: look again then, so that only links that lead
    // elsewhere than stat does are written directly.
    for (int proba = 0;; ++proba) {
        van = stat(nev.c_str(), &a) == 0;
        // The system's own reason: "missing/" is missing, "file/" is not a folder.
        if (!van && errno != ENOENT) return errno;
        if (!van && !nev.empty() && nev.back() == '/') return ENOENT;
        if (van && S_ISDIR(a.st_mode)) return EISDIR;
        if (van && !S_ISREG(a.st_mode)) return 0;
        if (!kovet(nev, c.cel)) return 0;
        struct stat b;
        if (!van || (stat(c.cel.c_str(), &b) == 0 && b.st_dev == a.st_dev && b.st_ino == a.st_ino)) break;
        // The links led somewhere else than stat did: write where stat says, directly.
        if (proba == nezes_probak) return 0;
    }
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
    if (fd < 0) {
        int hibakod = errno;
        if (!van) {
            csere_elvet(c);
            return hibakod;
        }
        // A folder that takes no new file, or a report a rename cannot replace: the report is
        // rewritten in place, opened now so that a report that cannot be written is said now.
        // Room for a byte is asked for at once, so that a file that takes no rewrite (one of /proc)
        // is said now too.
        // For reading too where it may, so that posix_fallocate's writing into each block works.
        c.helyben = openat(c.mappa, c.alap.c_str(), O_RDWR | O_CLOEXEC);
        if (c.helyben < 0 && errno == EACCES) c.helyben = openat(c.mappa, c.alap.c_str(), O_WRONLY | O_CLOEXEC);
        hibakod = c.helyben < 0 ? errno : foglal(c.helyben, 1);
        if (hibakod) {
            csere_elvet(c);
            return hibakod;
        }
        return 0;
    }
    // The new report gets the old one's owner where the user may give it (the group for anyone in
    // it, the owner for root), then its permission bits, or those a new file would get.
    if (van) (void)!fchown(fd, geteuid() == 0 ? a.st_uid : (uid_t)-1, a.st_gid);
    mode_t maszk = umask(0);
    umask(maszk);
    fchmod(fd, van ? a.st_mode & 07777 : 0666 & ~maszk);
    c.fajl = fdopen(fd, "w");
    if (!c.fajl) {
        int hibakod = errno;
        close(fd);
        csere_elvet(c);
        return hibakod;
    }
    return 0;
}

int csere_befejez(csere& c, const std::string& szoveg) {
    if (c.helyben >= 0) {
        int hibakod = helyben_ir(c.helyben, szoveg);
        c.helyben = -1;
        csere_elvet(c);
        return hibakod;
    }
    if (c.ideiglenes.empty()) return kozvetlenul(c.nev, szoveg);
    int hibakod = irj(c.fajl, szoveg);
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

#endif
