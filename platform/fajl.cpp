// The platform's file system, for POSIX and for Windows.

#include "platform/fajl.h"

#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include <windows.h>

std::wstring fajl_szeles(const std::string& nev) {
    for (UINT lap : {(UINT)CP_UTF8, (UINT)CP_ACP}) {
        DWORD jelzo = lap == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
        int n = MultiByteToWideChar(lap, jelzo, nev.data(), (int)nev.size(), nullptr, 0);
        if (n <= 0 && !nev.empty()) continue;
        std::wstring szeles((std::size_t)n, L'\0');
        MultiByteToWideChar(lap, jelzo, nev.data(), (int)nev.size(), szeles.data(), n);
        return szeles;
    }
    return std::wstring();
}

namespace {

// Fills a with the stat information of the file named nev; returns whether there is one.
bool adatai(const std::string& nev, struct _stat64& a) { return _wstat64(fajl_szeles(nev).c_str(), &a) == 0; }

// The volume and file index of the file named nev.
bool azonosito(const std::string& nev, BY_HANDLE_FILE_INFORMATION& inf) {
    HANDLE h = CreateFileW(fajl_szeles(nev).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = GetFileInformationByHandle(h, &inf) != 0;
    CloseHandle(h);
    return ok;
}

}  // namespace

std::FILE* fajl_nyit(const std::string& nev, const char* mod) {
    struct _stat64 a;
    if (adatai(nev, a) && (a.st_mode & _S_IFMT) == _S_IFDIR) {
        errno = EISDIR;
        return nullptr;
    }
    std::wstring m(mod, mod + std::char_traits<char>::length(mod));
    return _wfopen(fajl_szeles(nev).c_str(), m.c_str());
}

bool fajl_sima(const std::string& nev) {
    struct _stat64 a;
    return adatai(nev, a) && (a.st_mode & _S_IFMT) == _S_IFREG;
}

bool fajl_ugyanaz(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION x, y;
    return fajl_sima(a) && fajl_sima(b) && azonosito(a, x) && azonosito(b, y) &&
           x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
           x.nFileIndexHigh == y.nFileIndexHigh && x.nFileIndexLow == y.nFileIndexLow;
}

void fajl_eltavolit(const std::string& nev) { _wremove(fajl_szeles(nev).c_str()); }

#else

std::FILE* fajl_nyit(const std::string& nev, const char* mod) {
    struct stat a;
    if (stat(nev.c_str(), &a) == 0 && S_ISDIR(a.st_mode)) {
        errno = EISDIR;
        return nullptr;
    }
    return std::fopen(nev.c_str(), mod);
}

bool fajl_sima(const std::string& nev) {
    struct stat a;
    return stat(nev.c_str(), &a) == 0 && S_ISREG(a.st_mode);
}

bool fajl_ugyanaz(const std::string& a, const std::string& b) {
    struct stat x, y;
    return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && S_ISREG(x.st_mode) && S_ISREG(y.st_mode) &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

void fajl_eltavolit(const std::string& nev) { std::remove(nev.c_str()); }

#endif
