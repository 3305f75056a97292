// The writer of the JSON documents: text and numbers written as they go, and the parts that the
// console's document and the page's share.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/helyi.h"
#include "engine/sema.h"
#include "engine/uldoz.h"

// A document as it is written, the numbers without a stream's formatting, which would cost more
// than the test.
struct dokiro {
    std::string puffer;
};

inline dokiro& operator<<(dokiro& w, std::string_view s) {
    w.puffer.append(s.data(), s.size());
    return w;
}

inline dokiro& operator<<(dokiro& w, const char* s) { return w << std::string_view(s); }
inline dokiro& operator<<(dokiro& w, const std::string& s) { return w << std::string_view(s); }
inline dokiro& operator<<(dokiro& w, char c) { return w << std::string_view(&c, 1); }

inline dokiro& operator<<(dokiro& w, long long x) {
    char szam[24];
    auto [vege, hiba] = std::to_chars(szam, szam + sizeof szam, x);
    (void)hiba;
    return w << std::string_view(szam, (std::size_t)(vege - szam));
}

inline dokiro& operator<<(dokiro& w, int x) { return w << (long long)x; }

// Returns s as a JSON string, quotes included: s made valid UTF-8 (see mutat_utf8) and escaped.
std::string dokiro_szoveg(std::string_view s);

// Writes the numbers of l as a list. Lists of every dependency's Z are most of a document: each
// number is written in place, in room made for the longest (11 bytes and a comma) at once.
template <class L>
void dokiro_szamok(dokiro& ki, const L& l) {
    std::string& p = ki.puffer;
    std::size_t eleje = p.size();
    p.resize(eleje + 2 + 12 * l.size());
    char* c = &p[eleje];
    *c++ = '[';
    bool elso = true;
    for (int x : l) {
        if (!elso) *c++ = ',';
        c = std::to_chars(c, c + 11, x).ptr;
        elso = false;
    }
    *c++ = ']';
    p.resize((std::size_t)(c - p.data()));
}

// Writes the columns of g's local attributes x as a list.
template <class L>
void dokiro_oszlopok(dokiro& ki, const helyi& g, const L& x) {
    ki << '[';
    bool elso = true;
    for (int a : x) {
        ki << (elso ? "" : ",") << g.oszlop[(std::size_t)a];
        elso = false;
    }
    ki << ']';
}

// Writes the first legfeljebb dependencies of the cover of g.
void dokiro_fedes(dokiro& ki, const helyi& g, std::size_t legfeljebb = SIZE_MAX);

// Writes the keys, normal form and own dependencies of s, as fields that go on an object, with
// fedessel its cover too; with kulcsok, for the page, its first kulcsok keys, counted, and no cover.
void dokiro_forma(dokiro& ki, const sema& s, bool fedessel, std::size_t kulcsok = 0);

// Writes the whole schema s's keys, normal form and minimal cover, and what they leave out; with
// legfeljebb, for the page, the first legfeljebb entries of each list and the first kulcsok keys,
// counted.
void dokiro_egesz(dokiro& ki, const sema& s, std::size_t legfeljebb = 0, std::size_t kulcsok = 0);

// Writes the end tableau of u: every cell that shares its symbol; all others hold their row's
// own. The cells are null when the chase's part of the document, from eleje, would pass keret
// bytes with them. Returns whether they were listed.
bool dokiro_tablo(dokiro& ki, const uldozes& u, std::size_t eleje, std::size_t keret);

// Writes the first legfeljebb of the dependency numbers l (from 0), as "nev":[...], then
// "nev_count"; a comma before them unless elso.
void dokiro_elso_szamok(dokiro& ki, const char* nev, const std::vector<int>& l, std::size_t legfeljebb, bool elso = false);
