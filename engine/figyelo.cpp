// The closure with watched left sides.

#include "engine/figyelo.h"

#include <algorithm>

#include "engine/sorindex.h"
#include "platform/memoria.h"

namespace {

// Notes the arrival of x in a closure limited by h; returns whether h has been reached.
bool eleg(hatar& h, int x) {
    // The caller marks x before asking, so an entry counts once: with sorhiany 2, the row's first
    // arrival leaves 1 and the second returns true.
    if (h.sor && x >= 1 && sorindex_tartja(h.sor, x) && --h.sorhiany == 0) return true;
    return h.jobb && jelolo_jelolt(*h.jobb, x) && !jelolo_jelolt(*h.z, x) && --h.jobbhiany == 0;
}

}  // namespace

// The first pass stores each left side without repeats and counts how many sides hold each
// attribute; the second picks the rarest from those counts. Build again when the dependencies
// change: figyelo_lezar reads jobbtomb by the same k.
void figyelo_epit(figyelo& m) {
    m.bal.clear();
    memoria_foglal(m.bal, baltomb.elemek.size());
    memoria_foglal(m.balkezd, (std::size_t)fuggszam + 1);
    m.balkezd.assign(1, 0);
    std::vector<int> db((std::size_t)ymax + 1, 0);  // db[x + 1]: the left sides that hold x
    jelolo latott;
    for (int k = 0; k < fuggszam; ++k) {
        jelolo_urit(latott);
        for (int x : baltomb[k])
            if (!jelolo_jelolt(latott, x)) {
                jelolo_jelol(latott, x);
                m.bal.push_back(x);
                ++db[(std::size_t)(x + 1)];
            }
        m.balkezd.push_back(m.bal.size());
    }
    memoria_foglal(m.fej, (std::size_t)ymax + 1);
    memoria_foglal(m.kov, (std::size_t)fuggszam);
    memoria_foglal(m.figyelt, (std::size_t)fuggszam);
    memoria_foglal(m.tuzelt, (std::size_t)fuggszam);
    m.fej.assign((std::size_t)ymax + 1, -1);
    m.kov.assign((std::size_t)fuggszam, -1);
    m.figyelt.assign((std::size_t)fuggszam, 0);
    m.tuzelt.assign((std::size_t)fuggszam, 0);
    m.kor = 0;
    for (int k = 0; k < fuggszam; ++k) {
        // On a tie the earlier entry stays: with counts 4, 1, 1 the second entry is watched.
        std::size_t legjobb = m.balkezd[k];
        for (std::size_t p = legjobb + 1; p < m.balkezd[k + 1]; ++p)
            if (db[(std::size_t)(m.bal[p] + 1)] < db[(std::size_t)(m.bal[legjobb] + 1)]) legjobb = p;
        m.figyelt[k] = legjobb;
        int x = m.bal[legjobb];
        m.kov[k] = m.fej[(std::size_t)(x + 1)];
        m.fej[(std::size_t)(x + 1)] = k;
    }
}

bool figyelo_lezar(figyelo& m, const lista& a, hatar* h, std::size_t kuszob) {
    jelolo_urit(m.benne);
    // A new kor unmarks every dependency at once. When it wraps to 0, old stamps could match
    // again, so they are cleared and counting restarts at 1.
    if (++m.kor == 0) {
        m.tuzelt.assign(m.tuzelt.size(), 0);
        m.kor = 1;
    }
    m.elert.clear();
    m.munka = 0;
    for (int x : a)
        if (!jelolo_jelolt(m.benne, x)) {
            jelolo_jelol(m.benne, x);
            m.elert.push_back(x);
        }
    for (std::size_t i = 0; i < m.elert.size(); ++i) {
        int x = m.elert[i];
        // hol is the link that leads to k, in fej or in kov, so k can be unlinked without knowing
        // its predecessor.
        int* hol = &m.fej[(std::size_t)(x + 1)];
        while (*hol != -1) {
            int k = *hol;
            ++m.munka;
            if (m.tuzelt[k] == m.kor) {
                hol = &m.kov[k];
                continue;
            }
            // x has arrived: k watches another entry of its left side that has not, if there is one.
            std::size_t eleje = m.balkezd[k], hossz = m.balkezd[k + 1] - eleje, p = m.figyelt[k] - eleje;
            std::size_t uj = hossz;
            // The search starts after the watched position and wraps: with hossz 3 and p 2 it
            // tries 0, then 1. A side of one entry tries none and fires.
            for (std::size_t s = 1; s < hossz; ++s) {
                std::size_t q = (p + s) % hossz;
                if (!jelolo_jelolt(m.benne, m.bal[eleje + q])) {
                    uj = q;
                    break;
                }
            }
            if (uj < hossz) {
                *hol = m.kov[k];
                m.figyelt[k] = eleje + uj;
                int y = m.bal[eleje + uj];
                m.kov[k] = m.fej[(std::size_t)(y + 1)];
                m.fej[(std::size_t)(y + 1)] = k;
                continue;
            }
            // k stays on x's list: the next closure starts with nothing reached, so any entry is a
            // valid watch and none is restored.
            m.tuzelt[k] = m.kor;
            hol = &m.kov[k];
            bool vege = false;
            for (int y : jobbtomb[k])
                if (!jelolo_jelolt(m.benne, y)) {
                    jelolo_jelol(m.benne, y);
                    m.elert.push_back(y);
                    if (h && eleg(*h, y)) vege = true;
                }
            m.munka += jobbtomb[k].size();
            if (vege) {
                // Stopping here leaves elert and benne partial. Past kuszob, h is dropped instead,
                // so the closure runs on to its end.
                if (m.munka <= kuszob) return false;
                h = nullptr;
            }
        }
    }
    return true;
}
