// The words of an answer file.

#include "model/valasz_szo.h"

bool valasz_szokoz(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view valasz_nyes(std::string_view s) {
    while (!s.empty() && valasz_szokoz(s.front())) s.remove_prefix(1);
    while (!s.empty() && valasz_szokoz(s.back())) s.remove_suffix(1);
    return s;
}

// Returns s with its blanks squeezed to single spaces, none at either end.
std::string valasz_tomorit(std::string_view s) {
    std::string ki;
    for (char c : valasz_nyes(s)) {
        if (valasz_szokoz(c)) {
            if (ki.back() != ' ') ki += ' ';
        } else {
            ki += c;
        }
    }
    return ki;
}

std::string valasz_kisbetus(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return s;
}

// Returns where c is first in s outside quotes, braces and parentheses; npos when it is not.
std::size_t valasz_kivul(std::string_view s, char c) {
    bool idezet = false;
    int mely = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char d = s[i];
        if (d == '"') idezet = !idezet;
        if (idezet) continue;
        if (d == c && mely == 0) return i;
        if (d == '{' || d == '(') ++mely;
        if ((d == '}' || d == ')') && mely > 0) --mely;
    }
    return std::string_view::npos;
}

// Returns where the first arrow (->, => or →) of s begins and, in hossz, its bytes; npos when none.
std::size_t valasz_nyil(std::string_view s, std::size_t& hossz) {
    bool idezet = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') idezet = !idezet;
        if (idezet) continue;
        if ((s[i] == '-' || s[i] == '=') && i + 1 < s.size() && s[i + 1] == '>') return hossz = 2, i;
        if (s.substr(i, 3) == "\xE2\x86\x92") return hossz = 3, i;
    }
    return std::string_view::npos;
}

bool valasz_elvalaszto(char c) { return valasz_szokoz(c) || c == ','; }

bool valasz_jel(char c) { return c == '{' || c == '}' || c == '(' || c == ')' || c == '"' || c == ';' || c == '='; }

// Reads at s[i] one name, quoted or plain, into w and moves i past it. Returns false, with why, at
// a quote without its end or an empty quoted name.
bool valasz_szot_olvas(std::string_view s, std::size_t& i, valasz_szo& w, std::string& hiba) {
    if (s[i] == '"') {
        std::size_t vege = s.find('"', i + 1);
        if (vege == std::string_view::npos) return hiba = "a quote without its end", false;
        if (vege == i + 1) return hiba = "an empty name", false;
        w = {std::string(s.substr(i + 1, vege - i - 1)), true};
        i = vege + 1;
        return true;
    }
    std::size_t kezd = i;
    while (i < s.size() && !valasz_elvalaszto(s[i]) && !valasz_jel(s[i])) ++i;
    w = {std::string(s.substr(kezd, i - kezd)), false};
    return true;
}

// Reads the names of s, in braces or not, separated by commas or blanks, into l. With ures, no
// name at all is a list too.
bool valasz_nevsor(std::string_view s, valasz_lista& l, std::string& hiba, bool ures) {
    s = valasz_nyes(s);
    l.clear();
    if (!s.empty() && s.front() == '{') {
        if (s.back() != '}') return hiba = "'{' without its '}'", false;
        s = s.substr(1, s.size() - 2);
    }
    for (std::size_t i = 0; i < s.size();) {
        if (valasz_elvalaszto(s[i])) {
            ++i;
            continue;
        }
        if (valasz_jel(s[i]) && s[i] != '"') return hiba = std::string("unexpected '") + s[i] + "'", false;
        valasz_szo w;
        if (!valasz_szot_olvas(s, i, w, hiba)) return false;
        l.push_back(w);
    }
    if (l.empty() && !ures) return hiba = "no names", false;
    return true;
}

// Reads what is at s[i] up to its closing character zaro (s[i] opens it) into belul, moving i past.
bool valasz_zarojelig(std::string_view s, std::size_t& i, char zaro, std::string_view& belul, std::string& hiba) {
    bool idezet = false;
    for (std::size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] == '"') idezet = !idezet;
        if (!idezet && s[j] == zaro) {
            belul = s.substr(i + 1, j - i - 1);
            i = j + 1;
            return true;
        }
    }
    return hiba = std::string("'") + s[i] + "' without its '" + zaro + "'", false;
}
