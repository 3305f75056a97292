// lezar: the closure, as a walk through the entries in order of arrival. A dependency whose left
// side is one attribute is applied as soon as that attribute arrives; the others watch one entry
// of their left side at a time.

#include "engine/lezar.h"

#include <algorithm>
#include <vector>

#include "engine/sorindex.h"
#include "platform/memoria.h"
#include "model/fuggoseg.h"

namespace {

// What an arriving entry x looks up, side by side: its dependencies whose left side is x alone
// are egyes[be[x + 1].egyes .. be[x + 2].egyes), and fej is the first dependency watching x, or -1.
struct bejarat {
    int egyes = 0;
    int fej = -1;
};

// The index of one dependency list.
struct figyelesek {
    unsigned long valtozas = ~0ul;     // the dependency list they were built for (fuggvaltozas)
    std::vector<int> egyes;            // the dependencies whose left side is x alone, increasing for each x
    std::vector<bejarat> be;           // be[x + 1]: where x's dependencies are, read on x's arrival
    std::vector<int> bal;              // the other dependencies' different left entries, in a row
    std::vector<std::size_t> balkezd;  // dependency k's are bal[balkezd[k] .. balkezd[k + 1])
    std::vector<int> figyelt;          // figyelt[k]: where in k's entries of bal the one it watches is
    std::vector<int> kov;              // kov[k]: the next dependency watching k's entry, or -1
    std::size_t munka = 0;             // this call's work
};

figyelesek fi;  // the index: built by epit, its watches moved by every call

// Builds the index for the dependency list: the dependencies by their one left attribute, and
// for the others, watches: each watches its left entry that the fewest left sides hold.
void epit() {
    fi.valtozas = fuggvaltozas;
    int felso = 0;  // the largest left entry: the lists may hold entries of no table
    for (int x : baltomb.elemek) felso = std::max(felso, x);
    std::size_t hely = (std::size_t)felso + 2;
    fi.bal.clear();
    memoria_foglal(fi.bal, baltomb.elemek.size());
    memoria_foglal(fi.balkezd, (std::size_t)fuggszam + 1);
    fi.balkezd.assign(1, 0);
    std::vector<int> db(hely, 0);  // db[x + 1]: the left sides that hold x
    memoria_foglal(fi.be, hely + 1);
    fi.be.assign(hely + 1, bejarat{});
    jelolo latott;
    for (int k = 0; k < fuggszam; ++k) {
        jelolo_urit(latott);
        std::size_t eleje = fi.bal.size();
        for (int x : baltomb[k])
            if (!jelolo_jelolt(latott, x)) {
                jelolo_jelol(latott, x);
                fi.bal.push_back(x);
                ++db[(std::size_t)(x + 1)];
            }
        if (fi.bal.size() - eleje == 1) {
            ++fi.be[(std::size_t)fi.bal.back() + 2].egyes;
            fi.bal.pop_back();
        }
        fi.balkezd.push_back(fi.bal.size());
    }
    for (std::size_t i = 1; i < fi.be.size(); ++i) fi.be[i].egyes += fi.be[i - 1].egyes;
    memoria_foglal(fi.egyes, (std::size_t)fi.be.back().egyes);
    fi.egyes.resize((std::size_t)fi.be.back().egyes);
    std::vector<int> hova(hely);
    for (std::size_t i = 0; i < hely; ++i) hova[i] = fi.be[i].egyes;
    memoria_foglal(fi.kov, (std::size_t)fuggszam);
    memoria_foglal(fi.figyelt, (std::size_t)fuggszam);
    fi.kov.assign((std::size_t)fuggszam, -1);
    fi.figyelt.assign((std::size_t)fuggszam, 0);
    for (int k = 0; k < fuggszam; ++k) {
        std::size_t eleje = fi.balkezd[k], vege = fi.balkezd[k + 1];
        if (eleje == vege) {
            fi.egyes[(std::size_t)hova[(std::size_t)baltomb[k].begin()[0] + 1]++] = k;
            continue;
        }
        std::size_t legjobb = eleje;
        for (std::size_t p = eleje + 1; p < vege; ++p)
            if (db[(std::size_t)(fi.bal[p] + 1)] < db[(std::size_t)(fi.bal[legjobb] + 1)]) legjobb = p;
        fi.figyelt[k] = (int)(legjobb - eleje);
        int x = fi.bal[legjobb];
        fi.kov[k] = fi.be[(std::size_t)(x + 1)].fej;
        fi.be[(std::size_t)(x + 1)].fej = k;
    }
}

// Where the walk through the dependencies that an arriving entry makes applicable stands: first
// those whose left side is the entry alone, then those watching it.
struct jaras {
    const int* egyes;       // the next of those whose left side is the entry alone
    const int* egyes_vege;
    int* p;                 // the link to the next watcher; nullptr: none
};

// Starts the walk for x, which has just arrived in a closure.
jaras jaras_indit(int x) {
    if ((std::size_t)(x + 2) >= fi.be.size()) return {nullptr, nullptr, nullptr};
    const int* e = fi.egyes.data();
    return {e + fi.be[(std::size_t)(x + 1)].egyes, e + fi.be[(std::size_t)(x + 2)].egyes, &fi.be[(std::size_t)(x + 1)].fej};
}

// Returns the next dependency whose left side the closure benne now covers, or -1. A watcher
// that has another entry not in benne watches that one from now on.
int jaras_kovetkezo(jaras& j, const jelolo& benne) {
    if (j.egyes < j.egyes_vege) {
        ++fi.munka;
        return *j.egyes++;
    }
    while (j.p && *j.p != -1) {
        int k = *j.p;
        ++fi.munka;
        std::size_t bal = fi.balkezd[k], hossz = fi.balkezd[k + 1] - bal, hely = (std::size_t)fi.figyelt[k];
        std::size_t uj = hossz;
        // From the watched entry on, round the left side, so that a closure passes each entry once.
        for (std::size_t s = 1; s < hossz; ++s) {
            std::size_t q = (hely + s) % hossz;
            if (!jelolo_jelolt(benne, fi.bal[bal + q])) {
                uj = q;
                break;
            }
        }
        if (uj == hossz) {
            j.p = &fi.kov[k];
            return k;
        }
        *j.p = fi.kov[k];
        fi.figyelt[k] = (int)uj;
        int y = fi.bal[bal + uj];
        fi.kov[k] = fi.be[(std::size_t)(y + 1)].fej;
        fi.be[(std::size_t)(y + 1)].fej = k;
    }
    return -1;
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
    fi.munka = 0;
    ered.clear();
    for (int x : a)
        if (!jelolo_jelolt(benne, x)) {
            jelolo_jelol(benne, x);
            ered.push_back(x);
        }
    // ered is also the queue of arrivals: each, in turn, applies what it completes.
    for (std::size_t i = 0; i < ered.size(); ++i) {
        int x = ered[i];
        bool megall = false;
        jaras j = jaras_indit(x);
        for (int k; (k = jaras_kovetkezo(j, benne)) >= 0;) {
            for (int y : jobbtomb[k])
                if (!jelolo_jelolt(benne, y)) {
                    jelolo_jelol(benne, y);
                    ered.push_back(y);
                    if (h && eleg(*h, y)) megall = true;
                }
            fi.munka += jobbtomb[k].size();
            if (!megall) continue;
            h->munka = fi.munka;
            if (fi.munka <= h->kuszob) return false;
            // Past its limit the closure is finished, to be kept.
            h = nullptr;
            megall = false;
        }
    }
    if (h) h->munka = fi.munka;
    return true;
}
