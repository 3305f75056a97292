// Folders, for POSIX and for Windows.

#include "platform/mappa.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include "platform/fajl.h"

// Tells whether a name is a folder and lists the plain files in one, once through the Windows
// calls and once through the POSIX ones. Both report with errno values, 0 meaning success. The
// list is emptied before the folder is opened and sorted at the end, so the order in which the
// system hands out entries does not show.
int mappa_hiba(const std::string& nev) {
    DWORD a = GetFileAttributesW(fajl_szeles(nev).c_str());
    if (a == INVALID_FILE_ATTRIBUTES) {
        DWORD h = GetLastError();
        return h == ERROR_FILE_NOT_FOUND || h == ERROR_PATH_NOT_FOUND || h == ERROR_INVALID_NAME ? ENOENT : h == ERROR_ACCESS_DENIED ? EACCES : EIO;
    }
    return (a & FILE_ATTRIBUTE_DIRECTORY) ? 0 : ENOTDIR;
}

int mappa_fajljai(const std::string& nev, std::vector<std::string>& fajlok) {
    fajlok.clear();
    std::wstring minta = fajl_szeles(nev);
    if (!minta.empty() && minta.back() != L'\\' && minta.back() != L'/') minta += L'\\';
    WIN32_FIND_DATAW d;
    HANDLE h = FindFirstFileW((minta + L"*").c_str(), &d);
    // A drive's root has no . entry, so an empty one matches nothing; that is an empty list, not
    // an error.
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : ENOENT;
    do {
        if (d.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) continue;
        // Length -1 counts the terminating null too: a.txt gives 6, so the string is made 5 long.
        int n = WideCharToMultiByte(CP_UTF8, 0, d.cFileName, -1, nullptr, 0, nullptr, nullptr);
        std::string s((std::size_t)(n > 0 ? n - 1 : 0), '\0');
        if (n > 1) WideCharToMultiByte(CP_UTF8, 0, d.cFileName, -1, s.data(), n, nullptr, nullptr);
        fajlok.push_back(s);
    } while (FindNextFileW(h, &d));
    FindClose(h);
    std::sort(fajlok.begin(), fajlok.end());
    return 0;
}

bool mappa_terminal() { return _isatty(_fileno(stderr)) != 0; }
#else
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

int mappa_hiba(const std::string& nev) {
    struct stat st;
    if (stat(nev.c_str(), &st) != 0) return errno ? errno : EIO;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

int mappa_fajljai(const std::string& nev, std::vector<std::string>& fajlok) {
    fajlok.clear();
    DIR* d = opendir(nev.c_str());
    if (!d) return errno ? errno : EIO;
    std::string eleje = nev.empty() || nev.back() == '/' ? nev : nev + "/";
    // readdir returns null both at the end and on failure, and only errno tells them apart. It is
    // cleared before each call because stat may have set it.
    errno = 0;
    while (dirent* e = readdir(d)) {
        struct stat st;
        if (stat((eleje + e->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) fajlok.emplace_back(e->d_name);
        errno = 0;
    }
    // Saved before closedir can change errno.
    int hibakod = errno;
    closedir(d);
    std::sort(fajlok.begin(), fajlok.end());
    return hibakod;
}

bool mappa_terminal() { return isatty(STDERR_FILENO) != 0; }
#endif

bool mappa_e(const std::string& nev) { return mappa_hiba(nev) == 0; }
