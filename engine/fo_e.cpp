// fo_e: the dependency reader followed by the preservation test.

#include "engine/fo_e.h"

#include <algorithm>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "engine/lista.h"
#include "engine/motor.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"

namespace {

// The preservation test. A dependency X -> Y is preserved when Y can be reached from X using
// only what each subschema derives by itself: starting from Z = X, a subschema row takes the
// part of Z it holds, closes it under all dependencies, and gives back to Z the part of that
// closure it holds; rows repeat until none adds anything. The decomposition preserves the
// dependencies when every Y lies in its Z; the first one that does not ends the test.
//
// Z only grows, and a row's step is monotone in Z, so the Z that rows reach in passes is the
// Z that any order of row steps reaches, and the test may step the rows in any order, as long
// as every row whose part of Z has grown since its last step is stepped again. So:
// - the work is a stack, so that the test follows what it has just reached, as a walk along a
//   chain does: an attribute that joins Z goes on it, and when it comes off, the rows holding it
//   go on it; of the attributes joining together, the one held by the fewest rows comes off
//   first, so an attribute that many rows hold is opened only when nothing else is left;
// - rows that hold a still-missing attribute of Y are stepped before all else, and are looked
//   up through Y's rows at the start when those are fewer than Z's;
// - a row whose part of Z is the whole row adds nothing and is skipped;
// - a row's closure stops once it has reached the whole row, or, when the row holds all of Y
//   still missing, all of that; a closure that has cost much by then is finished, and kept
//   once it is asked for again;
// - the test of a dependency stops once Y is in Z.

// Takes x into Z.
void bevesz(teszt_munka& t, int x) {
    jelolo_jelol(t.zben, x);
    t.z.push_back(x);
    if (jelolo_jelolt(t.jobbra, x)) --t.hianyzik;
    if (x >= 1) t.verem.push_back(-x);
}

// Orders the attributes put on the stack from position tol on, the one held by the fewest rows
// on top.
void rendez(teszt_munka& t, std::size_t tol) {
    std::sort(t.verem.begin() + (long)tol, t.verem.end(),
              [&](int a, int b) { return sorindex_db(t.sorai, -a) > sorindex_db(t.sorai, -b); });
}

// Returns how many of the missing entries of Y row i holds.
int hianyt_tart(const teszt_munka& t, int i) {
    int db = 0;
    oldal sor = tabla.sorok[i];
    if (t.jobb.size() < sor.size()) {
        for (int y : t.jobb)
            if (!jelolo_jelolt(t.zben, y) && sorindex_tartja(i, y)) ++db;
    } else {
        for (int c : sor)
            if (jelolo_jelolt(t.jobbra, c) && !jelolo_jelolt(t.zben, c)) ++db;
    }
    return db;
}

// Queues the rows holding x that are not queued.
void kibont(teszt_munka& t, int x) {
    for (int j = t.sorai.kezdet[x]; j < t.sorai.kezdet[x + 1]; ++j) {
        int i = t.sorai.sorai[(std::size_t)j];
        if (t.sorban[(std::size_t)i]) continue;
        t.sorban[(std::size_t)i] = 1;
        (hianyt_tart(t, i) ? t.elso : t.verem).push_back(i);
    }
}

// Steps row i: gives Z the part of the closure of Z's part in the row that the row holds.
void lep(teszt_munka& t, int i) {
    oldal sor = tabla.sorok[i];
    t.a.clear();
    if (t.z.size() < sor.size()) {
        for (int x : t.z)
            if (sorindex_tartja(i, x)) t.a.push_back(x);
        std::sort(t.a.begin(), t.a.end());
    } else {
        for (int c : sor)
            if (jelolo_jelolt(t.zben, c)) t.a.push_back(c);
    }
    if (t.a.size() == sor.size()) return;
    t.c.clear();
    if (const lista* b = emlek_keres(t.tar, t.a)) {
        lista_metszet_rendezett(t.c, *b, i);
    } else {
        hatar h;
        h.sor = i;
        h.sorhiany = sor.size() - t.a.size();
        if (hianyt_tart(t, i) == t.hianyzik) {
            h.jobb = &t.jobbra;
            h.z = &t.zben;
            h.jobbhiany = t.hianyzik;
        }
        figyelo& m = t.lezaras;
        // Cheap closures are computed again rather than kept.
        std::size_t kuszob = 4 * (t.a.size() + 16);
        bool egesz = figyelo_lezar(m, t.a, &h, kuszob);
        if (m.elert.size() < sor.size()) {
            for (int x : m.elert)
                if (sorindex_tartja(i, x)) t.c.push_back(x);
        } else {
            for (int x : sor)
                if (jelolo_jelolt(m.benne, x)) t.c.push_back(x);
        }
        if (egesz && m.munka > kuszob && emlek_masodszor(t.tar, t.a)) {
            lista b = m.elert;
            std::sort(b.begin(), b.end());
            emlek_tesz(t.tar, t.a, std::move(b));
        }
        // A closure that stopped early has reached only part of the row; the explanation shows
        // the whole part.
        if (!egesz && t.nyom) {
            figyelo_lezar(m, t.a, nullptr, 0);
            t.c.clear();
            for (int x : sor)
                if (jelolo_jelolt(m.benne, x)) t.c.push_back(x);
        }
    }
    if (t.nyom) {
        lepes l{i, t.a, t.c, {}};
        for (int x : t.c)
            if (!jelolo_jelolt(t.zben, x)) l.uj.push_back(x);
        if (!l.uj.empty()) t.nyom->lepesek.push_back(std::move(l));
    }
    std::size_t tol = t.verem.size();
    for (int x : t.c)
        if (!jelolo_jelolt(t.zben, x)) bevesz(t, x);
    rendez(t, tol);
}

// Queues the rows that hold a missing entry of Y and some of Z, found through Y's rows, when
// those are fewer than the rows of Z: then the rows that can end the test come first, without
// opening an attribute that many rows hold.
void celsorok(teszt_munka& t) {
    std::size_t z_sorai = 0, y_sorai = 0;
    for (int x : t.z) z_sorai += (std::size_t)sorindex_db(t.sorai, x);
    for (int y : t.jobb)
        if (!jelolo_jelolt(t.zben, y)) y_sorai += (std::size_t)sorindex_db(t.sorai, y);
    if (y_sorai > z_sorai) return;
    for (int y : t.jobb) {
        if (jelolo_jelolt(t.zben, y) || y < 1) continue;
        for (int j = t.sorai.kezdet[y]; j < t.sorai.kezdet[y + 1]; ++j) {
            int i = t.sorai.sorai[(std::size_t)j];
            if (t.sorban[(std::size_t)i]) continue;
            oldal sor = tabla.sorok[i];
            bool van = t.z.size() < sor.size()
                           ? std::any_of(t.z.begin(), t.z.end(), [&](int x) { return sorindex_tartja(i, x); })
                           : std::any_of(sor.begin(), sor.end(), [&](int c) { return jelolo_jelolt(t.zben, c); });
            if (!van) continue;
            t.sorban[(std::size_t)i] = 1;
            t.elso.push_back(i);
        }
    }
}

// Returns whether dependency k is preserved.
bool megorzott(teszt_munka& t, int k) {
    jelolo_urit(t.zben);
    jelolo_urit(t.jobbra);
    t.z.clear();
    t.jobb.clear();
    for (int y : jobbtomb[k])
        if (!jelolo_jelolt(t.jobbra, y)) {
            jelolo_jelol(t.jobbra, y);
            t.jobb.push_back(y);
        }
    t.hianyzik = (int)t.jobb.size();
    for (int x : baltomb[k])
        if (!jelolo_jelolt(t.zben, x)) bevesz(t, x);
    rendez(t, 0);
    if (t.nyom) t.nyom->kezdet = t.z;
    // No row holds -1, so it is in Z only when X holds it.
    if (jelolo_jelolt(t.jobbra, -1) && !jelolo_jelolt(t.zben, -1)) t.hianyzik = -1;
    if (t.hianyzik > 0) celsorok(t);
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
            kibont(t, -e);
        } else {
            t.sorban[(std::size_t)e] = 0;
            lep(t, e);
        }
    }
    for (int i : t.elso) t.sorban[(std::size_t)i] = 0;
    for (int e : t.verem)
        if (e > 0) t.sorban[(std::size_t)e] = 0;
    t.elso.clear();
    t.verem.clear();
    return t.hianyzik == 0;
}

// Makes the test's state ready for the dependencies read: the row index, the watches, the cache.
void teszt_indit(teszt_munka& t) {
    sorindex_epit(t.sorai);
    figyelo_epit(t.lezaras);
    // Twice the table's and the dependencies' own entries, so memory stays linear in the input.
    std::size_t korlat = 2 * t.sorai.sorai.size() + ((std::size_t)1 << 16);
    for (int k = 0; k < fuggszam; ++k) korlat += 2 * (baltomb[k].size() + jobbtomb[k].size());
    emlek_indit(t.tar, korlat);
    t.sorban.assign((std::size_t)xmax, 0);
    for (jelolo* m : {&t.zben, &t.jobbra, &t.lezaras.benne}) jelolo_meret(*m, ymax);
    t.nyom = nullptr;
}

// The preservation test of every dependency read, in order, until one is not preserved.
bool megorzi() {
    teszt_munka& t = motor.teszt;
    teszt_indit(t);
    for (int k = 0; k < fuggszam; ++k)
        if (!megorzott(t, k)) return false;
    return true;
}

}  // namespace

void fo_e_magyaraz(const std::function<void(int, const magyarazat&)>& tovabb) {
    teszt_munka& t = motor.teszt;
    teszt_indit(t);
    magyarazat m;
    for (int k = 0; k < fuggszam; ++k) {
        m = magyarazat{};
        t.nyom = &m;
        m.megorzott = megorzott(t, k);
        if (!m.megorzott) {
            for (int y : t.jobb)
                if (!jelolo_jelolt(t.zben, y)) m.hianyzo.push_back(y);
            m.vegso = t.z;
        }
        t.nyom = nullptr;
        tovabb(k, m);
    }
}

bool fo_e(std::ostream& konzol, bool& orzo, hibajel& hiba) {
    if (!fuggoseg_beolvas(konzol, hiba)) return false;
    try {
        orzo = megorzi();
    } catch (const std::bad_alloc&) {
        hiba = {"out of memory testing", input, 0, ""};
        return false;
    }
    return true;
}
