// bejaras: the walk, its contexts and its taking back.

#include "engine/bejaras.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/bejaras_belso.h"
#include "engine/kornyezet.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"
#include "platform/memoria.h"

namespace {

// The notes on a row or a slot, in arrays of their own (sorjegyek), taken back by their log.
constexpr int belepett = 0;  // (row): met at Z's size value; the row's part was read then
constexpr int kozosben = 1;  // (row): in shared slot value - 1; 0: in a context of its own
constexpr int elo = 2;       // (slot): the rows in the shared slot that still matter
constexpr int mag = 3;       // (row, 0): its last attribute given, plus 1; (row, 1, kind 4): the last one shown
constexpr int keszben = 5;   // (row): its context is the kept closure of circle value - 1; 0 or -1: not

// The room for kept Zs beyond twice the input's own entries.
constexpr std::size_t tartott_alap = std::size_t(1) << 16;

int olvas(const bejaras& b, int fajta, int i, int id = 0) {
    const std::vector<int>& v = b.sorjegyek[fajta + id];
    return (std::size_t)i < v.size() ? v[(std::size_t)i] : -1;
}

void ir(bejaras& b, int fajta, int i, int ertek, int id = 0) {
    std::vector<int>& v = b.sorjegyek[fajta + id];
    // The slots' notes grow with the slots made.
    if ((std::size_t)i >= v.size()) v.resize(std::max((std::size_t)i + 1, 2 * v.size()), -1);
    b.sorjegy_naplo.push_back({fajta + id, i, v[(std::size_t)i]});
    v[(std::size_t)i] = ertek;
}

// Returns whether row i can still add to Z: some attribute of it that a right side holds is not in Z.
bool szamit(const bejaras& b, int i) { return b.zterm[(std::size_t)i] < b.termeltdb[(std::size_t)i]; }

// Returns whether x, arrived in a context whose rows' attributes that right sides hold lie in
// parts no lower than alja, can lead to one of them: only when x's part is no lower. Every
// arrival can until the parts are built.
bool vezethet(bejaras& b, int x, const std::vector<int>& alja, int hol) {
    if (b.resze.empty() && b.munka > b.reszek_kuszob) bejaras_reszek_epit(b);
    return b.resze.empty() || x < 1 || b.resze[(std::size_t)x] >= alja[(std::size_t)hol];
}

void zterm_ir(bejaras& b, int i, int ertek) {
    b.zterm_naplo.push_back({i, b.zterm[(std::size_t)i]});
    b.zterm[(std::size_t)i] = ertek;
}

// Notes that x was given to row i's context, for the explanation.
void magot_ir(bejaras& b, int i, int x) {
    if (!b.nyomoz) return;
    b.magok.push_back(x);
    b.magelozo.push_back(std::max(olvas(b, mag, i), 0));
    ir(b, mag, i, (int)b.magok.size());
}

// Z takes y; forras is the row whose step gave it, 0 with honnan when the walk from attribute
// honnan gave it, -1 when X did or no step is kept for it. With zartban, y lies in the end of a walk
// that Z holds whole, so its rows are not opened: a part inside that closed set adds nothing to
// it. vegbol: that end was taken whole, as a step of its own. tolvett: the kept Z taken whole
// that gave y; -1: none.
void felvesz(bejaras& b, int y, int forras, int honnan = 0, bool zartban = false, bool vegbol = false, int tolvett = -1) {
    ++b.munka;
    jelolo_jelol(b.zben, y);
    if (y >= 1) {
        b.zhely[(std::size_t)y] = (int)b.z.size();
        if (!b.tolvett.empty()) b.tolvett[(std::size_t)y] = tolvett;
        b.forras[(std::size_t)y] = std::max(forras, 0);
        // The row that gave y knows at once that it holds one attribute more of Z.
        if (forras > 0 && bejaras_termelt(b, y)) {
            zterm_ir(b, forras, b.zterm[(std::size_t)forras] + 1);
            int s = olvas(b, kozosben, forras) - 1;
            if (s >= 0 && !szamit(b, forras)) ir(b, elo, s, olvas(b, elo, s) - 1);
        }
    }
    b.z.push_back(y);
    if (jelolo_jelolt(b.jobbra, y)) --b.hianyzik;
    if (b.nyomoz && forras >= 0) {
        lepestar& l = b.lepesek;
        int utolso = olvas(b, mag, forras, 0), mutatott = olvas(b, mag, forras, 1);
        bool folytat = lepestar_db(l) > 0 && l.sorok.back() == forras &&
                       (forras > 0 ? utolso == mutatott : !l.ujra.back() && l.elemek[l.kezdet[l.kezdet.size() - 3]] == honnan);
        if (!folytat) {
            lista resz;
            if (forras == 0) {
                resz.push_back(honnan);
            } else {
                for (int m = utolso; m > std::max(mutatott, 0); m = b.magelozo[(std::size_t)m - 1]) resz.push_back(b.magok[(std::size_t)m - 1]);
                std::reverse(resz.begin(), resz.end());
                ir(b, mag, forras, utolso, 1);
            }
            std::sort(resz.begin(), resz.end());
            lepestar_kezd(l, forras, forras > 0 && mutatott >= 0, resz.data(), resz.data() + resz.size());
        }
        lepestar_ad(l, y);
    }
    if (b.nyomoz && y >= 1) {
        b.mikor[(std::size_t)y] = (int)lepestar_db(b.lepesek);
        b.vegbol[(std::size_t)y] = vegbol;
    }
    if (y < 1) return;
    if (!zartban) {
        b.verem.push_back({-1, y});
        return;
    }
    b.nyitott[(std::size_t)y] = 1;
    b.nyitatlan = std::min(b.nyitatlan, b.z.size() - 1);
}

// Returns the slot of x's shared context, making it when there is none.
int kozos_slot(bejaras& b, int x) {
    int& s = b.kozos_hol[(std::size_t)x];
    if (s < 0) {
        // A slot taken back keeps its room, for the next one made.
        s = (int)b.kozos_db++;
        if (b.kozosek.size() < b.kozos_db) b.kozosek.emplace_back();
        b.kozosek[(std::size_t)s].elert.assign(1, x);
        b.kozosek[(std::size_t)s].erkezett = 0;
        b.kozos_naplo.push_back({s, 0, 0});
        kornyezet_vesz(b.kozos, s, x);
    }
    return s;
}

// Grows shared slot s by one arrival, if it has one; the rows in it take what it reaches that
// they hold. Returns whether it had one.
bool kozos_lep(bejaras& b, int s) {
    kozos_zar& k = b.kozosek[(std::size_t)s];
    if (k.erkezett == k.elert.size()) return false;
    b.kozos_naplo.push_back({s, k.erkezett, k.elert.size()});
    int x = k.elert[k.erkezett++];
    if (!vezethet(b, x, b.kozos_resz, k.elert[0])) return true;
    kornyezet_erkezik(*b.ix, b.kozos, s, x, b.munka, [&](int f) {
        for (int y : jobbtomb[f]) {
            ++b.munka;
            if (!kornyezet_vesz(b.kozos, s, y)) continue;
            b.kozosek[(std::size_t)s].elert.push_back(y);
            if (y < 1 || jelolo_jelolt(b.zben, y)) continue;
            for (int j = b.sorai.kezdet[y]; j < b.sorai.kezdet[y + 1]; ++j) {
                int i = b.sorai.sorai[(std::size_t)j];
                ++b.munka;
                if (!jelolo_jelolt(b.zben, y) && olvas(b, kozosben, i) == s + 1 && szamit(b, i)) felvesz(b, y, i);
            }
        }
    });
    return true;
}

// Grows shared slot s while some row in it still matters, one arrival at a time between the
// walk's other work.
void kozos_halad(bejaras& b, int s) {
    if (olvas(b, elo, s) <= 0 || !kozos_lep(b, s)) return;
    if (b.kozosek[(std::size_t)s].erkezett < b.kozosek[(std::size_t)s].elert.size()) b.verem.push_back({0, s});
}

// Gives row i a context of its own, from the attributes of Z it has been given.
void sajat(bejaras& b, int i, int zbe) {
    ir(b, kozosben, i, 0);
    auto ad_ha = [&](int c) {
        ++b.munka;
        if ((b.zhely[(std::size_t)c] < zbe || b.nyitott[(std::size_t)c]) && kornyezet_vesz(b.jegyek, i, c)) b.verem.push_back({i, c});
    };
    // Every entry read counts, not only those given.
    if (b.z.size() < tabla.sorok[i].size()) {
        b.munka += b.z.size();
        for (int c : b.z)
            if (c >= 1 && sorindex_tartja(i, c)) ad_ha(c);
    } else {
        b.munka += tabla.sorok[i].size();
        for (int c : tabla.sorok[i])
            if (jelolo_jelolt(b.zben, c)) ad_ha(c);
    }
}

// Returns whether x is in the kept closure k.
bool kesz_benne(bejaras& b, oldal k, int x) {
    ++b.munka;
    return std::binary_search(k.begin(), k.end(), x);
}

// Row i takes at once what a closure of its context has reached of the row and Z lacks: zar, its
// attributes, benne, whether it holds one; the shorter of zar and the row is read.
template <class L, class B>
void atvesz_zarbol(bejaras& b, int i, const L& zar, B&& benne) {
    oldal sor = tabla.sorok[i];
    if (zar.size() < sor.size()) {
        for (int c : zar) {
            ++b.munka;
            if (c >= 1 && bejaras_termelt(b, c) && !jelolo_jelolt(b.zben, c) && sorindex_tartja(i, c)) felvesz(b, c, i);
        }
    } else {
        for (int c : sor) {
            ++b.munka;
            if (bejaras_termelt(b, c) && !jelolo_jelolt(b.zben, c) && benne(c)) felvesz(b, c, i);
        }
    }
}

// Writes into resz row i's part of Z, increasing, reading the shorter of the row and Z.
void reszet(bejaras& b, int i, lista& resz) {
    resz.clear();
    oldal sor = tabla.sorok[i];
    if (b.z.size() < sor.size()) {
        b.munka += b.z.size();
        for (int c : b.z)
            if (c >= 1 && sorindex_tartja(i, c)) resz.push_back(c);
        std::sort(resz.begin(), resz.end());
        return;
    }
    b.munka += sor.size();
    for (int c : sor)
        if (jelolo_jelolt(b.zben, c)) resz.push_back(c);
}

// Makes k, the kept closure of kulcs, which holds row i's part, the row's context: the row takes
// what it holds of the row at once.
void zarba(bejaras& b, int i, int kulcs, oldal k) {
    ++b.zarak.tartja;
    ir(b, keszben, i, zartar_kore(b.zarak, kulcs) + 1);
    atvesz_zarbol(b, i, k, [&](int c) { return std::binary_search(k.begin(), k.end(), c); });
}

// Puts row i in the kept closure of kulcs, an attribute of its part, when that closure holds the
// whole part (resz, read here only once the closure is found when it is null): the row's context
// is then that closure, whole, and the row takes what it holds of the row at once. With csinal,
// makes the closure first when the work allows. Returns whether it did.
bool keszbe(bejaras& b, int i, int kulcs, const lista* resz, bool csinal) {
    oldal k = zartar_keres(b.zarak, kulcs, csinal, b.munka);
    if (!k.eleje) return false;
    if (!resz) {
        reszet(b, i, b.resz);
        resz = &b.resz;
    }
    for (int c : *resz)
        if (!kesz_benne(b, k, c)) {
            ++b.zarak.nem_tartja;
            return false;
        }
    zarba(b, i, kulcs, k);
    return true;
}

// keszbe for the kept closures of the attributes of row i's part resz in turn, none made: the
// first that holds the whole part. The part's entries looked for in them stay within twice the
// part, so that a wide part costs what reading it does; a kept closure that failed counts once.
bool keszbe_barmelyik(bejaras& b, int i, const lista& resz) {
    std::size_t keret = 2 * resz.size();
    bool volt = false;
    for (int kulcs : resz) {
        oldal k = zartar_keres(b.zarak, kulcs, false, b.munka);
        if (!k.eleje) continue;
        volt = true;
        bool tartja = true;
        for (int c : resz) {
            if (keret == 0 || !kesz_benne(b, k, c)) {
                tartja = false;
                break;
            }
            --keret;
        }
        if (tartja) {
            zarba(b, i, kulcs, k);
            return true;
        }
        if (keret == 0) break;
    }
    if (volt) ++b.zarak.nem_tartja;
    return false;
}

// Meets row i: reads its part of Z, and puts it in x's shared context when the part lies in
// the closure of its first attribute x so far, else in a context of its own.
void belep(bejaras& b, int i) {
    int zbe = (int)b.z.size();
    ir(b, belepett, i, zbe);
    lista& resz = b.resz;
    reszet(b, i, resz);
    int db = 0;
    for (int c : resz) db += bejaras_termelt(b, c);
    zterm_ir(b, i, db);
    if (!szamit(b, i)) return;
    for (int c : resz) magot_ir(b, i, c);
    // The explanation's steps are those of the first attribute's closure alone.
    if (b.nyomoz ? keszbe(b, i, resz[0], &resz, false) : keszbe_barmelyik(b, i, resz)) return;
    int s = kozos_slot(b, resz[0]);
    b.munka += resz.size();
    bool kozos = std::all_of(resz.begin() + 1, resz.end(), [&](int c) { return kornyezet_benne(b.kozos, s, c); });
    if (!kozos) {
        if (!keszbe(b, i, resz[0], &resz, true)) sajat(b, i, zbe);
        return;
    }
    ir(b, kozosben, i, s + 1);
    ir(b, elo, s, std::max(olvas(b, elo, s), 0) + 1);
    atvesz_zarbol(b, i, b.kozosek[(std::size_t)s].elert, [&](int c) { return kornyezet_benne(b.kozos, s, c); });
    b.verem.push_back({0, s});
}

// Gives x, which joined Z after row i was met, to row i's context.
void ad(bejaras& b, int i, int x) {
    if (bejaras_termelt(b, x) && b.forras[(std::size_t)x] != i) {
        zterm_ir(b, i, b.zterm[(std::size_t)i] + 1);
        int s = olvas(b, kozosben, i) - 1;
        if (!szamit(b, i)) {
            if (s >= 0) ir(b, elo, s, olvas(b, elo, s) - 1);
            return;
        }
    }
    if (!szamit(b, i)) return;
    magot_ir(b, i, x);
    int kor = olvas(b, keszben, i) - 1;
    if (kor >= 0) {
        if (kesz_benne(b, zartar_zar(b.zarak, kor), x)) return;
        // The part leaves the kept closure: the row goes on in a context of its own.
        ir(b, keszben, i, 0);
        sajat(b, i, olvas(b, belepett, i));
        return;
    }
    int s = olvas(b, kozosben, i) - 1;
    if (s < 0) {
        if (kornyezet_vesz(b.jegyek, i, x)) b.verem.push_back({i, x});
        return;
    }
    ++b.munka;
    if (kornyezet_benne(b.kozos, s, x)) return;
    // The part leaves the closure of x's context: the row goes on in a kept closure that holds
    // its part, or in a context of its own.
    ir(b, elo, s, olvas(b, elo, s) - 1);
    ir(b, kozosben, i, 0);
    if (keszbe(b, i, b.kozosek[(std::size_t)s].elert[0], nullptr, true)) return;
    sajat(b, i, olvas(b, belepett, i));
}

// Takes the top of the work off: what is taken from below the point noted is logged, to be put
// back with the walk.
std::pair<int, int> levesz(bejaras& b) {
    std::pair<int, int> e = b.verem.back();
    b.verem.pop_back();
    ++b.munka;
    if (b.verem.size() < b.verem_alja) {
        b.verem_naplo.push_back(e);
        b.verem_alja = b.verem.size();
    }
    return e;
}

// Drops the work left, as the walk's end is reached.
void abbahagy(bejaras& b) {
    while (!b.verem.empty()) levesz(b);
}

// With b.ugras, the kept end hol of x's walk, from eleje to vege, ends this walk when it holds X:
// Z becomes that end. Returns whether it did.
bool vegere(bejaras& b, int x, int hol, const int* eleje, const int* vege) {
    for (int y : b.bal) {
        ++b.kereses;
        ++b.munka;
        if (!std::binary_search(eleje, vege, y)) return false;
    }
    if (b.ugras == ugras_ujra) {
        bejaras_vissza(b, bejaras_pont{});
        b.hianyzik = (int)b.jobb.size();
    }
    b.munka += (std::size_t)(vege - eleje);
    for (const int* p = eleje; p < vege; ++p)
        if (!jelolo_jelolt(b.zben, *p)) felvesz(b, *p, 0, x, true, false, hol);
    abbahagy(b);
    return true;
}

// Takes the kept end hol of x's walk, from eleje to vege, whole into Z, as one step that names
// that walk when the steps are kept: Z holds x, so it holds all that x's walk reached. That end is
// closed, but a row whose part lies in it and in what else Z holds can still step. When every
// other attribute of Z has its rows opened or to open, such a row is met through one of those,
// or was met already and is given what the end adds to its part; so without the explanation's
// steps, which show the rows' parts growing as each attribute is opened, the end's own
// attributes are not opened. Else they are opened as any other.
void egeszet(bejaras& b, int x, int hol, const int* eleje, const int* vege) {
    std::size_t tol = b.z.size();
    bool zartan = !b.nyomoz && b.nyitatlan == SIZE_MAX;
    for (const int* p = eleje; p < vege; ++p) {
        ++b.kereses;
        ++b.munka;
        if (jelolo_jelolt(b.zben, *p)) continue;
        if (b.nyomoz && b.z.size() == tol) lepestar_kezd(b.lepesek, 0, true, &x, &x + 1);
        felvesz(b, *p, -1, x, zartan, true, hol);
    }
    if (!zartan) return;
    for (std::size_t k = tol; k < b.z.size(); ++k) {
        int y = b.z[k];
        if (y < 1) continue;
        for (int j = b.sorai.kezdet[y]; j < b.sorai.kezdet[y + 1]; ++j) {
            int i = b.sorai.sorai[(std::size_t)j];
            ++b.munka;
            if (olvas(b, belepett, i) >= 0) ad(b, i, y);
        }
    }
}

// Looks into the kept Z of x, which joined Z: Z holds all of it, so the wanted attributes there
// join Z; an end that leaves one missing then joins whole (egeszet), so that no row's closure
// has to find it again. Returns whether that Z, an end, ended the walk.
bool atvesz(bejaras& b, int x) {
    int hol = b.thol[(std::size_t)x];
    if (hol < 0) return false;
    if (b.kereses > b.munka - b.kezdo_munka - b.kereses + b.meret) return false;
    bool vegere_e = b.ugras != ugras_nincs && b.tvege[(std::size_t)hol];
    if (!vegere_e && b.hianyzik == 0) return false;
    const int* eleje = nullptr;
    const int* vege = nullptr;
    std::size_t ara = bejaras_tartott_olvas(b, hol, eleje, vege);
    b.kereses += ara;
    b.munka += ara;
    if (vegere_e && vegere(b, x, hol, eleje, vege)) return true;
    if (b.hianyzik == 0) return false;
    lista& talalt = b.talalt;
    talalt.clear();
    std::size_t db = 0;
    if ((std::size_t)(vege - eleje) <= b.jobb.size()) {
        db = (std::size_t)(vege - eleje);
        for (const int* p = eleje; p < vege; ++p)
            if (jelolo_jelolt(b.jobbra, *p) && !jelolo_jelolt(b.zben, *p)) talalt.push_back(*p);
    } else {
        db = b.jobb.size();
        for (int y : b.jobb)
            if (y >= 1 && !jelolo_jelolt(b.zben, y) && std::binary_search(eleje, vege, y)) talalt.push_back(y);
    }
    b.kereses += db;
    b.munka += db;
    for (int y : talalt)
        if (!jelolo_jelolt(b.zben, y)) felvesz(b, y, 0, x);
    if (b.tvege[(std::size_t)hol] && b.hianyzik > 0) egeszet(b, x, hol, eleje, vege);
    return false;
}

// Opens x, which has joined Z: its kept Z, then its rows. Returns whether the kept Z ended the walk.
bool nyit(bejaras& b, int x) {
    b.nyitott[(std::size_t)x] = 1;
    if (atvesz(b, x)) return true;
    for (int j = b.sorai.kezdet[x]; j < b.sorai.kezdet[x + 1]; ++j) {
        int i = b.sorai.sorai[(std::size_t)j];
        ++b.munka;
        int zbe = olvas(b, belepett, i);
        if (zbe < 0) belep(b, i);
        else if (b.zhely[(std::size_t)x] >= zbe) ad(b, i, x);
    }
    return false;
}

// Fires dependency k in row i's own context.
void tuzel_sajat(bejaras& b, int i, int k) {
    for (int y : jobbtomb[k]) {
        ++b.munka;
        if (!kornyezet_vesz(b.jegyek, i, y)) continue;
        b.verem.push_back({i, y});
        if (y >= 1 && !jelolo_jelolt(b.zben, y) && sorindex_tartja(i, y)) felvesz(b, y, i);
    }
}

// Orders the attributes to open pushed from tol on: the one held by the fewest rows on top, the
// rest of the work below them, each kept in its order. A few are put in place one by one, many
// sorted; the work counts either.
void rendez(bejaras& b, std::size_t tol) {
    std::size_t db = b.verem.size() - tol;
    if (db < 2) return;
    auto rendezo = [&](const std::pair<int, int>& e) { return e.first != -1 ? INT_MAX : sorindex_db(b.sorai, e.second); };
    if (db > 16) {
        b.munka += db * (std::size_t)std::log2((double)db);
        // Each entry's count read once, in a key that sorts as the stable order would: the count
        // reversed above, the place below.
        std::vector<std::uint64_t>& kulcs = b.rendez_kulcs;
        kulcs.resize(db);
        for (std::size_t i = 0; i < db; ++i)
            kulcs[i] = (std::uint64_t)(std::uint32_t)(INT_MAX - rendezo(b.verem[tol + i])) << 32 | i;
        std::sort(kulcs.begin(), kulcs.end());
        b.rendez_masolat.assign(b.verem.begin() + (long)tol, b.verem.end());
        for (std::size_t i = 0; i < db; ++i) b.verem[tol + i] = b.rendez_masolat[kulcs[i] & 0xFFFFFFFFu];
        return;
    }
    for (std::size_t i = tol + 1; i < b.verem.size(); ++i) {
        std::pair<int, int> e = b.verem[i];
        int k = rendezo(e);
        std::size_t j = i;
        for (; j > tol && rendezo(b.verem[j - 1]) < k; --j) b.verem[j] = b.verem[j - 1];
        b.verem[j] = e;
        b.munka += i - j + 1;
    }
}

}  // namespace

bool bejaras_reszek_elore = false;

void bejaras_indit(bejaras& b, bool nyomoz) {
    b.ix = &kornyezet_epit();
    sorindex_epit(b.sorai);
    std::size_t n = (std::size_t)std::max(ymax, 1), r = (std::size_t)std::max(xmax, 1);
    b.termelt.assign(n + 1, 0);
    for (int y : jobbtomb.elemek) b.termelt[(std::size_t)(y + 1)] = 1;
    b.termeltdb.assign(r, 0);
    b.resze.clear();
    b.reszek_kuszob = bejaras_reszek_elore ? 0 : 32 * (b.sorai.sorai.size() + baltomb.elemek.size() + jobbtomb.elemek.size()) + tartott_alap;
    for (int i = 1; i < xmax; ++i)
        for (int c : tabla.sorok[i]) b.termeltdb[(std::size_t)i] += bejaras_termelt(b, c);
    b.kozos = allas{};
    b.kozos_db = 0;
    b.kozos_hol.assign(n, -1);
    b.kozos_naplo.clear();
    jelolo_urit(b.zben);
    jelolo_meret(b.zben, (int)n);
    b.z.clear();
    b.zhely.assign(n, 0);
    b.forras.assign(n, 0);
    b.nyitott.assign(n, 0);
    b.nyitatlan = SIZE_MAX;
    b.zterm.assign(r, 0);
    b.zterm_naplo.clear();
    b.jegyek = allas{};
    for (int f = 0; f < 6; ++f) b.sorjegyek[f].assign(f == elo || ((f == mag || f == mag + 1) && !nyomoz) ? 0 : r, -1);
    b.sorjegy_naplo.clear();
    b.verem.clear();
    b.verem_alja = 0;
    b.verem_naplo.clear();
    jelolo_urit(b.jobbra);
    jelolo_meret(b.jobbra, (int)n);
    b.thol.assign(n, -1);
    b.tkezdet.assign(1, 0);
    b.tnevvel = SIZE_MAX;
    b.trkezdet.clear();
    b.trefek.clear();
    b.tmeret.clear();
    b.tartott.clear();
    b.tvege.clear();
    b.tolvett.clear();
    b.tlatott.clear();
    b.tkor = 0;
    b.tkorlat = 2 * (b.sorai.sorai.size() + baltomb.elemek.size() + jobbtomb.elemek.size()) + tartott_alap;
    zartar_indit(b.zarak, b.tkorlat, b.sorai.sorai.size() + baltomb.elemek.size() + jobbtomb.elemek.size());
    b.nyomoz = nyomoz;
    b.lepesek = lepestar{};
    b.magok.clear();
    b.magelozo.clear();
    b.mikor.assign(nyomoz ? n : 0, 0);
    b.vegbol.assign(nyomoz ? n : 0, 0);
    b.munka = 0;
}

bejaras_pont bejaras_megjegyez(bejaras& b) {
    b.verem_alja = b.verem.size();
    return {b.z.size(),         allas_pont(b.jegyek),    b.zterm_naplo.size(), lepestar_db(b.lepesek), b.magok.size(),
            b.verem.size(),     b.verem_naplo.size(),   allas_pont(b.kozos),   b.kozos_naplo.size(), b.sorjegy_naplo.size()};
}

void bejaras_vissza(bejaras& b, const bejaras_pont& pont) {
    b.munka += b.kozos_naplo.size() - pont.kozos_naplo;
    allas_vissza(b.kozos, pont.kozos);
    while (b.kozos_naplo.size() > pont.kozos_naplo) {
        kozos_iras w = b.kozos_naplo.back();
        b.kozos_naplo.pop_back();
        kozos_zar& k = b.kozosek[(std::size_t)w.slot];
        if (w.db == 0) {
            // Slots are made and taken back in turn, so this one is the last.
            b.kozos_hol[(std::size_t)k.elert[0]] = -1;
            --b.kozos_db;
            continue;
        }
        k.elert.resize(w.db);
        k.erkezett = w.erkezett;
    }
    b.munka += allas_pont(b.jegyek) - pont.jegyek + b.zterm_naplo.size() - pont.zterm + b.z.size() - pont.z + b.verem_naplo.size() -
               pont.verem_naplo + b.verem.size();
    allas_vissza(b.jegyek, pont.jegyek);
    b.munka += b.sorjegy_naplo.size() - pont.sorjegy;
    while (b.sorjegy_naplo.size() > pont.sorjegy) {
        const sorjegy_iras& w = b.sorjegy_naplo.back();
        b.sorjegyek[w.fajta][(std::size_t)w.i] = w.regi;
        b.sorjegy_naplo.pop_back();
    }
    while (b.zterm_naplo.size() > pont.zterm) {
        b.zterm[(std::size_t)b.zterm_naplo.back().first] = b.zterm_naplo.back().second;
        b.zterm_naplo.pop_back();
    }
    while (b.z.size() > pont.z) {
        int y = b.z.back();
        b.z.pop_back();
        jelolo_torol(b.zben, y);
        if (y >= 1) b.nyitott[(std::size_t)y] = 0;
    }
    if (b.nyitatlan >= b.z.size()) b.nyitatlan = SIZE_MAX;
    // The work pushed since is dropped, and the work taken from below the point put back.
    b.verem.resize(std::min(b.verem.size(), b.verem_alja));
    while (b.verem_naplo.size() > pont.verem_naplo) {
        b.verem.push_back(b.verem_naplo.back());
        b.verem_naplo.pop_back();
    }
    b.verem.resize(std::min(b.verem.size(), pont.verem));
    b.verem_alja = pont.verem;
    lepestar_vag(b.lepesek, pont.lepesek);
    b.magok.resize(pont.magok);
    b.magelozo.resize(pont.magok);
}

void bejaras_csoport(bejaras& b, oldal x, const int* fuggok, const int* fuggok_vege) {
    jelolo_urit(b.jobbra);
    b.jobb.clear();
    for (const int* k = fuggok; k < fuggok_vege; ++k)
        for (int y : jobbtomb[*k])
            if (++b.munka, !jelolo_jelolt(b.jobbra, y)) {
                jelolo_jelol(b.jobbra, y);
                b.jobb.push_back(y);
            }
    // A wanted -1 that X lacks is never reached, as no row holds it: the walk goes on to its end.
    b.hianyzik = 0;
    for (int y : b.jobb) b.hianyzik += !jelolo_jelolt(b.zben, y);
    b.bal = x;
    ++b.zarak.jaras;
    // A walk from an empty Z can be made anew; one that goes on from another's is taken back after.
    b.ugras = b.nyomoz ? ugras_nincs : b.z.empty() ? ugras_ujra : ugras_hozzaad;
    b.kezdo_munka = b.munka;
    b.kereses = 0;
    b.meret = x.size() + b.jobb.size();
    b.munka += b.meret;
    // Of X's attributes whose walk is kept to its end, the largest end is Z's start: a closed set.
    const int* zart = nullptr;
    const int* zart_vege = nullptr;
    int zarthoz = 0, zarthol = -1;
    if (b.z.empty())
        for (int y : x) {
            int hol = y >= 1 ? b.thol[(std::size_t)y] : -1;
            if (hol < 0 || !b.tvege[(std::size_t)hol]) continue;
            if (zarthol < 0 || bejaras_tmerete(b, (std::size_t)hol) > bejaras_tmerete(b, (std::size_t)zarthol)) zarthol = hol, zarthoz = y;
        }
    if (zarthol >= 0) b.munka += bejaras_tartott_olvas(b, zarthol, zart, zart_vege);
    auto zartbeli = [&](int y) { return zart && std::binary_search(zart, zart_vege, y); };
    std::size_t tol = b.verem.size();
    for (int y : x)
        if (!jelolo_jelolt(b.zben, y)) felvesz(b, y, -1, 0, zartbeli(y));
    if (zart) {
        b.munka += (std::size_t)(zart_vege - zart);
        for (const int* p = zart; p < zart_vege; ++p)
            if (!jelolo_jelolt(b.zben, *p)) felvesz(b, *p, 0, zarthoz, true, false, zarthol);
    }
    rendez(b, tol);
}

void bejaras_halad(bejaras& b, bool vegig) {
    while (!b.verem.empty() && (vegig || b.hianyzik > 0)) {
        // Plain names, not a structured binding: a lambda below takes i, which C++17 allows only so.
        std::pair<int, int> e = levesz(b);
        int i = e.first, x = e.second;
        std::size_t tol = b.verem.size();
        if (i < 0) {
            if (nyit(b, x)) return;
        } else if (i == 0) kozos_halad(b, x);
        else if (szamit(b, i) && vezethet(b, x, b.sor_resz, i))
            kornyezet_erkezik(*b.ix, b.jegyek, i, x, b.munka, [&](int k) { tuzel_sajat(b, i, k); });
        rendez(b, tol);
    }
}

void bejaras_vegig(bejaras& b, oldal x) {
    b.bal = x;
    // The walk stood at its group's end: it was made from an empty Z, and can be made anew.
    b.ugras = b.nyomoz ? ugras_nincs : ugras_ujra;
    bejaras_halad(b, true);
}

double bejaras_korlat(std::size_t csoportok) {
    double n = ymax, r = xmax, t = (double)tabla.sorok.elemek.size(), d = (double)(baltomb.elemek.size() + jobbtomb.elemek.size());
    return t + d + (double)csoportok * (n * std::log2(n + 2) + t + r * (n + d + t)) + 1;
}
