// The console's own encoding: UTF-16 to UTF-8, and the Windows console read and written wide.

#include "platform/kodlap.h"

std::string kodlap_utf8(const std::u16string& s) {
    std::string ki;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            ki += (char)c;
        } else if (c < 0x800) {
            ki += (char)(0xC0 | (c >> 6));
            ki += (char)(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            ki += (char)(0xE0 | (c >> 12));
            ki += (char)(0x80 | ((c >> 6) & 0x3F));
            ki += (char)(0x80 | (c & 0x3F));
        } else {
            ki += (char)(0xF0 | (c >> 18));
            ki += (char)(0x80 | ((c >> 12) & 0x3F));
            ki += (char)(0x80 | ((c >> 6) & 0x3F));
            ki += (char)(0x80 | (c & 0x3F));
        }
    }
    return ki;
}

#ifdef _WIN32

#include <windows.h>

#include "platform/fajl.h"

namespace {

// Standard input as a Windows console: each read takes what ReadConsoleW gives, as UTF-8.
struct konzol_olvaso : std::streambuf {
    HANDLE kezelo;
    std::string puffer;

    explicit konzol_olvaso(HANDLE h) : kezelo(h) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        wchar_t szeles[1024];
        DWORD n = 0;
        if (!ReadConsoleW(kezelo, szeles, 1024, &n, nullptr) || n == 0) return traits_type::eof();
        std::u16string s(szeles, szeles + n);
        // Ctrl-Z at the start of a line ends the input, as it does for the console's bytes.
        if (!s.empty() && s[0] == 0x1A) return traits_type::eof();
        puffer = kodlap_utf8(s);
        setg(&puffer[0], &puffer[0], &puffer[0] + puffer.size());
        return traits_type::to_int_type(*gptr());
    }
};

bool konzol_e(HANDLE h, DWORD& mod) { return h != INVALID_HANDLE_VALUE && h != nullptr && GetConsoleMode(h, &mod); }

}  // namespace

std::streambuf* kodlap_bemenet() {
    HANDLE h = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mod;
    if (!konzol_e(h, mod)) return nullptr;
    static konzol_olvaso olvaso(h);
    return &olvaso;
}

bool kodlap_hibara(const std::string& s) {
    HANDLE h = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mod;
    if (!konzol_e(h, mod)) return false;
    // A name that is no UTF-8 is shown in the ANSI code page, as the files take it.
    std::wstring w = fajl_szeles(s);
    DWORD irt = 0;
    WriteConsoleW(h, w.data(), (DWORD)w.size(), &irt, nullptr);
    return true;
}

#else

std::streambuf* kodlap_bemenet() { return nullptr; }

bool kodlap_hibara(const std::string&) { return false; }

#endif
