// Names as a person is shown them: UTF-8 checked strictly, hidden characters escaped.

#include "driver/mutat.h"

#include <cstdint>

namespace {

// Returns the length of the valid UTF-8 sequence at s[i], its code point in kod; 0 when the bytes
// there are no valid sequence.
std::size_t hossza(std::string_view s, std::size_t i, std::uint32_t& kod) {
    auto b = [&](std::size_t j) { return i + j < s.size() ? (unsigned char)s[i + j] : 0u; };
    auto kov = [&](std::size_t j, unsigned also, unsigned felso) { return b(j) >= also && b(j) <= felso; };
    unsigned e = b(0);
    if (e < 0x80) {
        kod = e;
        return 1;
    }
    std::size_t n = 0;
    if (e >= 0xC2 && e <= 0xDF) n = kov(1, 0x80, 0xBF) ? 2 : 0;
    else if (e == 0xE0) n = kov(1, 0xA0, 0xBF) && kov(2, 0x80, 0xBF) ? 3 : 0;
    else if (e == 0xED) n = kov(1, 0x80, 0x9F) && kov(2, 0x80, 0xBF) ? 3 : 0;  // no surrogates
    else if (e >= 0xE1 && e <= 0xEF) n = kov(1, 0x80, 0xBF) && kov(2, 0x80, 0xBF) ? 3 : 0;
    else if (e == 0xF0) n = kov(1, 0x90, 0xBF) && kov(2, 0x80, 0xBF) && kov(3, 0x80, 0xBF) ? 4 : 0;
    else if (e >= 0xF1 && e <= 0xF3) n = kov(1, 0x80, 0xBF) && kov(2, 0x80, 0xBF) && kov(3, 0x80, 0xBF) ? 4 : 0;
    else if (e == 0xF4) n = kov(1, 0x80, 0x8F) && kov(2, 0x80, 0xBF) && kov(3, 0x80, 0xBF) ? 4 : 0;
    if (n == 0) return 0;
    kod = e & (0xFF >> (n + 1));
    for (std::size_t j = 1; j < n; ++j) kod = (kod << 6) | (b(j) & 0x3F);
    return n;
}

// The ranges of code points that cannot be seen or move the text, first and last.
const std::uint32_t rejtettek[][2] = {
#define REJTETT(elso, utolso) {elso, utolso},
#include "driver/rejtett.def"
#undef REJTETT
};

// Returns whether the code point kod cannot be seen or moves the text: a control, DEL, a
// bidirectional control or another invisible format character.
bool rejtett(std::uint32_t kod) {
    // Printable ASCII, the most of every name, lies between the first two ranges.
    if (kod >= 0x20 && kod < 0x7F) return false;
    for (const auto& r : rejtettek)
        if (kod >= r[0] && kod <= r[1]) return true;
    return false;
}

}  // namespace

std::string mutat_nev(std::string_view s, char idezo) {
    static const char szamjegyek[] = "0123456789ABCDEF";
    std::string ki;
    ki.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t kod = 0;
        std::size_t n = hossza(s, i, kod);
        if (n > 0 && !rejtett(kod)) {
            if (idezo && (s[i] == idezo || s[i] == '\\')) ki += '\\';
            ki.append(s.substr(i, n));
            i += n;
            continue;
        }
        // An invalid byte alone, or every byte of a hidden character.
        for (std::size_t j = 0; j < (n ? n : 1); ++j) {
            unsigned char b = (unsigned char)s[i + j];
            ki += "\\x";
            ki += szamjegyek[b >> 4];
            ki += szamjegyek[b & 15];
        }
        i += n ? n : 1;
    }
    return ki;
}

bool mutat_lathato(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t kod = 0;
        std::size_t n = hossza(s, i, kod);
        if (n == 0 || rejtett(kod)) return false;
        i += n;
    }
    return true;
}

bool mutat_csupasz(std::string_view nev) {
    // Most names are printable ASCII with no blank, comma, quote or backslash: decided byte by byte.
    bool ascii = !nev.empty();
    for (char c : nev) {
        unsigned char b = (unsigned char)c;
        if (b <= 0x20 || b >= 0x7F || c == ',' || c == '"' || c == '\\') {
            ascii = false;
            break;
        }
    }
    if (ascii) return true;
    return !nev.empty() && nev.find_first_of(" ,\"\\") == std::string_view::npos && mutat_lathato(nev);
}

std::string mutat_szo(std::string_view nev) { return mutat_csupasz(nev) ? std::string(nev) : "\"" + mutat_nev(nev, '"') + "\""; }

std::string mutat_utf8(std::string_view s) {
    std::string ki;
    ki.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t kod = 0;
        std::size_t n = hossza(s, i, kod);
        if (n == 0) {
            ki += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        ki.append(s.substr(i, n));
        i += n;
    }
    return ki;
}

bool mutat_ervenyes(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t kod = 0;
        std::size_t n = hossza(s, i, kod);
        if (n == 0) return false;
        i += n;
    }
    return true;
}
