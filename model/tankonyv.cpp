// A textbook's notation, read and turned into the tool's own.

#include "model/tankonyv.h"

#include <set>
#include <string_view>
#include <vector>

bool tankonyv_utf8(std::string_view s, std::size_t& hol) {
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = (unsigned char)s[i];
        std::size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool jo = n > 0 && i + n <= s.size() && (n != 2 || c >= 0xC2) && (c <= 0xF4);
        for (std::size_t j = 1; jo && j < n; ++j) jo = ((unsigned char)s[i + j] & 0xC0) == 0x80;
        if (jo && n == 3) {
            unsigned char d = (unsigned char)s[i + 1];
            jo = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0);
        }
        if (jo && n == 4) {
            unsigned char d = (unsigned char)s[i + 1];
            jo = !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90);
        }
        if (!jo) {
            hol = i;
            return false;
        }
        i += n;
    }
    return true;
}

namespace {

// A name as written: its text, where it is, and the list (a subschema or a side) it is in.
struct szo {
    std::string szoveg;
    long sorszam = 0, oszlop = 0;
    bool idezett = false;  // written in quotes: one name, whatever it holds
    int lista = 0;
};

// A line read: a subschema's list, or a dependency's two lists.
struct tsor {
    bool fugg = false;
    int bal = 0, jobb = 0;  // the lists' numbers; a subschema has bal only
};

struct olvasas {
    const std::string& nev;
    hibajel& hiba;
    std::vector<szo> szavak;
    std::vector<int> hossz;  // the names in each list
    std::vector<tsor> sorok;
    std::string_view szovegsor;    // the line being read
    long sorszam = 0;

    std::size_t lattam = 0;  // a byte of the line counted up to, and its character
    long lattam_oszlop = 1;

    // The character of the line at byte hol, from 1. The names of a line are asked for in turn, so
    // the count goes on from the last one asked.
    long oszlop(std::size_t hol) {
        if (hol < lattam) lattam = 0, lattam_oszlop = 1;
        for (; lattam < hol && lattam < szovegsor.size(); ++lattam) lattam_oszlop += ((unsigned char)szovegsor[lattam] & 0xC0) != 0x80;
        return lattam_oszlop;
    }

    bool hibas(std::size_t hol, const std::string& mi) {
        hiba = {mi, nev, sorszam, "", true, oszlop(hol)};
        return false;
    }
};

// A blank: a lone carriage return too, which the tool's own notation would take for a line's end.
bool szokoz(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Returns [a, b) without the blanks at either end.
void nyes(std::string_view s, std::size_t& a, std::size_t& b) {
    while (a < b && szokoz(s[a])) ++a;
    while (b > a && szokoz(s[b - 1])) --b;
}

// Returns where c is first in s outside double quotes, or with utolso last; npos when it is not.
std::size_t kivul_keres(std::string_view s, char c, bool utolso = false) {
    bool idezet = false;
    std::size_t hol = std::string_view::npos;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') idezet = !idezet;
        else if (!idezet && s[i] == c && (hol = i, !utolso)) return i;
    }
    return hol;
}

// Returns where the line's first arrow begins and, in hossz, its bytes; npos when it has none.
std::size_t nyil(std::string_view s, std::size_t& hossz) {
    bool idezet = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') idezet = !idezet;
        if (idezet) continue;
        if ((s[i] == '-' || s[i] == '=') && i + 1 < s.size() && s[i + 1] == '>') {
            hossz = 2;
            return i;
        }
        if (s.substr(i, 3) == "\xE2\x86\x92") {
            hossz = 3;
            return i;
        }
    }
    return std::string_view::npos;
}

// Reads the names of [a, b), a list written with commas or blanks between names and in braces or
// not, as list number lista. Returns false, having said why, when it is none.
bool lista_olvas(olvasas& o, std::size_t a, std::size_t b, const char* mi) {
    nyes(o.szovegsor, a, b);
    std::size_t eleje = a;
    if (a < b && o.szovegsor[a] == '{') {
        if (o.szovegsor[b - 1] != '}') return o.hibas(a, "'{' without its '}'");
        ++a;
        --b;
    }
    int lista = (int)o.hossz.size();
    o.hossz.push_back(0);
    std::size_t i = a;
    while (i < b) {
        char c = o.szovegsor[i];
        if (szokoz(c) || c == ',') {
            ++i;
            continue;
        }
        szo w;
        w.sorszam = o.sorszam;
        w.lista = lista;
        std::size_t kezd = i;
        if (c == '"') {
            std::size_t vege = o.szovegsor.find('"', i + 1);
            if (vege == std::string_view::npos || vege >= b) return o.hibas(i, "a quote without its end");
            if (vege == i + 1) return o.hibas(i, "an empty name");
            w.szoveg = std::string(o.szovegsor.substr(i + 1, vege - i - 1));
            w.idezett = true;
            i = vege + 1;
        } else if (c == '{' || c == '}' || c == '(' || c == ')') {
            return o.hibas(i, std::string("unexpected '") + c + "'");
        } else {
            while (i < b && !szokoz(o.szovegsor[i]) && o.szovegsor[i] != ',' && o.szovegsor[i] != '"' && std::string_view("{}()").find(o.szovegsor[i]) == std::string_view::npos)
                ++i;
            w.szoveg = std::string(o.szovegsor.substr(kezd, i - kezd));
        }
        w.oszlop = o.oszlop(kezd);
        o.szavak.push_back(w);
        ++o.hossz[(std::size_t)lista];
    }
    if (o.hossz[(std::size_t)lista] == 0) return o.hibas(eleje, mi);
    return true;
}

// Reads a subschema line: R1(A, B), R1 = {A, B}, {A, B} or A, B.
bool sema_olvas(olvasas& o) {
    std::size_t a = 0, b = o.szovegsor.size();
    nyes(o.szovegsor, a, b);
    std::size_t zarojel = kivul_keres(o.szovegsor, '(');
    std::size_t egyenlo = kivul_keres(o.szovegsor, '=');
    if (zarojel != std::string_view::npos && zarojel < b && (egyenlo == std::string_view::npos || egyenlo > zarojel)) {
        std::size_t eleje = a, vege = zarojel;
        nyes(o.szovegsor, eleje, vege);
        if (eleje == vege) return o.hibas(zarojel, "a subschema's name is missing before '('");
        if (o.szovegsor[b - 1] != ')') {
            std::size_t utana = kivul_keres(o.szovegsor, ')', true);
            if (utana == std::string_view::npos || utana < zarojel) return o.hibas(zarojel, "'(' without its ')'");
            std::size_t tobb = utana + 1, veg = b;
            nyes(o.szovegsor, tobb, veg);
            return o.hibas(tobb, "something after the subschema's ')'");
        }
        a = zarojel + 1;
        --b;
    } else if (egyenlo != std::string_view::npos && egyenlo < b) {
        std::size_t eleje = a, vege = egyenlo;
        nyes(o.szovegsor, eleje, vege);
        if (eleje == vege) return o.hibas(egyenlo, "a subschema's name is missing before '='");
        a = egyenlo + 1;
    }
    tsor t;
    t.bal = (int)o.hossz.size();
    if (!lista_olvas(o, a, b, "a subschema with no attributes")) return false;
    o.sorok.push_back(t);
    return true;
}

// Reads a dependency line, whose arrow is at hol, hossz bytes long.
bool fugg_olvas(olvasas& o, std::size_t hol, std::size_t hossz) {
    std::size_t tobb = 0;
    if (nyil(o.szovegsor.substr(hol + hossz), tobb) != std::string_view::npos) {
        std::size_t masik = hol + hossz + nyil(o.szovegsor.substr(hol + hossz), tobb);
        return o.hibas(masik, "a dependency with a second arrow");
    }
    tsor t;
    t.fugg = true;
    t.bal = (int)o.hossz.size();
    if (!lista_olvas(o, 0, hol, "a dependency with no left side")) return false;
    t.jobb = (int)o.hossz.size();
    if (!lista_olvas(o, hol + hossz, o.szovegsor.size(), "a dependency with no right side")) {
        // A right side that is missing is at the end of the line.
        if (o.hiba.mi == "a dependency with no right side") o.hibas(o.szovegsor.size(), o.hiba.mi);
        return false;
    }
    o.sorok.push_back(t);
    return true;
}

// A name several capitals long, which may be one name or one a letter.
bool ragasztott(const szo& w) {
    if (w.idezett || w.szoveg.size() < 2) return false;
    for (char c : w.szoveg)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

long karakterek(const std::string& s) {
    long n = 0;
    for (char c : s) n += ((unsigned char)c & 0xC0) != 0x80;
    return n;
}

// Reads bemenet's lines into o: each subschema's and each dependency's lists of names. Returns
// false, with the reason in o's hiba, at the first line that is none.
bool sorokat_olvas(olvasas& o, std::string_view adat) {
    // A byte order mark before the first line is not part of it.
    std::size_t hely = adat.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    bool fuggosegek = false;
    while (hely < adat.size()) {
        std::size_t vege = adat.find('\n', hely);
        if (vege == std::string_view::npos) vege = adat.size();
        o.szovegsor = adat.substr(hely, vege - hely);
        if (!o.szovegsor.empty() && o.szovegsor.back() == '\r') o.szovegsor.remove_suffix(1);
        hely = vege + 1;
        ++o.sorszam;
        std::size_t rossz = 0;
        if (!tankonyv_utf8(o.szovegsor, rossz)) return o.hibas(rossz, "not UTF-8, which the textbook notation is read as");
        std::size_t a = 0, b = o.szovegsor.size();
        nyes(o.szovegsor, a, b);
        if (a == b) continue;
        std::size_t hossz = 0, hol = nyil(o.szovegsor, hossz);
        if (hol == std::string_view::npos) {
            if (fuggosegek) return o.hibas(a, "a subschema after the dependencies: the subschemas come first");
            if (!sema_olvas(o)) return false;
        } else {
            fuggosegek = true;
            if (!fugg_olvas(o, hol, hossz)) return false;
        }
    }
    return true;
}

// Makes of o's lists the names each holds, in listak: several capitals read as one name or one a
// letter. Returns false, with the reason in hiba, when they can be read both ways.
bool listakat_ad(const olvasas& o, const std::string& nev, hibajel& hiba, std::vector<std::vector<std::string>>& listak) {
    // Several capitals are one letter a name when no name of the input is longer than a letter;
    // otherwise one name. They are read two ways when written beside other names in a list with
    // all names one letter, or when alone and each of their letters is a name elsewhere.
    bool hosszu = false;
    std::set<std::string> egybetus, felsorolt;
    for (const szo& w : o.szavak) {
        long n = karakterek(w.szoveg);
        if (n == 1) egybetus.insert(w.szoveg);
        if (n > 1 && !ragasztott(w)) hosszu = true;
        if (ragasztott(w) && o.hossz[(std::size_t)w.lista] > 1) felsorolt.insert(w.szoveg);
    }
    listak.assign(o.hossz.size(), {});
    for (const szo& w : o.szavak) {
        auto& l = listak[(std::size_t)w.lista];
        if (!ragasztott(w)) {
            l.push_back(w.szoveg);
            continue;
        }
        bool egyedul = o.hossz[(std::size_t)w.lista] == 1, betukre = !hosszu && egyedul;
        bool mindbetu = true;
        for (char c : w.szoveg) mindbetu = mindbetu && egybetus.count(std::string(1, c));
        bool ketfele = egyedul ? hosszu && !felsorolt.count(w.szoveg) && mindbetu : !hosszu;
        if (ketfele) {
            std::string betuk;
            for (std::size_t i = 0; i < w.szoveg.size(); ++i) betuk += (i ? ", " : "") + std::string(1, w.szoveg[i]);
            hiba = {"'" + w.szoveg + "' can be read as one name or as the names " + betuk + ": write " + betuk +
                        " for several names, or \"" + w.szoveg + "\" for one",
                    nev, w.sorszam, "", true, w.oszlop};
            return false;
        }
        if (betukre)
            for (char c : w.szoveg) l.emplace_back(1, c);
        else
            l.push_back(w.szoveg);
    }
    return true;
}

// Writes o's lines, their lists' names in listak, in the tool's own notation into sajat.
void sajatot_ir(const olvasas& o, const std::vector<std::vector<std::string>>& listak, std::string& sajat) {
    auto ir = [&](const std::vector<std::string>& l) {
        for (std::size_t i = 0; i < l.size(); ++i) sajat += (i ? "," : "") + l[i];
    };
    sajat.clear();
    bool elso_fugg = true;
    for (const tsor& t : o.sorok) {
        if (t.fugg && elso_fugg) {
            sajat += '\n';
            elso_fugg = false;
        }
        ir(listak[(std::size_t)t.bal]);
        if (t.fugg) {
            sajat += "->";
            ir(listak[(std::size_t)t.jobb]);
        }
        sajat += '\n';
    }
    if (elso_fugg) sajat += '\n';
}

// Returns false, with the reason in hiba, when a name of o cannot be written in the tool's own
// notation: it takes the first "-" of a dependency line for its arrow, so no name on a left side
// may hold one, and no name at all a comma.
bool irhato(const olvasas& o, const std::string& nev, hibajel& hiba) {
    std::vector<char> bal((std::size_t)o.hossz.size(), 0);
    for (const tsor& t : o.sorok)
        if (t.fugg) bal[(std::size_t)t.bal] = 1;
    for (const szo& w : o.szavak) {
        if (w.szoveg.find(',') != std::string::npos) {
            hiba = {"a name with a comma, which the tool's notation cannot hold", nev, w.sorszam, "", true, w.oszlop};
            return false;
        }
        if (bal[(std::size_t)w.lista] && w.szoveg.find('-') != std::string::npos) {
            hiba = {"'" + w.szoveg + "' on a left side holds '-', which the tool's notation takes for its arrow", nev, w.sorszam, "", true,
                    w.oszlop};
            return false;
        }
    }
    return true;
}

}  // namespace

bool tankonyv_olvas(const std::string& bemenet, const std::string& nev, std::string& sajat, hibajel& hiba) {
    olvasas o{nev, hiba, {}, {}, {}, {}, 0};
    std::vector<std::vector<std::string>> listak;
    if (!sorokat_olvas(o, bemenet) || !listakat_ad(o, nev, hiba, listak)) return false;
    sajatot_ir(o, listak, sajat);
    return irhato(o, nev, hiba);
}
