// The dependency list: parsing its lines and echoing them.

#include "model/fuggoseg.h"

#include <algorithm>
#include <charconv>

#include "platform/memoria.h"
#include "model/olvaso.h"
#include "model/tabla.h"

namespace {

// A long echo line goes out in pieces of about this many bytes, flushed once at its end.
constexpr std::size_t visszhang_darab = (std::size_t)1 << 16;

// Makes room in l for the entries of part of a line, growing it by at least half, so that a long
// line is stored once at its own size and many short lines cost no reallocation each. The part
// has at most one entry more than its commas, and never more than its bytes and one.
void teret(lista& l, const char* eleje, const char* vege) {
    std::size_t szabad = l.capacity() - l.size();
    if (szabad > (std::size_t)(vege - eleje)) return;
    std::size_t n = (std::size_t)std::count(eleje, vege, ',') + 1;
    if (szabad < n) memoria_bovit(l, n);
}

// Appends the entries of l, each followed by two blanks, to szoveg; past 64 KiB szoveg goes to folyam.
void oldalt(oldal l, std::string& szoveg, std::ostream* folyam) {
    char szamjegyek[16];
    for (int x : l) {
        char* vege = std::to_chars(szamjegyek, szamjegyek + sizeof szamjegyek - 2, x).ptr;
        *vege++ = ' ';
        *vege++ = ' ';
        szoveg.append(szamjegyek, vege);
        if (folyam && szoveg.size() >= visszhang_darab) {
            folyam->write(szoveg.data(), (std::streamsize)szoveg.size());
            szoveg.clear();
        }
    }
}

// Appends the echo line of bal -> jobb to szoveg, as oldalt does.
void visszhangoz(oldal bal, oldal jobb, std::string& szoveg, std::ostream* folyam) {
    oldalt(bal, szoveg, folyam);
    szoveg += " => ";
    oldalt(jobb, szoveg, folyam);
    szoveg += '\n';
}

}  // namespace

oldal fuggoseg_nezet(const lista& l) { return {l.data(), l.data() + l.size()}; }

std::size_t fuggoseg_nyil(std::string_view szovegsor) {
    // The last byte is never examined: a line that ends in "-" has no arrow.
    return szovegsor.size() < 2 ? std::string_view::npos : szovegsor.substr(0, szovegsor.size() - 1).find('-');
}

bool fuggoseg_bont(std::string_view s, lista& bal, lista& jobb) {
    std::size_t nyil = fuggoseg_nyil(s);
    if (nyil == std::string_view::npos) return false;
    teret(bal, s.data(), s.data() + nyil);
    teret(jobb, s.data() + std::min(nyil + 2, s.size()), s.data() + s.size());
    return fuggoseg_szetvag(s, [&](bool balra, std::string_view nev) { (balra ? bal : jobb).push_back(tabla_nev(nev)); });
}

void fuggoseg_visszhang(const lista& bal, const lista& jobb, std::string& szoveg) {
    visszhangoz(fuggoseg_nezet(bal), fuggoseg_nezet(jobb), szoveg, nullptr);
}

void fuggoseg_felvesz(const lista& bal, const lista& jobb) {
    baltomb.elemek.insert(baltomb.elemek.end(), bal.begin(), bal.end());
    oldalak_befejez(baltomb);
    jobbtomb.elemek.insert(jobbtomb.elemek.end(), jobb.begin(), jobb.end());
    oldalak_befejez(jobbtomb);
    ++fuggszam;
    ++fuggvaltozas;
}

void fuggoseg_torol() {
    baltomb = oldalak{};
    jobbtomb = oldalak{};
    fuggszam = 0;
    ++fuggvaltozas;
}

bool fuggoseg_beolvas(std::ostream& konzol, hibajel& hiba) {
    fuggoseg_torol();
    std::string szovegsor;
    while (!f.vege) {
        // The line is read where it lies in the input: a dependency as large as the input is not
        // copied.
        std::string_view nezet;
        olvaso_kovetkezo_nezet(f, nezet);
        if (nezet.empty()) break;
        // The sides are split straight into the lists' own storage.
        if (!fuggoseg_bont(nezet, baltomb.elemek, jobbtomb.elemek)) {
            hiba = {hibajel_nyil, input, f.sorszam, ""};
            return false;
        }
        memoria_bovit(baltomb.kezdet, 1);
        memoria_bovit(jobbtomb.kezdet, 1);
        oldalak_befejez(baltomb);
        oldalak_befejez(jobbtomb);
        szovegsor.clear();
        visszhangoz(baltomb[fuggszam], jobbtomb[fuggszam], szovegsor, &konzol);
        konzol.write(szovegsor.data(), (std::streamsize)szovegsor.size());
        konzol.flush();
        ++fuggszam;
        ++fuggvaltozas;
    }
    return true;
}
