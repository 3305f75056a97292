// fo_e: the dependency reader followed by the preservation test.

#include "engine/fo_e.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/emlek.h"
#include "engine/jelolo.h"
#include "engine/lezar.h"
#include "engine/lista.h"
#include "engine/sorindex.h"
#include "model/olvaso.h"
#include "model/tabla.h"
#include "model/fuggoseg.h"
#include "model/rekesz.h"
#include "platform/memoria.h"

namespace {

// The preservation test. A dependency X -> Y is preserved when Y can be reached from X using
// only what each subschema derives by itself: starting from Z = X, a subschema row takes the
// part of Z it holds (metszet), closes it under all dependencies (lezar), and gives back to Z
// the part of that closure it holds (metszet, unio); rows repeat until none adds anything. The
// decomposition preserves the dependencies when every Y lies in its Z (reszhalmaza).
//
// Z only grows, and a row's step is monotone in Z, so the Z that rows reach in passes is the
// Z that any order of row steps reaches, and the test may step the rows in any order, as long
// as every row whose part of Z has grown since its last step is stepped again. So:
// - dependencies with the same left side have the same Z: they form a group, tested once, until
//   every right side of the group is in Z or Z is whole;
// - the work is a stack, so that the test follows what it has just reached, as a walk along a
//   chain does: an attribute that joins Z goes on it, and when it comes off, the rows holding it
//   go on it; of the attributes joining together, the one held by the fewest rows comes off
//   first, so an attribute that many rows hold is opened only when nothing else is left;
// - rows that hold a still-missing attribute of Y are stepped before all else, and are looked
//   up through Y's rows at the start when those are fewer than Z's;
// - a row whose part of Z is the whole row adds nothing and is skipped;
// - a row's closure stops once it has reached the whole row, or, when the row holds all of Y
//   still missing, all of that; a closure that has cost much by then is finished, and kept
//   once it is asked for again.

// Closures that cost less than this many steps per entry of their argument, plus a few, are
// computed again when asked for again rather than finished and kept.
constexpr std::size_t olcso_szorzo = 4, olcso_alap = 16;
// The entries of a row step's argument whose own kept closures are tried for its closure.
constexpr std::size_t egyes_proba = 8;
// The cache's room beyond twice the input's own entries.
constexpr std::size_t emlek_alap = std::size_t(1) << 16;

// The groups of dependencies that share a left side.
struct csoportok {
    std::vector<int> csoport;       // csoport[k]: dependency k's group, numbered in order of first use
    std::vector<int> tagkezd;       // group g's dependencies are tagok[tagkezd[g] .. tagkezd[g + 1]),
    std::vector<int> tagok;         //   increasing
    std::vector<signed char> jo;    // jo[k]: 1 dependency k is preserved, 0 not, -1 not tested yet
};

// Row steps, kept flat until they are shown: step s took elemek[hatar[2s] .. hatar[2s + 1]) from
// row sorok[s] and added elemek[hatar[2s + 1] .. hatar[2s + 2]).
struct lepestar {
    std::vector<int> sorok;
    std::vector<std::size_t> hatar{0};
    lista elemek;
    std::size_t size() const { return sorok.size(); }
    void clear() {
        sorok.clear();
        hatar.assign(1, 0);
        elemek.clear();
    }
};

// Keeps the step of row i that took resz and added uj.
void lepestar_tesz(lepestar& l, int i, const lista& resz, const int* uj, const int* uj_vege) {
    l.sorok.push_back(i);
    l.elemek.insert(l.elemek.end(), resz.begin(), resz.end());
    l.hatar.push_back(l.elemek.size());
    l.elemek.insert(l.elemek.end(), uj, uj_vege);
    l.hatar.push_back(l.elemek.size());
}

// Returns step s of l.
lepes lepestar_lepes(const lepestar& l, std::size_t s) {
    const int* e = l.elemek.data();
    return {l.sorok[s], lista(e + l.hatar[2 * s], e + l.hatar[2 * s + 1]), lista(e + l.hatar[2 * s + 1], e + l.hatar[2 * s + 2])};
}

// Where the depth-first order of the groups stands in group g: at right entry p of its dependency
// tagok[tag].
struct vegig_hely {
    int g, tag;
    std::size_t p;
};

// The test's state, built when the test starts.
struct teszt_munka {
    sorindex sorai;               // the rows holding each attribute
    emlek tar;                    // closures asked for again
    csoportok cs;                 // the groups of the dependency list
    jelolo zben;                  // Z of the group under test
    lista z;                      // Z, in order of joining
    std::size_t z_indulo = 0;     // the entries of z that X gave
    jelolo jobbra;                // the group's right sides
    lista jobb;                   // the group's different right entries
    int hianyzik = 0;             // entries of jobb not in Z that Z can still reach
    std::vector<char> sorban;     // sorban[i]: row i is queued
    std::vector<int> elso;        // queued rows holding missing entries of Y, latest on top
    std::vector<int> verem;       // the other work, latest on top: row i as i, attribute x as -x
    lista resz, zart, ad;         // a row step's part of Z, its closure, and what it gives back
    lista egy;                    // one entry of resz, to look its closure up
    std::vector<vegig_hely> ut;   // the groups on the way down to the group tested next
    jelolo benne;                 // the closure zart's entries
    bool atvesz = false;          // Zs kept from earlier groups are taken over
    std::vector<int> thol;        // thol[x]: attribute x's kept Z is tartott[thatar[thol[x]] .. thatar[thol[x] + 1]); -1: none
    std::vector<std::size_t> thatar{0};
    lista tartott;                // the kept Zs of the groups whose left side is one attribute
    std::size_t tkorlat = 0;      // entries kept at most
    std::size_t atvesz_keret = 0; // work the group under test may still spend looking into kept Zs
    bool nyomoz = false;          // the steps that add to Z are written to lepesek
    lepestar lepesek;             // the group's steps that added to Z, in order
    std::vector<int> mikor;       // mikor[x]: the steps taken when attribute x joined Z
};

teszt_munka t;  // the test's state: reset by teszt_indit, written by the test

// Writes into kulcs the different entries of dependency k's left side, increasing: the group's key.
void kulcsa(int k, lista& kulcs) {
    kulcs.assign(baltomb[k].begin(), baltomb[k].end());
    if (kulcs.size() == 2 && kulcs[0] > kulcs[1]) std::swap(kulcs[0], kulcs[1]);
    if (kulcs.size() > 2) std::sort(kulcs.begin(), kulcs.end());
    kulcs.erase(std::unique(kulcs.begin(), kulcs.end()), kulcs.end());
}

// Returns the hash of a group's key.
std::uint64_t kulcs_kivonat(const lista& kulcs) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int x : kulcs) h = (h ^ (std::uint32_t)x) * 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 29);
}

// Sorts the dependencies into groups by their left side's different entries, as a set, the groups
// numbered in order of their first dependency.
void csoportosit(csoportok& cs) {
    // Open addressing over the groups' first dependencies, by the hash of their key.
    std::size_t meret = 16;
    while (meret < 2 * (std::size_t)fuggszam) meret *= 2;
    std::vector<int> rekesz(meret, -1);
    std::vector<int> elsok;                 // elsok[g]: group g's first dependency
    std::vector<std::uint64_t> kivonatok;   // kivonatok[g]: the hash of group g's key
    lista kulcs, masik;
    cs.csoport.assign((std::size_t)fuggszam, 0);
    for (int k = 0; k < fuggszam; ++k) {
        kulcsa(k, kulcs);
        std::uint64_t h = kulcs_kivonat(kulcs);
        std::size_t i = rekesz_hely(meret, h, [&](std::size_t j) {
            int g = rekesz[j];
            if (g < 0) return true;
            if (kivonatok[(std::size_t)g] != h) return false;
            kulcsa(elsok[(std::size_t)g], masik);
            return masik == kulcs;
        });
        if (rekesz[i] < 0) {
            rekesz[i] = (int)elsok.size();
            elsok.push_back(k);
            kivonatok.push_back(h);
        }
        cs.csoport[(std::size_t)k] = rekesz[i];
    }
    std::size_t db = elsok.size();
    cs.tagkezd.assign(db + 1, 0);
    for (int g : cs.csoport) ++cs.tagkezd[(std::size_t)g + 1];
    for (std::size_t g = 1; g < cs.tagkezd.size(); ++g) cs.tagkezd[g] += cs.tagkezd[g - 1];
    cs.tagok.resize((std::size_t)fuggszam);
    std::vector<int> hova(cs.tagkezd.begin(), cs.tagkezd.end() - 1);
    for (int k = 0; k < fuggszam; ++k) cs.tagok[(std::size_t)hova[(std::size_t)cs.csoport[(std::size_t)k]]++] = k;
    cs.jo.assign((std::size_t)fuggszam, -1);
}

// Takes y into Z.
void felvesz(int y) {
    jelolo_jelol(t.zben, y);
    t.z.push_back(y);
}

// When attribute x has a kept Z, which the Z of {x} holds, and so every Z that holds x: takes
// the missing right entries found there into Z.
void atvesz(int x) {
    int hol = t.thol[(std::size_t)x];
    if (hol < 0 || t.atvesz_keret == 0) return;
    std::size_t eleje = t.thatar[(std::size_t)hol], vege = t.thatar[(std::size_t)hol + 1];
    if (vege - eleje <= t.jobb.size()) {
        t.atvesz_keret -= std::min(t.atvesz_keret, vege - eleje);
        for (std::size_t i = eleje; i < vege; ++i) {
            int y = t.tartott[i];
            if (jelolo_jelolt(t.jobbra, y) && !jelolo_jelolt(t.zben, y)) felvesz(y);
        }
        return;
    }
    t.atvesz_keret -= std::min(t.atvesz_keret, t.jobb.size());
    for (int y : t.jobb)
        if (y >= 1 && !jelolo_jelolt(t.zben, y) && std::binary_search(t.tartott.begin() + (long)eleje, t.tartott.begin() + (long)vege, y))
            felvesz(y);
}

// Notes what x, which has just joined Z, means to the test.
void csatlakozott(int x) {
    if (jelolo_jelolt(t.jobbra, x)) --t.hianyzik;
    if (x < 1) return;
    t.verem.push_back(-x);
    if (t.nyomoz) t.mikor[(std::size_t)x] = (int)t.lepesek.size();
    if (t.atvesz && t.hianyzik > 0) atvesz(x);
}

// Orders the attributes put on the stack from position tol on, the one held by the fewest rows
// on top, and of those the lowest.
void rendez(std::size_t tol) {
    std::sort(t.verem.begin() + (long)tol, t.verem.end(), [&](int a, int b) {
        int da = sorindex_db(t.sorai, -a), db = sorindex_db(t.sorai, -b);
        return da != db ? da > db : a < b;
    });
}

// Returns whether row i holds x (no row holds -1).
bool tart(int i, int x) { return x >= 1 && sorindex_tartja(i, x); }

// Returns how many of the missing entries of Y row i holds.
int hianyt_tart(int i) {
    int db = 0;
    oldal sor = tabla.sorok[i];
    if (t.jobb.size() < sor.size()) {
        for (int y : t.jobb)
            if (!jelolo_jelolt(t.zben, y) && tart(i, y)) ++db;
    } else {
        for (int c : sor)
            if (jelolo_jelolt(t.jobbra, c) && !jelolo_jelolt(t.zben, c)) ++db;
    }
    return db;
}

// Queues the rows holding x that are not queued.
void kibont(int x) {
    for (int j = t.sorai.kezdet[x]; j < t.sorai.kezdet[x + 1]; ++j) {
        int i = t.sorai.sorai[(std::size_t)j];
        if (t.sorban[(std::size_t)i]) continue;
        t.sorban[(std::size_t)i] = 1;
        (hianyt_tart(i) ? t.elso : t.verem).push_back(i);
    }
}

// Returns the kept closure of an entry x of t.resz when that closure holds all of t.resz, or
// nullptr: the closure of t.resz is then the closure of x.
const lista* kulcs_zarja() {
    for (std::size_t j = 0; j < t.resz.size() && j < egyes_proba; ++j) {
        t.egy.assign(1, t.resz[j]);
        const lista* kesz = emlek_keres(t.tar, t.egy);
        if (kesz && std::all_of(t.resz.begin(), t.resz.end(), [&](int x) { return std::binary_search(kesz->begin(), kesz->end(), x); }))
            return kesz;
    }
    return nullptr;
}

// Closes t.resz, Z's part in row i, into t.ad, the part of its closure that the row holds.
void zarja(int i) {
    const lista* kesz = emlek_keres(t.tar, t.resz);
    if (!kesz && t.resz.size() > 1) kesz = kulcs_zarja();
    if (kesz) {
        lista_metszet_rendezett(t.ad, *kesz, i);
        return;
    }
    lezar_hatar h;
    h.sor = i;
    h.sorhiany = tabla.sorok[i].size() - t.resz.size();
    if (hianyt_tart(i) == t.hianyzik) {
        h.cel = &t.jobbra;
        h.megvan = &t.zben;
        h.celhiany = (std::size_t)t.hianyzik;
    }
    h.kuszob = olcso_szorzo * (t.resz.size() + olcso_alap);
    bool egesz = lezar(t.zart, t.benne, t.resz, &h);
    metszet(t.ad, t.zart, t.benne, i);
    // The closure of one attribute is kept at once: kulcs_zarja looks for it as the closure of the
    // parts that it holds.
    if (egesz && h.munka > h.kuszob && (t.resz.size() == 1 || emlek_masodszor(t.tar, t.resz))) {
        lista zart = t.zart;
        std::sort(zart.begin(), zart.end());
        zart.erase(std::unique(zart.begin(), zart.end()), zart.end());
        emlek_tesz(t.tar, t.resz, std::move(zart));
    }
}

// Steps row i: gives Z the part of the closure of Z's part in the row that the row holds.
void lep(int i) {
    metszet(t.resz, t.z, t.zben, i);
    if (t.resz.size() == tabla.sorok[i].size()) return;
    zarja(i);
    std::size_t eleje = t.z.size(), tol = t.verem.size();
    if (!unio(t.z, t.zben, t.ad)) return;
    if (t.nyomoz) lepestar_tesz(t.lepesek, i, t.resz, t.z.data() + eleje, t.z.data() + t.z.size());
    // What a kept Z gives joins z behind them, and is noted by the same loop.
    for (std::size_t j = eleje; j < t.z.size(); ++j) csatlakozott(t.z[j]);
    rendez(tol);
}

// Queues the rows that hold a missing entry of Y and some of Z, found through Y's rows, when
// those are fewer than the rows of Z: then the rows that can end the test come first, without
// opening an attribute that many rows hold.
void celsorok() {
    std::size_t z_sorai = 0, y_sorai = 0;
    for (int x : t.z) z_sorai += (std::size_t)sorindex_db(t.sorai, x);
    for (int y : t.jobb)
        if (!jelolo_jelolt(t.zben, y)) y_sorai += (std::size_t)sorindex_db(t.sorai, y);
    if (y_sorai > z_sorai) return;
    // From the last right entry back, so that the rows of the group's first dependency come first.
    for (auto hol = t.jobb.rbegin(); hol != t.jobb.rend(); ++hol) {
        int y = *hol;
        if (jelolo_jelolt(t.zben, y) || y < 1) continue;
        for (int j = t.sorai.kezdet[y]; j < t.sorai.kezdet[y + 1]; ++j) {
            int i = t.sorai.sorai[(std::size_t)j];
            if (t.sorban[(std::size_t)i]) continue;
            oldal sor = tabla.sorok[i];
            bool van = t.z.size() < sor.size()
                           ? std::any_of(t.z.begin(), t.z.end(), [&](int x) { return tart(i, x); })
                           : std::any_of(sor.begin(), sor.end(), [&](int c) { return jelolo_jelolt(t.zben, c); });
            if (!van) continue;
            t.sorban[(std::size_t)i] = 1;
            t.elso.push_back(i);
        }
    }
}

// Grows Z from the left side of group g until every right side of the group is in Z, or Z is
// whole, and notes which of the group's dependencies are preserved.
void csoport_tesztel(int g) {
    const csoportok& cs = t.cs;
    jelolo_urit(t.zben);
    jelolo_urit(t.jobbra);
    t.z.clear();
    t.jobb.clear();
    t.lepesek.clear();
    for (int j = cs.tagkezd[(std::size_t)g]; j < cs.tagkezd[(std::size_t)g + 1]; ++j)
        for (int y : jobbtomb[cs.tagok[(std::size_t)j]])
            if (!jelolo_jelolt(t.jobbra, y)) {
                jelolo_jelol(t.jobbra, y);
                t.jobb.push_back(y);
            }
    t.hianyzik = (int)t.jobb.size();
    int elso = cs.tagok[(std::size_t)cs.tagkezd[(std::size_t)g]];
    for (int x : baltomb[elso])
        if (!jelolo_jelolt(t.zben, x)) felvesz(x);
    t.z_indulo = t.z.size();
    t.atvesz_keret = baltomb.elemek.size() + jobbtomb.elemek.size() + t.sorai.sorai.size() + olcso_alap;
    for (std::size_t j = 0; j < t.z.size(); ++j) csatlakozott(t.z[j]);
    rendez(0);
    // No row holds -1, so it is in Z only when X holds it.
    if (jelolo_jelolt(t.jobbra, -1) && !jelolo_jelolt(t.zben, -1)) --t.hianyzik;
    if (t.hianyzik > 0) celsorok();
    while (t.hianyzik > 0) {
        int e;
        if (!t.elso.empty()) {
            e = t.elso.back();
            t.elso.pop_back();
        } else if (!t.verem.empty()) {
            e = t.verem.back();
            t.verem.pop_back();
        } else {
            break;
        }
        if (e < 0) {
            kibont(-e);
        } else {
            t.sorban[(std::size_t)e] = 0;
            lep(e);
        }
    }
    for (int i : t.elso) t.sorban[(std::size_t)i] = 0;
    for (int e : t.verem)
        if (e > 0) t.sorban[(std::size_t)e] = 0;
    t.elso.clear();
    t.verem.clear();
    for (int j = cs.tagkezd[(std::size_t)g]; j < cs.tagkezd[(std::size_t)g + 1]; ++j) {
        int k = cs.tagok[(std::size_t)j];
        t.cs.jo[(std::size_t)k] = reszhalmaza(jobbtomb[k], t.zben) ? 1 : 0;
    }
    // The Z of a left side of one attribute is kept, within the budget, for the groups after it.
    int x = t.z_indulo == 1 ? t.z[0] : 0;
    if (t.atvesz && x >= 1 && t.tartott.size() + t.z.size() <= t.tkorlat) {
        t.thol[(std::size_t)x] = (int)t.thatar.size() - 1;
        t.tartott.insert(t.tartott.end(), t.z.begin(), t.z.end());
        std::sort(t.tartott.begin() + (long)t.thatar.back(), t.tartott.end());
        t.thatar.push_back(t.tartott.size());
    }
}

// Makes the test's state ready for the dependencies read: the row index, the groups, the cache.
void teszt_indit(bool nyomoz) {
    sorindex_epit(t.sorai);
    csoportosit(t.cs);
    // Twice the table's and the dependencies' own entries, so memory stays linear in the input.
    std::size_t korlat = 2 * (t.sorai.sorai.size() + baltomb.elemek.size() + jobbtomb.elemek.size()) + emlek_alap;
    emlek_indit(t.tar, korlat);
    t.sorban.assign((std::size_t)xmax, 0);
    for (jelolo* m : {&t.zben, &t.jobbra, &t.benne}) jelolo_meret(*m, ymax);
    t.nyomoz = nyomoz;
    t.atvesz = !nyomoz;
    t.thol.assign(nyomoz ? 0 : (std::size_t)ymax, -1);
    t.thatar.assign(1, 0);
    t.tartott.clear();
    t.tkorlat = korlat;
    t.lepesek.clear();
    t.mikor.assign(nyomoz ? (std::size_t)ymax + 1 : 0, 0);
}

// Tests group g and returns whether all its dependencies are preserved, having first tested, the
// same way, the untested groups whose left side is one attribute of g's right sides: depth
// first, so that along a chain the Zs further on are kept before the Z that reaches them.
bool vegig(int g, std::vector<int>& egyes, std::vector<char>& elert) {
    const csoportok& cs = t.cs;
    std::vector<vegig_hely>& ut = t.ut;
    // A group of one dependency with one right entry is done once it reaches that entry: no kept
    // Z can serve it, so it is tested without going down.
    auto egy_cel = [&](int csop) {
        return cs.tagkezd[(std::size_t)csop + 1] - cs.tagkezd[(std::size_t)csop] == 1 &&
               jobbtomb[cs.tagok[(std::size_t)cs.tagkezd[(std::size_t)csop]]].size() == 1;
    };
    ut.assign(1, {g, egy_cel(g) ? cs.tagkezd[(std::size_t)g + 1] : cs.tagkezd[(std::size_t)g], 0});
    elert[(std::size_t)g] = 1;
    while (!ut.empty()) {
        vegig_hely& h = ut.back();
        int kov = -1;
        while (kov < 0 && h.tag < cs.tagkezd[(std::size_t)h.g + 1]) {
            oldal jobb = jobbtomb[cs.tagok[(std::size_t)h.tag]];
            if (h.p == jobb.size()) {
                ++h.tag;
                h.p = 0;
                continue;
            }
            int y = jobb.begin()[h.p++];
            int gy = y >= 1 ? egyes[(std::size_t)y] : -1;
            if (gy >= 0 && !elert[(std::size_t)gy]) kov = gy;
        }
        if (kov >= 0) {
            elert[(std::size_t)kov] = 1;
            ut.push_back(vegig_hely{kov, egy_cel(kov) ? cs.tagkezd[(std::size_t)kov + 1] : cs.tagkezd[(std::size_t)kov], 0});
            continue;
        }
        int kesz = h.g;
        ut.pop_back();
        csoport_tesztel(kesz);
        for (int j = cs.tagkezd[(std::size_t)kesz]; j < cs.tagkezd[(std::size_t)kesz + 1]; ++j)
            if (!cs.jo[(std::size_t)cs.tagok[(std::size_t)j]]) return false;
    }
    return true;
}

// The preservation test of every dependency read, until one is not preserved.
bool megorzi() {
    teszt_indit(false);
    const csoportok& cs = t.cs;
    std::size_t csdb = cs.tagkezd.size() - 1;
    std::vector<int> egyes((std::size_t)std::max(ymax, 1), -1);  // egyes[x]: the group whose left side is x alone
    for (std::size_t g = 0; g < csdb; ++g) {
        oldal bal = baltomb[cs.tagok[(std::size_t)cs.tagkezd[g]]];
        int x = *bal.begin();
        if (x >= 1 && std::all_of(bal.begin(), bal.end(), [&](int b) { return b == x; })) egyes[(std::size_t)x] = (int)g;
    }
    std::vector<char> elert(csdb, 0);  // elert[g]: group g has been reached
    for (int k = 0; k < fuggszam; ++k)
        if (!elert[(std::size_t)cs.csoport[(std::size_t)k]] && !vegig(cs.csoport[(std::size_t)k], egyes, elert))
            return false;
    return true;
}

// What the explanation keeps of a group's test until its last dependency has been shown.
struct csoport_nyoma {
    lista indulo;                 // Z at the start
    lepestar lepesek;             // the steps that added to Z
    lista vegso;                  // Z at the end
    std::size_t mutatva = 0;      // the steps shown so far
    int utolso = -1;              // the dependency shown last; -1: none yet
    int elso_vesztett = -1;       // the lost dependency shown first; -1: none yet
    int maradt = 0;               // the dependencies not shown yet
};

}  // namespace

void fo_e_magyaraz(const std::function<void(int, const nyom&)>& tovabb) {
    teszt_indit(true);
    const csoportok& cs = t.cs;
    std::unordered_map<int, csoport_nyoma> nyomok;  // the groups tested and not yet shown whole
    std::vector<int> kesz((std::size_t)fuggszam, 0);  // kesz[k]: the steps dependency k needs
    std::unordered_map<int, lista> hianyok;           // the lost dependencies' missing entries
    for (int k = 0; k < fuggszam; ++k) {
        int g = cs.csoport[(std::size_t)k];
        if (cs.jo[(std::size_t)k] < 0) {
            csoport_tesztel(g);
            csoport_nyoma& cn = nyomok[g];
            cn.indulo.assign(t.z.begin(), t.z.begin() + (long)t.z_indulo);
            cn.maradt = cs.tagkezd[(std::size_t)g + 1] - cs.tagkezd[(std::size_t)g];
            for (int j = cs.tagkezd[(std::size_t)g]; j < cs.tagkezd[(std::size_t)g + 1]; ++j) {
                int tag = cs.tagok[(std::size_t)j];
                if (!cs.jo[(std::size_t)tag]) {
                    kesz[(std::size_t)tag] = (int)t.lepesek.size();
                    lista& h = hianyok[tag];
                    for (int y : jobbtomb[tag])
                        if (!jelolo_jelolt(t.zben, y) && std::find(h.begin(), h.end(), y) == h.end()) h.push_back(y);
                    continue;
                }
                for (int y : jobbtomb[tag])
                    if (y >= 1) kesz[(std::size_t)tag] = std::max(kesz[(std::size_t)tag], t.mikor[(std::size_t)y]);
            }
            cn.vegso = t.z;
            cn.lepesek = std::move(t.lepesek);
            t.lepesek.clear();
        }
        csoport_nyoma& cn = nyomok[g];
        nyom n;
        n.megorzott = cs.jo[(std::size_t)k] == 1;
        n.mint = cn.utolso;
        if (cn.utolso < 0) n.indulo = cn.indulo;
        cn.utolso = k;
        std::size_t ig = (std::size_t)kesz[(std::size_t)k];
        for (; cn.mutatva < ig; ++cn.mutatva) n.lepesek.push_back(lepestar_lepes(cn.lepesek, cn.mutatva));
        if (!n.megorzott) {
            n.hianyzo = std::move(hianyok[k]);
            hianyok.erase(k);
            n.vegso_mint = cn.elso_vesztett;
            if (cn.elso_vesztett < 0) {
                cn.elso_vesztett = k;
                n.vegso = cn.vegso;
            }
        }
        tovabb(k, n);
        if (--cn.maradt == 0) nyomok.erase(g);
    }
}

bool fo_e(std::ostream& konzol, bool& orzo, hibajel& hiba) {
    if (!fuggoseg_beolvas(konzol, hiba)) return false;
    try {
        orzo = megorzi();
    } catch (const std::bad_alloc&) {
        hiba = {hibajel_teszt_memoria, input, 0, ""};
        return false;
    }
    return true;
}
