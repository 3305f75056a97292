// lezar: the closure with watched left sides, applying dependencies in the order of the plain
// pass-by-pass scan of the list.

#include "engine/lezar.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/sorindex.h"
#include "platform/memoria.h"

namespace {

// The watches of one dependency list, and a call's queues.
struct figyelesek {
    unsigned long valtozas = ~0ul;     // the dependency list they were built for (fuggvaltozas)
    std::vector<int> bal;              // every dependency's different left entries, in a row
    std::vector<std::size_t> balkezd;  // dependency k's are bal[balkezd[k] .. balkezd[k + 1])
    std::vector<std::size_t> figyelt;  // figyelt[k]: where in bal the entry k watches is
    std::vector<int> fej;              // fej[x + 1]: the first dependency watching x, or -1
    std::vector<int> kov;              // kov[k]: the next dependency watching k's entry, or -1
    std::vector<int> menetben;         // applicable in this pass: a heap, the first in the list on top
    std::vector<int> kovetkezo;        // applicable in the next pass
    std::size_t munka = 0;             // this call's work
};

figyelesek fi;  // the watches: built by epit, moved by every call

// Builds the watches for the dependency list: each dependency watches its left entry that the
// fewest left sides hold, the first of those on ties.
void epit() {
    fi.valtozas = fuggvaltozas;
    int felso = 0;  // the largest left entry: the lists may hold entries of no table
    for (int x : baltomb.elemek) felso = std::max(felso, x);
    fi.bal.clear();
    memoria_foglal(fi.bal, baltomb.elemek.size());
    memoria_foglal(fi.balkezd, (std::size_t)fuggszam + 1);
    fi.balkezd.assign(1, 0);
    std::vector<int> db((std::size_t)felso + 2, 0);  // db[x + 1]: the left sides that hold x
    jelolo latott;
    for (int k = 0; k < fuggszam; ++k) {
        jelolo_urit(latott);
        for (int x : baltomb[k])
            if (!jelolo_jelolt(latott, x)) {
                jelolo_jelol(latott, x);
                fi.bal.push_back(x);
                ++db[(std::size_t)(x + 1)];
            }
        fi.balkezd.push_back(fi.bal.size());
    }
    memoria_foglal(fi.fej, (std::size_t)felso + 2);
    memoria_foglal(fi.kov, (std::size_t)fuggszam);
    memoria_foglal(fi.figyelt, (std::size_t)fuggszam);
    fi.fej.assign((std::size_t)felso + 2, -1);
    fi.kov.assign((std::size_t)fuggszam, -1);
    fi.figyelt.assign((std::size_t)fuggszam, 0);
    // From the last dependency down, so that each entry's watchers are listed in list order.
    for (int k = fuggszam - 1; k >= 0; --k) {
        std::size_t legjobb = fi.balkezd[k];
        for (std::size_t p = legjobb + 1; p < fi.balkezd[k + 1]; ++p)
            if (db[(std::size_t)(fi.bal[p] + 1)] < db[(std::size_t)(fi.bal[legjobb] + 1)]) legjobb = p;
        fi.figyelt[k] = legjobb;
        int x = fi.bal[legjobb];
        fi.kov[k] = fi.fej[(std::size_t)(x + 1)];
        fi.fej[(std::size_t)(x + 1)] = k;
    }
}

// Takes in x, which has just joined the closure benne while dependency hol was applied (-1:
// while the argument was taken in). A dependency whose left side x completes becomes applicable:
// in this pass when it stands after hol, else in the next.
void erkezik(const jelolo& benne, int x, int hol) {
    if ((std::size_t)(x + 1) >= fi.fej.size()) return;
    int* p = &fi.fej[(std::size_t)(x + 1)];
    while (*p != -1) {
        int k = *p;
        ++fi.munka;
        // k watches another entry of its left side that has not arrived, if there is one.
        std::size_t eleje = fi.balkezd[k], hossz = fi.balkezd[k + 1] - eleje, hely = fi.figyelt[k] - eleje;
        std::size_t uj = hossz;
        for (std::size_t s = 1; s < hossz; ++s) {
            std::size_t q = (hely + s) % hossz;
            if (!jelolo_jelolt(benne, fi.bal[eleje + q])) {
                uj = q;
                break;
            }
        }
        if (uj == hossz) {
            if (k > hol) {
                fi.menetben.push_back(k);
                std::push_heap(fi.menetben.begin(), fi.menetben.end(), std::greater<int>());
            } else {
                fi.kovetkezo.push_back(k);
            }
            p = &fi.kov[k];
            continue;
        }
        *p = fi.kov[k];
        fi.figyelt[k] = eleje + uj;
        int y = fi.bal[eleje + uj];
        fi.kov[k] = fi.fej[(std::size_t)(y + 1)];
        fi.fej[(std::size_t)(y + 1)] = k;
    }
}

// Notes the arrival of x in a closure limited by h; returns whether h has been reached.
bool eleg(lezar_hatar& h, int x) {
    if (h.sor && h.sorhiany > 0 && x >= 1 && sorindex_tartja(h.sor, x) && --h.sorhiany == 0) return true;
    return h.cel && h.celhiany > 0 && x >= 1 && jelolo_jelolt(*h.cel, x) && !(h.megvan && jelolo_jelolt(*h.megvan, x)) &&
           --h.celhiany == 0;
}

}  // namespace

bool lezar(lista& ered, jelolo& benne, const lista& a, lezar_hatar* h) {
    if (fi.valtozas != fuggvaltozas) epit();
    jelolo_urit(benne);
    fi.menetben.clear();
    fi.kovetkezo.clear();
    fi.munka = 0;
    ered = a;
    for (int x : a)
        if (!jelolo_jelolt(benne, x)) {
            jelolo_jelol(benne, x);
            erkezik(benne, x, -1);
        }
    lezar_hatar* kerdo = h;  // keeps the work's figure even once h no longer stops the closure
    bool egesz = true;
    while (!fi.menetben.empty()) {
        while (!fi.menetben.empty()) {
            std::pop_heap(fi.menetben.begin(), fi.menetben.end(), std::greater<int>());
            int k = fi.menetben.back();
            fi.menetben.pop_back();
            std::size_t eleje = ered.size();
            // Membership is against the closure before this dependency, as in unio.
            for (int y : jobbtomb[k])
                if (!jelolo_jelolt(benne, y)) ered.push_back(y);
            fi.munka += jobbtomb[k].size();
            bool megall = false;
            for (std::size_t i = eleje; i < ered.size(); ++i) {
                int y = ered[i];
                if (jelolo_jelolt(benne, y)) continue;
                jelolo_jelol(benne, y);
                erkezik(benne, y, k);
                if (h && eleg(*h, y)) megall = true;
            }
            if (megall) {
                if (fi.munka <= h->kuszob) {
                    egesz = false;
                    break;
                }
                h = nullptr;
            }
        }
        if (!egesz) break;
        // The next pass applies them in list order.
        fi.menetben.swap(fi.kovetkezo);
        std::make_heap(fi.menetben.begin(), fi.menetben.end(), std::greater<int>());
        fi.kovetkezo.clear();
    }
    if (kerdo) kerdo->munka = fi.munka;
    return egesz;
}
