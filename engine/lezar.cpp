// lezar: the closure, applying dependencies in the order of the plain pass-by-pass scan of the
// list. A dependency whose left side is one attribute is applicable as soon as that attribute
// arrives; the others watch one entry of their left side at a time.

#include "engine/lezar.h"

#include <algorithm>
#include <vector>

#include "engine/sorindex.h"
#include "platform/memoria.h"

namespace {

// Dependencies in list order, as a stretch of an array, taken from the front.
struct futam {
    const int* eleje;
    const int* vege;
};

// The index of one dependency list, and a call's queues.
struct figyelesek {
    unsigned long valtozas = ~0ul;     // the dependency list they were built for (fuggvaltozas)
    std::vector<int> egyes;            // the dependencies whose left side is x alone are
    std::vector<std::size_t> egyeskezd;  //   egyes[egyeskezd[x + 1] .. egyeskezd[x + 2]), increasing
    std::vector<int> bal;              // the other dependencies' different left entries, in a row
    std::vector<std::size_t> balkezd;  // dependency k's are bal[balkezd[k] .. balkezd[k + 1])
    std::vector<std::size_t> figyelt;  // figyelt[k]: where in bal the entry k watches is
    std::vector<int> fej;              // fej[x + 1]: the first dependency watching x, or -1
    std::vector<int> kov;              // kov[k]: the next dependency watching k's entry, or -1
    std::vector<futam> futamok;        // the runs of this pass, each applicable in list order
    std::vector<int> futamsor;         // the runs not used up, as a heap, the lowest head on top
    std::vector<futam> kesobb;         // runs for the next pass
    std::vector<int> kovetkezo;        // watched dependencies applicable in the next pass
    lista tar;                         // room for the watched dependencies' runs, never moved in a call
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
    fi.egyeskezd.assign(hely + 1, 0);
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
            ++fi.egyeskezd[(std::size_t)fi.bal.back() + 2];
            fi.bal.pop_back();
        }
        fi.balkezd.push_back(fi.bal.size());
    }
    for (std::size_t i = 1; i < fi.egyeskezd.size(); ++i) fi.egyeskezd[i] += fi.egyeskezd[i - 1];
    memoria_foglal(fi.egyes, fi.egyeskezd.back());
    fi.egyes.resize(fi.egyeskezd.back());
    std::vector<std::size_t> hova(fi.egyeskezd.begin(), fi.egyeskezd.end() - 1);
    memoria_foglal(fi.fej, hely);
    memoria_foglal(fi.kov, (std::size_t)fuggszam);
    memoria_foglal(fi.figyelt, (std::size_t)fuggszam);
    fi.fej.assign(hely, -1);
    fi.kov.assign((std::size_t)fuggszam, -1);
    fi.figyelt.assign((std::size_t)fuggszam, 0);
    for (int k = 0; k < fuggszam; ++k) {
        std::size_t eleje = fi.balkezd[k], vege = fi.balkezd[k + 1];
        if (eleje == vege) {
            fi.egyes[hova[(std::size_t)baltomb[k].begin()[0] + 1]++] = k;
            continue;
        }
        std::size_t legjobb = eleje;
        for (std::size_t p = eleje + 1; p < vege; ++p)
            if (db[(std::size_t)(fi.bal[p] + 1)] < db[(std::size_t)(fi.bal[legjobb] + 1)]) legjobb = p;
        fi.figyelt[k] = legjobb;
        int x = fi.bal[legjobb];
        fi.kov[k] = fi.fej[(std::size_t)(x + 1)];
        fi.fej[(std::size_t)(x + 1)] = k;
    }
    // Each watched dependency is applicable at most once in a call, and enters tar once then.
    fi.tar.clear();
    memoria_foglal(fi.tar, (std::size_t)fuggszam + 1);
    fi.tar.reserve((std::size_t)fuggszam + 1);
}

// Orders runs by their heads, the lowest on top of the heap.
bool kesobbi(int r, int q) { return *fi.futamok[(std::size_t)r].eleje > *fi.futamok[(std::size_t)q].eleje; }

// Adds the run [eleje, vege) to this pass.
void futam_tesz(const int* eleje, const int* vege) {
    if (eleje == vege) return;
    fi.futamok.push_back({eleje, vege});
    fi.futamsor.push_back((int)fi.futamok.size() - 1);
    std::push_heap(fi.futamsor.begin(), fi.futamsor.end(), kesobbi);
}

// Makes tar[eleje ..], watched dependencies that have become applicable, a run of this pass.
void tarbol(std::size_t eleje) {
    std::sort(fi.tar.begin() + (long)eleje, fi.tar.end());
    futam_tesz(fi.tar.data() + eleje, fi.tar.data() + fi.tar.size());
}

// Returns the first applicable dependency of this pass in list order and takes it off; -1: none.
int kovetkezo() {
    if (fi.futamsor.empty()) return -1;
    std::pop_heap(fi.futamsor.begin(), fi.futamsor.end(), kesobbi);
    futam& r = fi.futamok[(std::size_t)fi.futamsor.back()];
    int k = *r.eleje++;
    if (r.eleje < r.vege) std::push_heap(fi.futamsor.begin(), fi.futamsor.end(), kesobbi);
    else fi.futamsor.pop_back();
    return k;
}

// Starts the next pass with what has become applicable for it.
void menet_indit() {
    fi.futamok.clear();
    fi.futamsor.clear();
    for (const futam& r : fi.kesobb) futam_tesz(r.eleje, r.vege);
    fi.kesobb.clear();
    std::size_t eleje = fi.tar.size();
    fi.tar.insert(fi.tar.end(), fi.kovetkezo.begin(), fi.kovetkezo.end());
    fi.kovetkezo.clear();
    tarbol(eleje);
}

// Takes in x, which has just joined the closure benne while dependency hol was applied (-1:
// while the argument was taken in). A dependency that x makes applicable is applied in this pass
// when it stands after hol, else in the next.
void erkezik(const jelolo& benne, int x, int hol) {
    if ((std::size_t)(x + 1) >= fi.fej.size()) return;
    const int* eleje = fi.egyes.data() + fi.egyeskezd[(std::size_t)x + 1];
    const int* vege = fi.egyes.data() + fi.egyeskezd[(std::size_t)x + 2];
    ++fi.munka;
    if (eleje < vege) {
        const int* kozep = std::upper_bound(eleje, vege, hol);
        futam_tesz(kozep, vege);
        if (eleje < kozep) fi.kesobb.push_back({eleje, kozep});
    }
    if (fi.fej[(std::size_t)(x + 1)] == -1) return;
    std::size_t tar_eleje = fi.tar.size();
    int* p = &fi.fej[(std::size_t)(x + 1)];
    while (*p != -1) {
        int k = *p;
        ++fi.munka;
        // k watches another entry of its left side that has not arrived, if there is one.
        std::size_t bal = fi.balkezd[k], hossz = fi.balkezd[k + 1] - bal, hely = fi.figyelt[k] - bal;
        std::size_t uj = hossz;
        for (std::size_t s = 1; s < hossz; ++s) {
            std::size_t q = (hely + s) % hossz;
            if (!jelolo_jelolt(benne, fi.bal[bal + q])) {
                uj = q;
                break;
            }
        }
        if (uj == hossz) {
            if (k > hol) fi.tar.push_back(k);
            else fi.kovetkezo.push_back(k);
            p = &fi.kov[k];
            continue;
        }
        *p = fi.kov[k];
        fi.figyelt[k] = bal + uj;
        int y = fi.bal[bal + uj];
        fi.kov[k] = fi.fej[(std::size_t)(y + 1)];
        fi.fej[(std::size_t)(y + 1)] = k;
    }
    if (fi.tar.size() > tar_eleje) tarbol(tar_eleje);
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
    fi.tar.clear();
    fi.kesobb.clear();
    fi.kovetkezo.clear();
    menet_indit();
    fi.munka = 0;
    ered = a;
    // The argument's entries go in first, and everything they make applicable into the first pass.
    for (int x : a)
        if (!jelolo_jelolt(benne, x)) {
            jelolo_jelol(benne, x);
            erkezik(benne, x, -1);
        }
    lezar_hatar* kerdo = h;  // keeps the work's figure even once h no longer stops the closure
    bool egesz = true;
    while (egesz && !fi.futamsor.empty()) {
        for (int k; (k = kovetkezo()) >= 0;) {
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
        if (egesz) menet_indit();
    }
    if (kerdo) kerdo->munka = fi.munka;
    return egesz;
}
