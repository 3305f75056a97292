// The platform's file system, for POSIX and for Windows.

#include "platform/fajl.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>

// Opens, classifies, compares and removes files by byte-string name, with one implementation for
// Windows and one for POSIX behind the same functions. On Windows a name is first widened, then
// made a full path together with a flag saying whether it is a device, and the other functions
// work on that pair. On POSIX the name goes to the system as it is, and stat tells what it names.
// A failed open leaves its reason in errno, which the last two functions turn into a code and a
// text.
std::wstring fajl_szeles(const std::string& nev) {
    for (UINT kodlap : {(UINT)CP_UTF8, (UINT)CP_ACP}) {
        // The flag makes the UTF-8 pass fail on malformed bytes instead of replacing them, which
        // is what sends the loop on to the ANSI code page.
        DWORD jelzo = kodlap == CP_UTF8 ? MB_ERR_INVALID_CHARS : 0;
        int n = MultiByteToWideChar(kodlap, jelzo, nev.data(), (int)nev.size(), nullptr, 0);
        // An empty name also converts to length 0, so only a nonempty name without a result counts
        // as a failure.
        if (n <= 0 && !nev.empty()) continue;
        std::wstring szeles((std::size_t)n, L'\0');
        MultiByteToWideChar(kodlap, jelzo, nev.data(), (int)nev.size(), szeles.data(), n);
        return szeles;
    }
    return std::wstring();
}

namespace {

bool elvalaszto(wchar_t c) { return c == L'\\' || c == L'/'; }

// Returns whether n, a name without a folder, is a DOS device: CON, PRN, AUX, NUL, COM1..COM9,
// LPT1..LPT9, in any case, with or without a colon.
bool eszkoz_nev(std::wstring n) {
    if (!n.empty() && n.back() == L':') n.pop_back();
    for (wchar_t& c : n) c = (wchar_t)towupper(c);
    if (n == L"CON" || n == L"PRN" || n == L"AUX" || n == L"NUL") return true;
    return n.size() == 4 && (n.compare(0, 3, L"COM") == 0 || n.compare(0, 3, L"LPT") == 0) && n[3] >= L'1' &&
           n[3] <= L'9';
}

std::wstring teljes_ut(const std::wstring& w) {
    // This call returns the size with the terminating null, the second one the length without it:
    // for C:\a 5, then 4, so the resize drops the null.
    DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) return std::wstring();
    std::wstring ki(n, L'\0');
    n = GetFullPathNameW(w.c_str(), n, ki.data(), nullptr);
    ki.resize(n);
    return ki;
}

// The kind of the file at the full path p: 0 none, 1 a plain file, 2 a folder.
int fajtaja(const std::wstring& p) {
    DWORD a = GetFileAttributesW(p.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return 0;
    return (a & FILE_ATTRIBUTE_DIRECTORY) ? 2 : 1;
}

// The volume and file index of the file named nev.
bool azonosito(const std::string& nev, BY_HANDLE_FILE_INFORMATION& inf) {
    bool eszkoz;
    // Access 0 asks for the file's metadata only, and sharing everything lets the open succeed
    // beside handles held elsewhere.
    HANDLE h = CreateFileW(fajl_teljes(nev, eszkoz).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = GetFileInformationByHandle(h, &inf) != 0;
    CloseHandle(h);
    return ok;
}

}  // namespace

std::wstring fajl_teljes(const std::string& nev, bool& eszkoz) {
    std::wstring w = fajl_szeles(nev);
    eszkoz = w.rfind(L"\\\\.\\", 0) == 0;
    if (eszkoz || w.rfind(L"\\\\?\\", 0) == 0) return w;
    std::size_t utolso = w.find_last_of(L"\\/:");
    std::wstring mappa = utolso == std::wstring::npos ? std::wstring() : w.substr(0, utolso + 1);
    std::wstring alap = w.substr(mappa.size());
    if (mappa.empty() && eszkoz_nev(alap)) {
        eszkoz = true;
        if (alap.back() == L':') alap.pop_back();
        return L"\\\\.\\" + alap;
    }
    // The folder is made whole by the system; the name itself is kept as it is, so that a name
    // such as nul.txt is the file of that name, never a device.
    std::wstring teljes;
    if (alap.empty() || alap == L"." || alap == L"..") {
        teljes = teljes_ut(w);
    } else {
        teljes = teljes_ut(mappa.empty() ? L"." : mappa);
        if (!teljes.empty() && !elvalaszto(teljes.back())) teljes += L'\\';
        teljes += alap;
    }
    if (teljes.empty()) return w;
    // A network path swaps its two leading backslashes for the longer prefix: \\srv\x becomes
    // \\?\UNC\srv\x.
    if (teljes.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + teljes.substr(2);
    return L"\\\\?\\" + teljes;
}

bool fajl_nul(const std::string& nev) {
    bool eszkoz;
    std::wstring p = fajl_teljes(nev, eszkoz);
    for (wchar_t& c : p) c = (wchar_t)towupper(c);
    return eszkoz && p == L"\\\\.\\NUL";
}

std::FILE* fajl_nyit(const std::string& nev, const char* mod) {
    bool eszkoz;
    std::wstring p = fajl_teljes(nev, eszkoz);
    std::wstring m(mod, mod + std::char_traits<char>::length(mod));
    if (eszkoz) {
        if (fajl_nul(nev)) return _wfopen(L"NUL", m.c_str());
        errno = FAJL_NEM_FAJL;
        return nullptr;
    }
    // Kind 0 is not refused here, since a writing mode may create the file; a reading mode then
    // fails in _wfopen.
    int fajta = fajtaja(p);
    if (fajta == 2) {
        errno = EISDIR;
        return nullptr;
    }
    // A trailing separator asks for a folder, and folders were turned away above, so nothing is
    // left to open.
    if (!nev.empty() && elvalaszto((wchar_t)nev.back())) {
        errno = fajta == 1 ? ENOTDIR : ENOENT;
        return nullptr;
    }
    return _wfopen(p.c_str(), m.c_str());
}

bool fajl_sima(const std::string& nev) {
    bool eszkoz;
    std::wstring p = fajl_teljes(nev, eszkoz);
    return !eszkoz && fajtaja(p) == 1;
}

// Compares identities, not spellings, so two hard links to one file are the same. The && order
// matters: x and y are compared only after both have been filled in.
bool fajl_ugyanaz(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION x, y;
    return fajl_sima(a) && fajl_sima(b) && azonosito(a, x) && azonosito(b, y) &&
           x.dwVolumeSerialNumber == y.dwVolumeSerialNumber && x.nFileIndexHigh == y.nFileIndexHigh &&
           x.nFileIndexLow == y.nFileIndexLow;
}

bool fajl_azonositja(const std::string& nev, fajl_azonosito& ki) {
    BY_HANDLE_FILE_INFORMATION x;
    if (!fajl_sima(nev) || !azonosito(nev, x)) return false;
    // The high half must be widened before the shift: high 1 and low 2 give 0x100000002.
    ki = {x.dwVolumeSerialNumber, ((std::uint64_t)x.nFileIndexHigh << 32) | x.nFileIndexLow};
    return true;
}

void fajl_eltavolit(const std::string& nev) {
    bool eszkoz;
    std::wstring p = fajl_teljes(nev, eszkoz);
    if (!eszkoz) DeleteFileW(p.c_str());
}

#else

std::FILE* fajl_nyit(const std::string& nev, const char* mod) {
    struct stat a;
    // fopen can succeed in opening a directory for reading, so it is refused beforehand. When stat
    // itself fails, fopen still runs and sets errno, or creates the file if the mode allows.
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

bool fajl_azonositja(const std::string& nev, fajl_azonosito& ki) {
    struct stat x;
    if (stat(nev.c_str(), &x) != 0 || !S_ISREG(x.st_mode)) return false;
    ki = {(std::uint64_t)x.st_dev, (std::uint64_t)x.st_ino};
    return true;
}

void fajl_eltavolit(const std::string& nev) { std::remove(nev.c_str()); }

#endif

// Call it right after the failure, before another library call can change errno.
int fajl_hibakod() { return errno ? errno : EIO; }

const char* fajl_ok(int hibakod) { return hibakod == FAJL_NEM_FAJL ? "not a file" : std::strerror(hibakod); }
