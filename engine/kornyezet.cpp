// kornyezet: the index of the dependency list for closures, and the watches' moves.

#include "engine/kornyezet.h"

#include <algorithm>

#include "engine/jelolo.h"
#include "platform/memoria.h"

namespace {

kornyezet_index kesz;  // the index of the dependency list last read: built by kornyezet_epit

// Counts into kezd, for every entry x, the places it needs at kezd[x + 1], and turns the counts
// into starts.
void kezdetek(std::vector<int>& kezd) {
    for (std::size_t i = 1; i < kezd.size(); ++i) kezd[i] += kezd[i - 1];
}

// Gathers into ix each dependency's different left entries; returns for every entry x, at
// [x + 1], how many left sides hold it. The left sides read serve as they are unless one names an
// entry twice: only then are they copied, each entry once.
std::vector<int> balok(kornyezet_index& ix) {
    std::size_t meret = (std::size_t)ix.felso + 2;  // entries -1..felso
    std::vector<int> db(meret, 0);
    jelolo latott;
    jelolo_meret(latott, ix.felso + 1);
    std::size_t kulonbozo = 0;
    for (int k = 0; k < fuggszam; ++k)
        jelolo_egyszer(latott, baltomb[k], [&](int x) {
            ++db[(std::size_t)(x + 1)];
            ++kulonbozo;
        });
    ix.sajat_bal = {};
    ix.sajat_balkezd = {};
    if (kulonbozo == baltomb.elemek.size()) {
        ix.bal = baltomb.elemek.data();
        ix.balkezd = baltomb.kezdet.data();
        return db;
    }
    memoria_foglal(ix.sajat_bal, kulonbozo);
    memoria_foglal(ix.sajat_balkezd, (std::size_t)fuggszam + 1);
    ix.sajat_balkezd.push_back(0);
    for (int k = 0; k < fuggszam; ++k) {
        jelolo_egyszer(latott, baltomb[k], [&](int x) { ix.sajat_bal.push_back(x); });
        ix.sajat_balkezd.push_back((std::uint32_t)ix.sajat_bal.size());
    }
    ix.bal = ix.sajat_bal.data();
    ix.balkezd = ix.sajat_balkezd.data();
    return db;
}

// Sorts the dependencies of ix into those of one left entry and those that watch one, each at
// the entry of its left side that the fewest left sides hold (db, from balok).
void figyelok(kornyezet_index& ix, const std::vector<int>& db) {
    std::size_t meret = db.size();
    ix.egyeskezd.assign(meret + 1, 0);
    ix.figyelokezd.assign(meret + 1, 0);
    ix.figyelt.assign((std::size_t)fuggszam, 0);
    for (int k = 0; k < fuggszam; ++k) {
        std::size_t eleje = ix.balkezd[(std::size_t)k], vege = ix.balkezd[(std::size_t)k + 1];
        if (vege - eleje == 1) {
            ++ix.egyeskezd[(std::size_t)ix.bal[eleje] + 2];
            continue;
        }
        std::size_t legjobb = eleje;
        for (std::size_t p = eleje + 1; p < vege; ++p)
            if (db[(std::size_t)(ix.bal[p] + 1)] < db[(std::size_t)(ix.bal[legjobb] + 1)]) legjobb = p;
        ix.figyelt[(std::size_t)k] = (int)(legjobb - eleje);
        ++ix.figyelokezd[(std::size_t)ix.bal[legjobb] + 2];
    }
    kezdetek(ix.egyeskezd);
    kezdetek(ix.figyelokezd);
    ix.egyes.resize((std::size_t)ix.egyeskezd.back());
    ix.figyelo.resize((std::size_t)ix.figyelokezd.back());
    std::vector<int> e(ix.egyeskezd), f(ix.figyelokezd);  // where the next of each entry goes
    for (int k = 0; k < fuggszam; ++k) {
        std::size_t eleje = ix.balkezd[(std::size_t)k], vege = ix.balkezd[(std::size_t)k + 1];
        if (vege - eleje == 1)
            ix.egyes[(std::size_t)e[(std::size_t)ix.bal[eleje] + 1]++] = k;
        else
            ix.figyelo[(std::size_t)f[(std::size_t)ix.bal[eleje + (std::size_t)ix.figyelt[(std::size_t)k]] + 1]++] = k;
    }
}

}  // namespace

const kornyezet_index& kornyezet_epit() {
    kornyezet_index& ix = kesz;
    if (ix.valtozas == fuggvaltozas) return ix;
    ix.valtozas = fuggvaltozas;
    ix.felso = 0;
    for (const oldalak* o : {&baltomb, &jobbtomb})
        for (int x : o->elemek) ix.felso = std::max(ix.felso, x);
    figyelok(ix, balok(ix));
    return ix;
}

bool kornyezet_reszlet::atnez(const kornyezet_index& ix, allas& t, int melyik, int k, std::size_t hol, std::size_t& munka) {
    std::size_t eleje = ix.balkezd[(std::size_t)k], hossz = ix.balkezd[(std::size_t)k + 1] - eleje;
    // From the watched entry on, round the left side, so that a closure passes each entry once.
    for (std::size_t s = 1; s < hossz; ++s) {
        std::size_t q = (hol + s) % hossz;
        ++munka;
        int y = ix.bal[eleje + q];
        if (kornyezet_benne(t, melyik, y)) continue;
        allas_ir(t, kornyezet_cim(kornyezet_poz, melyik, k), (int)q);
        std::uint64_t fej = kornyezet_cim(kornyezet_fej, melyik, y);
        allas_ir(t, kornyezet_cim(kornyezet_kov, melyik, k), std::max(allas_olvas(t, fej), 0));
        allas_ir(t, fej, k + 1);
        return false;
    }
    return true;
}
