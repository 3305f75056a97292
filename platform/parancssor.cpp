// The command line's words: the C library's on POSIX, the wide command line on Windows.

#include "platform/parancssor.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

// Builds the argument list as strings: on Windows argc and argv are ignored and the wide command
// line is split and converted, elsewhere argv is copied.
std::vector<std::string> parancssor_szavak(int, char*[]) {
    int n = 0;
    LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> szavak;
    for (int i = 0; i < n; ++i) {
        int hossz = WideCharToMultiByte(CP_UTF8, 0, w[i], -1, nullptr, 0, nullptr, nullptr);
        // The length -1 makes hossz count the terminating zero: "ab" gives 3, hence a string of 2.
        std::string s((std::size_t)(hossz > 0 ? hossz - 1 : 0), '\0');
        if (hossz > 1) WideCharToMultiByte(CP_UTF8, 0, w[i], -1, s.data(), hossz, nullptr, nullptr);
        szavak.push_back(s);
    }
    LocalFree(w);
    return szavak;
}
#else
std::vector<std::string> parancssor_szavak(int argc, char* argv[]) { return std::vector<std::string>(argv, argv + argc); }
#endif
