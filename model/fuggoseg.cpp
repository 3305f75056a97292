// The dependency list: parsing its lines and echoing them.

#include "model/fuggoseg.h"

#include <algorithm>
#include <charconv>

#include "platform/memoria.h"
#include "model/olvaso.h"
#include "model/tabla.h"

namespace {

// Makes room in l for the entries of part of a line, growing it by at least half, so that a long
// line is stored once at its own size and many short lines cost no reallocation each. The part
// has at most one entry more than its commas, and never more than its bytes and one.
void helyet(lista& l, const char* eleje, const char* vege) {
    std::size_t szabad = l.capacity() - l.size();
    if (szabad > (std::size_t)(vege - eleje)) return;
    std::size_t n = (std::size_t)std::count(eleje, vege, ',') + 1;
    if (szabad < n) memoria_bovit(l, n);
}

// Appends the entries of l, each followed by two blanks, to ki; past 64 KiB ki goes to folyam.
void oldalt(oldal l, std::string& ki, std::ostream* folyam) {
    char szam[16];
    for (int x : l) {
        char* vege = std::to_chars(szam, szam + sizeof szam - 2, x).ptr;
        *vege++ = ' ';
        *vege++ = ' ';
        ki.append(szam, vege);
        if (folyam && ki.size() >= ((std::size_t)1 << 16)) {
            folyam->write(ki.data(), (std::streamsize)ki.size());
            ki.clear();
        }
    }
}

void visszhangoz(oldal bal, oldal jobb, std::string& ki, std::ostream* folyam) {
    oldalt(bal, ki, folyam);
    ki += " => ";
    oldalt(jobb, ki, folyam);
    ki += '\n';
}

}  // namespace

oldal nezet(const lista& l) { return {l.data(), l.data() + l.size()}; }

bool bont(const std::string& sor, lista& bal, lista& jobb) {
    std::string_view s(sor);
    std::size_t hossz = s.size();
    // The last byte is never examined here: a line that ends in "-" has no arrow.
    std::size_t nyil = hossz < 2 ? std::string_view::npos : s.substr(0, hossz - 1).find('-');
    if (nyil == std::string_view::npos) return false;
    helyet(bal, s.data(), s.data() + nyil);
    std::size_t kezd = 0;
    for (std::size_t p = 0; p <= nyil; ++p)
        if (p == nyil || s[p] == ',') {
            bal.push_back(keres_nev(s.substr(kezd, p - kezd)));
            kezd = p + 1;
        }
    // The arrow's second byte is skipped unseen, whatever it is.
    std::size_t q = nyil + 2;
    helyet(jobb, s.data() + std::min(q, hossz), s.data() + hossz);
    kezd = q;
    while (q < hossz) {
        if (s[q] == ',') {
            jobb.push_back(keres_nev(s.substr(kezd, q - kezd)));
            // The byte after a comma joins the next name unexamined; after a final comma that is
            // the byte 0 just past the line.
            if (++q == hossz) {
                jobb.push_back(keres_nev(std::string_view("\0", 1)));
                return true;
            }
            kezd = q;
        }
        ++q;
    }
    jobb.push_back(keres_nev(s.substr(std::min(kezd, hossz))));
    return true;
}

void visszhang(const lista& bal, const lista& jobb, std::string& ki) {
    visszhangoz(nezet(bal), nezet(jobb), ki, nullptr);
}

void felvesz(const lista& bal, const lista& jobb) {
    baltomb.elemek.insert(baltomb.elemek.end(), bal.begin(), bal.end());
    baltomb.kezdet.push_back(baltomb.elemek.size());
    jobbtomb.elemek.insert(jobbtomb.elemek.end(), jobb.begin(), jobb.end());
    jobbtomb.kezdet.push_back(jobbtomb.elemek.size());
    ++fuggszam;
}

void fuggoseg_torol() {
    baltomb = oldalak{};
    jobbtomb = oldalak{};
    fuggszam = 0;
}

bool beolvas(std::ostream& ki, hibajel& hiba) {
    fuggoseg_torol();
    std::string sor;
    while (!f.vege) {
        olvas(f, str);
        if (str.empty()) break;
        // The sides are split straight into the lists' own storage.
        if (!bont(str, baltomb.elemek, jobbtomb.elemek)) {
            baltomb.elemek.resize(baltomb.kezdet.back());
            jobbtomb.elemek.resize(jobbtomb.kezdet.back());
            hiba = {"dependency has no \"->\"", input, f.sorszam, ""};
            return false;
        }
        memoria_bovit(baltomb.kezdet, 1);
        memoria_bovit(jobbtomb.kezdet, 1);
        baltomb.kezdet.push_back(baltomb.elemek.size());
        jobbtomb.kezdet.push_back(jobbtomb.elemek.size());
        sor.clear();
        visszhangoz(baltomb[fuggszam], jobbtomb[fuggszam], sor, &ki);
        ki.write(sor.data(), (std::streamsize)sor.size());
        ki.flush();
        ++fuggszam;
    }
    return true;
}
