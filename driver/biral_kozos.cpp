// What the judging of every claim shares: verdicts made of reasons, and an answer's words made
// into the exercise's attributes.

#include <algorithm>

#include "driver/biral_belso.h"
#include "driver/mutat.h"
#include "driver/szoveg.h"
#include "model/fuggoseg.h"

namespace {

// A word longer than this is no name glued to others: reading it so is not tried.
constexpr std::size_t ragasztott_legfeljebb = 4096;

// Reads w as names glued together, into ki. Returns how many ways it reads: 0, 1 or 2 (two or more).
int ragasztva(const biral_alap& b, const std::string& w, std::vector<int>& ki) {
    std::size_t n = w.size();
    // For the first i bytes of w: modok[i] is the number of ways they read, honnan[i] where the
    // last name starts, and oszlop[i] that name's column. The empty start reads one way, which
    // seeds the rest.
    std::vector<int> modok(n + 1, 0), honnan(n + 1, 0), oszlop(n + 1, 0);
    modok[0] = 1;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t h = 1; h <= std::min(i, b.leghosszabb); ++h) {
            if (!modok[i - h]) continue;
            auto hol = b.oszlopa.find(w.substr(i - h, h));
            if (hol == b.oszlopa.end()) continue;
            // The cap at 2 is enough to tell one reading from several, and keeps the count from
            // growing with the word. With names A, B and AB, the word AB gets 1 from A then B, and
            // 2 once AB is found.
            modok[i] = std::min(2, modok[i] + modok[i - h]);
            // A later way overwrites an earlier one, so the trail is followed only when the whole
            // word reads one way; then each step on it has one way too.
            honnan[i] = (int)(i - h);
            oszlop[i] = hol->second;
        }
    // Walks from the end, so the columns come out last name first; biral_oszlopok sorts them.
    if (modok[n] == 1)
        for (std::size_t i = n; i > 0; i = (std::size_t)honnan[i]) ki.push_back(oszlop[i]);
    return modok[n];
}

}  // namespace

std::string biral_semanev(int sema) { return sema ? "R" + std::to_string(sema) : "the schema"; }

biralat biral_okokbol(const std::vector<std::string>& ok) {
    biralat ki;
    ki.itelet = ok.empty() ? biralat_fajta::jo : biralat_fajta::rossz;
    for (std::size_t i = 0; i < ok.size(); ++i) ki.ok += (i ? "; " : "") + ok[i];
    return ki;
}

// Puts the names ending in a carriage return first, so that another name ends the line: "A\r" and
// "B" stay in that order, "B" and "A\r" are swapped. No names at all give an empty line and true.
bool biral_sor(const std::vector<std::string>& nevek, std::string& ki) {
    std::vector<const std::string*> sorrend;
    for (const std::string& n : nevek)
        if (!n.empty() && n.back() == '\r') sorrend.push_back(&n);
    if (sorrend.size() == nevek.size() && !nevek.empty()) return false;
    for (const std::string& n : nevek)
        if (n.empty() || n.back() != '\r') sorrend.push_back(&n);
    ki.clear();
    for (std::size_t i = 0; i < sorrend.size(); ++i) ki += (i ? "," : "") + *sorrend[i];
    return true;
}

biralat biral_nem(const std::string& ok) {
    biralat ki;
    ki.itelet = biralat_fajta::nem_biralt;
    ki.ok = ok;
    return ki;
}

bool biral_oszlopok(const biral_alap& b, const valasz_lista& l, std::vector<int>& ki, std::string& hiba) {
    ki.clear();
    for (const valasz_szo& w : l) {
        // The exact name is tried before any splitting, so with names A, B and AB the word AB is
        // the column AB and not ambiguous.
        auto hol = b.oszlopa.find(w.szoveg);
        if (hol != b.oszlopa.end()) {
            ki.push_back(hol->second);
            continue;
        }
        // A quoted word is never split; it has to match a name whole.
        int modok = w.idezett || w.szoveg.size() > ragasztott_legfeljebb ? 0 : ragasztva(b, w.szoveg, ki);
        if (modok == 0) return hiba = mutat_szo(w.szoveg) + " is no attribute of the schema", false;
        if (modok == 2) return hiba = mutat_szo(w.szoveg) + " reads as names glued together in more than one way: write commas between them", false;
    }
    // Words may repeat a name or come in any order, while callers compare the result as a set.
    std::sort(ki.begin(), ki.end());
    ki.erase(std::unique(ki.begin(), ki.end()), ki.end());
    return true;
}

bool biral_helyi(const biral_alap& b, const sema& s, const std::string& semanev, const std::vector<int>& oszlopok, halmaz& ki,
                 std::string& hiba) {
    ki.clear();
    for (int c : oszlopok) {
        // Only the first k entries of oszlop are the schema's own attributes, and the position
        // found there is the local number. For own columns 2, 5, 7, column 5 becomes 1.
        auto hol = std::find(s.g.oszlop.begin(), s.g.oszlop.begin() + s.g.k, c);
        if (hol == s.g.oszlop.begin() + s.g.k) return hiba = mutat_szo(b.nevek[(std::size_t)c]) + " is no attribute of " + semanev, false;
        ki.push_back((int)(hol - s.g.oszlop.begin()));
    }
    std::sort(ki.begin(), ki.end());
    return true;
}

namespace {

// Returns the name of s's own attribute a.
std::string nev(const biral_alap& b, const sema& s, int a) { return mutat_szo(b.nevek[(std::size_t)s.g.oszlop[(std::size_t)a]]); }

}  // namespace

// The braces are one byte each at either end; felsorol in biral_halmaz.cpp cuts them off by
// position.
std::string biral_halmaz(const biral_alap& b, const sema& s, const halmaz& x) {
    return "{" + szoveg_felsorol(x, [&](int a) { return nev(b, s, a); }) + "}";
}

std::string biral_fugg(const biral_alap& b, const sema& s, const halmaz& x, int a) {
    return szoveg_felsorol(x, [&](int c) { return nev(b, s, c); }) + " -> " + nev(b, s, a);
}

// Reads the dependencies from the run's globals, so the result is that of whatever is loaded now.
// A left side of columns 2, 1 with a right side of column 3 and a name in no subschema becomes {0,
// 1} -> {2}.
void biral_vettek(std::vector<bizonyitas_fugg>& adottak, std::vector<int>& szamuk) {
    adottak.clear();
    szamuk.clear();
    for (int k = 0; k < fuggszam; ++k) {
        if (fuggoseg_kivul(baltomb[k])) continue;
        bizonyitas_fugg f;
        for (int c : baltomb[k]) f.bal.push_back(c - 1);
        for (int c : jobbtomb[k])
            if (c > 0) f.jobb.push_back(c - 1);
        std::sort(f.bal.begin(), f.bal.end());
        f.bal.erase(std::unique(f.bal.begin(), f.bal.end()), f.bal.end());
        std::sort(f.jobb.begin(), f.jobb.end());
        f.jobb.erase(std::unique(f.jobb.begin(), f.jobb.end()), f.jobb.end());
        // Nothing left on the right means no entry in either list, which keeps szamuk[i] matched
        // to adottak[i].
        if (f.jobb.empty()) continue;
        adottak.push_back(f);
        szamuk.push_back(k);
    }
}
