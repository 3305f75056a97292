// Replacing the report file whole, on Windows.

#ifdef _WIN32

#include "platform/csere.h"

#include <cerrno>
#include <csignal>
#include <iterator>
#include <vector>

#include "platform/csere_kozos.h"
#include "platform/fajl.h"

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

namespace {

// Creates the temporary file beside the report w, which exists when van. Returns 0, or the errno
// value saying why not; 0 with no temporary file when a folder that takes no new file holds a
// report that can be written: it is then written in place.
int ideiglenes_nyit(csere& c, const std::wstring& w, bool van) {
    std::size_t elvalaszto = w.find_last_of(L'\\');
    std::wstring mappa = w.substr(0, elvalaszto + 1), alap = w.substr(elvalaszto + 1);
    // Cut on a code point: a high surrogate without its low half is no name.
    if (alap.size() > 200) alap.resize(alap[199] >= 0xD800 && alap[199] <= 0xDBFF ? 199 : 200);
    for (unsigned n = 0;; ++n) {
        std::wstring tw = mappa + L"." + alap + L".dpcheck-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                          std::to_wstring(n);
        // Shared for deletion, so that the console handler can remove it while it is open.
        HANDLE h = CreateFileW(tw.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            DWORD kod = GetLastError();
            if ((kod == ERROR_FILE_EXISTS || kod == ERROR_ALREADY_EXISTS) && n < (unsigned)csere_ideiglenes_probak) continue;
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
        c.ideiglenes = utf8(tw);
        nyilvantart(tw);
        return 0;
    }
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
    return ideiglenes_nyit(c, w, van);
}

int csere_befejez(csere& c, const std::string& szoveg) {
    if (c.ideiglenes.empty()) return csere_kozvetlenul(c.nev, szoveg);
    int hibakod = csere_irj(c.fajl, szoveg);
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


#endif  // _WIN32
