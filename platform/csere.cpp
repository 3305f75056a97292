// Replacing the report file whole, for POSIX and for Windows.

#include "platform/csere.h"

#include <cerrno>
#include <csignal>

#include "platform/fajl.h"

namespace {

// Writes szoveg to fajl and closes it. Returns 0, or the errno value of the first failing step.
int irj(std::FILE* fajl, const std::string& szoveg) {
    int hiba = 0;
    if (std::fwrite(szoveg.data(), 1, szoveg.size(), fajl) != szoveg.size()) hiba = errno ? errno : EIO;
    if (std::fflush(fajl) != 0 && !hiba) hiba = errno ? errno : EIO;
    if (std::fclose(fajl) != 0 && !hiba) hiba = errno ? errno : EIO;
    return hiba;
}

// Writes szoveg straight to the file named nev. A plain file that ends up cut short is removed;
// a device is left alone.
int kozvetlenul(const std::string& nev, const std::string& szoveg) {
    std::FILE* fajl = fajl_nyit(nev, "w");
    if (!fajl) return errno;
    int hiba = irj(fajl, szoveg);
    if (hiba && fajl_sima(nev)) fajl_eltavolit(nev);
    return hiba;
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
int hibakod(DWORD kod) {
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
    if (!nev.empty() && (nev.back() == '/' || nev.back() == '\\')) return EISDIR;
    bool eszkoz;
    std::wstring w = fajl_teljes(nev, eszkoz);
    // NUL takes the report as /dev/null does; no other device is a report.
    if (eszkoz) return fajl_nul(nev) ? 0 : FAJL_NEM_FAJL;
    DWORD jegyek = GetFileAttributesW(w.c_str());
    bool van = jegyek != INVALID_FILE_ATTRIBUTES;
    if (!van && GetLastError() != ERROR_FILE_NOT_FOUND) return hibakod(GetLastError());
    if (van && (jegyek & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
    if (van && (jegyek & FILE_ATTRIBUTE_READONLY)) return EACCES;
    c.cel = utf8(w);
    std::size_t jel = w.find_last_of(L'\\');
    std::wstring mappa = w.substr(0, jel + 1), alap = w.substr(jel + 1);
    if (alap.size() > 200) alap.resize(200);
    for (unsigned n = 0;; ++n) {
        std::wstring tw = mappa + L"." + alap + L".dpcheck-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                          std::to_wstring(n);
        std::string t = utf8(tw);
        // Shared for deletion, so that the console handler can remove it while it is open.
        HANDLE h = CreateFileW(tw.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            DWORD kod = GetLastError();
            if ((kod == ERROR_FILE_EXISTS || kod == ERROR_ALREADY_EXISTS) && n < 1000) continue;
            // A folder that takes no new file, with a report that can be written: write it in place.
            if (van && kod == ERROR_ACCESS_DENIED) return 0;
            return hibakod(kod);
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
    int hiba = irj(c.fajl, szoveg);
    c.fajl = nullptr;
    if (!hiba && !MoveFileExW(fajl_szeles(c.ideiglenes).c_str(), fajl_szeles(c.cel).c_str(), MOVEFILE_REPLACE_EXISTING))
        hiba = hibakod(GetLastError());
    if (hiba) {
        csere_elvet(c);
        return hiba;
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

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder part of nev, separator included ("" for a bare name).
std::string konyvtar(const std::string& nev) {
    std::size_t jel = nev.rfind('/');
    return jel == std::string::npos ? std::string() : nev.substr(0, jel + 1);
}

// The temporary file's name beside cel: hidden, and named for the report it will replace.
std::string ideiglenes_nev(const std::string& cel, const std::string& vege) {
    std::string alap = cel.substr(konyvtar(cel).size());
    // Room for the suffix within a file name's 255 bytes.
    if (alap.size() > 200) alap.resize(200);
    return konyvtar(cel) + "." + alap + ".dpcheck-" + vege;
}

std::string takaritando_hely;                // storage of the name below
const char* volatile takaritando = nullptr;  // the temporary file for the signal handler to remove

// SIGINT, SIGTERM, SIGHUP: removes the temporary file, then ends the run as the signal would.
extern "C" void jelzesre(int jel) {
    const char* nev = takaritando;
    if (nev) unlink(nev);
    std::signal(jel, SIG_DFL);
    std::raise(jel);  // delivered once the handler returns, by the default action: the run ends
}

// Blocks the signals whose handler removes the temporary file, saving the old mask in regi.
void tilt(sigset_t& regi) {
    sigset_t s;
    sigemptyset(&s);
    for (int jel : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&s, jel);
    sigprocmask(SIG_BLOCK, &s, &regi);
}

// Restores the signal mask regi that tilt saved.
void enged(const sigset_t& regi) { sigprocmask(SIG_SETMASK, &regi, nullptr); }

// Follows the symbolic links from nev into cel, so that the rename replaces the file a link names
// and the link stays a link. Returns false for a link into /proc, such as /dev/stdout: that is
// no path to put a file at.
bool kovet(const std::string& nev, std::string& cel) {
    cel = nev;
    for (int lepes = 0; lepes < 40; ++lepes) {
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

}  // namespace

void csere_jelzesek() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    for (int jel : {SIGINT, SIGTERM, SIGHUP}) {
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
    if (!nev.empty() && nev.back() == '/') return EISDIR;
    struct stat a;
    bool van = stat(nev.c_str(), &a) == 0;
    if (!van && errno != ENOENT) return errno;
    if (van && S_ISDIR(a.st_mode)) return EISDIR;
    if (van && !S_ISREG(a.st_mode)) return 0;
    if (!kovet(nev, c.cel)) return 0;
    if (van) {
        struct stat b;
        // The links led somewhere else than stat did: write where stat says, directly.
        if (stat(c.cel.c_str(), &b) != 0 || b.st_dev != a.st_dev || b.st_ino != a.st_ino) return 0;
        if (access(c.cel.c_str(), W_OK) != 0) return errno;
    }
    std::string minta = ideiglenes_nev(c.cel, "XXXXXX");
    sigset_t regi;
    tilt(regi);
    int fd = mkstemp(&minta[0]);
    int hiba = errno;
    if (fd >= 0) {
        takaritando_hely = minta;
        takaritando = takaritando_hely.c_str();
    }
    enged(regi);
    if (fd < 0) {
        // A folder that takes no new file, with a report that can be written: write it in place.
        if (van && (hiba == EACCES || hiba == EPERM)) return 0;
        return hiba;
    }
    c.ideiglenes = minta;
    // The new report gets the old one's permission bits and owner, or those a new file would get.
    mode_t maszk = umask(0);
    umask(maszk);
    fchmod(fd, van ? a.st_mode & 07777 : 0666 & ~maszk);
    // Not every file system keeps owners; the report is complete without one.
    if (van && geteuid() == 0) (void)!fchown(fd, a.st_uid, a.st_gid);
    c.fajl = fdopen(fd, "w");
    if (!c.fajl) {
        hiba = errno;
        close(fd);
        csere_elvet(c);
        return hiba;
    }
    return 0;
}

int csere_befejez(csere& c, const std::string& szoveg) {
    if (c.ideiglenes.empty()) return kozvetlenul(c.nev, szoveg);
    int hiba = irj(c.fajl, szoveg);
    c.fajl = nullptr;
    if (hiba) {
        csere_elvet(c);
        return hiba;
    }
    sigset_t regi;
    tilt(regi);
    if (std::rename(c.ideiglenes.c_str(), c.cel.c_str()) != 0) hiba = errno;
    else takaritando = nullptr;
    enged(regi);
    if (hiba) {
        csere_elvet(c);
        return hiba;
    }
    c.ideiglenes.clear();
    return 0;
}

void csere_elvet(csere& c) {
    if (c.fajl) std::fclose(c.fajl);
    c.fajl = nullptr;
    sigset_t regi;
    tilt(regi);
    if (!c.ideiglenes.empty()) unlink(c.ideiglenes.c_str());
    takaritando = nullptr;
    enged(regi);
    c.ideiglenes.clear();
}

#endif
