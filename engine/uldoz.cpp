// uldoz: the chase, on the cells that share a symbol.

#include "engine/uldoz.h"

#include <algorithm>
#include <cmath>

#include "engine/jelolo.h"
#include "engine/sorindex.h"
#include "model/fuggoseg.h"
#include "model/rekesz.h"
#include "model/tabla.h"

namespace {

std::uint64_t cella_cim(const uldozes& u, int sor, int oszlop) {
    return (std::uint64_t)sor * (std::uint64_t)(u.oszlopdb + 1) + (std::uint64_t)oszlop + 2;
}

std::uint64_t szamlalo_cim(const uldozes& u, int d, int sor) {
    return (std::uint64_t)d * (std::uint64_t)(u.sordb + 1) + (std::uint64_t)sor + 2;
}

// The class of cell (sor, oszlop); -1: the cell holds its row's own symbol, alone.
int osztalya(const uldozes& u, int sor, int oszlop) { return terkep_olvas(u.cellak, cella_cim(u, sor, oszlop)); }

std::uint64_t kever(std::uint64_t h, std::uint64_t x) {
    h ^= x + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
}

// The fingerprint of row sor for dependency d: its classes in d's left side.
std::uint64_t lenyomata(uldozes& u, int d, int sor) {
    std::uint64_t h = kever(0x51ED27ull, (std::uint64_t)d);
    for (int x : u.bal[d]) h = kever(h, (std::uint64_t)osztalya(u, sor, x));
    u.munka += u.bal[d].size();
    return h | 1;  // never 0, the free slot's mark
}

bool egyezik(uldozes& u, int d, int sor, int masik) {
    u.munka += u.bal[d].size();
    for (int x : u.bal[d])
        if (osztalya(u, sor, x) != osztalya(u, masik, x)) return false;
    return true;
}

void lenyomat_teret(uldozes& u) {
    if (2 * (u.lenyomat_db + 1) <= u.lenyomatok.size()) return;
    std::vector<uldoz_lenyomat> regi(u.lenyomatok.empty() ? 64 : 2 * u.lenyomatok.size());
    regi.swap(u.lenyomatok);
    for (const uldoz_lenyomat& e : regi)
        if (e.h != 0) {
            std::size_t i = rekesz_keres(u.lenyomatok.size(), e.h, [&](std::size_t j) { return u.lenyomatok[j].h == 0; });
            u.lenyomatok[i] = e;
        }
    u.munka += regi.size();
}

// Returns a row other than sor that agrees with it on dependency d's left side, if one is in the
// table; else puts sor in it and returns -1. The table keeps old fingerprints: a class merged
// away is in no row's fingerprint any more, so they match nothing that lives.
int lenyomat_keres(uldozes& u, int d, int sor) {
    lenyomat_teret(u);
    std::uint64_t h = lenyomata(u, d, sor);
    int talalt = -1;
    std::size_t i = rekesz_keres(u.lenyomatok.size(), h, [&](std::size_t j) {
        ++u.munka;
        const uldoz_lenyomat& e = u.lenyomatok[j];
        if (e.h == 0) return true;
        if (e.h != h || e.fugg != d || e.sor == sor || !egyezik(u, d, sor, e.sor)) return false;
        talalt = e.sor;
        return true;
    });
    if (talalt >= 0) return talalt;
    u.lenyomatok[i] = {h, d, sor};
    ++u.lenyomat_db;
    return -1;
}

void tesz(uldozes& u, const uldoz_munka& m) {
    bool elore = u.jelolt[(std::size_t)m.sor] || (m.fugg >= 0 && u.jelolt[(std::size_t)m.oszlop_vagy_masik]);
    (elore ? u.elso : u.masik).push_back(m);
}

// Counts an a cell of row sor: the chase is done when the row is all a.
void kitunik(uldozes& u, int sor) {
    if (++u.kitunt[(std::size_t)sor] == u.oszlopdb && u.csupa_a < 0) u.csupa_a = sor;
}

void valtozik(uldozes& u, int oszlop, int regi, int uj) {
    if (u.nyomoz) u.valtozasok.push_back({oszlop, regi, uj});
}

// Puts cell (sor, oszlop), alone so far, into class k.
void belep(uldozes& u, int sor, int oszlop, int k) {
    terkep_hely(u.cellak, cella_cim(u, sor, oszlop), k);
    u.osztalyok[(std::size_t)k].sorai.push_back(sor);
    ++u.oszlop_cellai[(std::size_t)oszlop];
    if (u.osztalyok[(std::size_t)k].jel == 0) kitunik(u, sor);
    // The start's cells are read from their classes.
    if (!u.indul) tesz(u, {-1, sor, oszlop, true});
    ++u.munka;
}

// Makes the symbols of rows sor and masik in column oszlop one.
void egyesit(uldozes& u, int sor, int masik, int oszlop) {
    int k = osztalya(u, sor, oszlop), l = osztalya(u, masik, oszlop);
    u.munka += 2;
    if (k >= 0 && k == l) return;
    if (k < 0 && l < 0) {
        int also = std::min(sor, masik), felso = std::max(sor, masik);
        u.osztalyok.push_back({{}, oszlop, also});
        int uj = (int)u.osztalyok.size() - 1;
        valtozik(u, oszlop, felso, also);
        belep(u, also, oszlop, uj);
        belep(u, felso, oszlop, uj);
        return;
    }
    if (k < 0 || l < 0) {
        int egyedul = k < 0 ? sor : masik, hova = k < 0 ? l : k;
        int& jel = u.osztalyok[(std::size_t)hova].jel;
        if (jel != 0 && egyedul < jel) {
            valtozik(u, oszlop, jel, egyedul);
            jel = egyedul;
        } else {
            valtozik(u, oszlop, egyedul, jel);
        }
        belep(u, egyedul, oszlop, hova);
        return;
    }
    // The smaller class moves into the larger; the symbol is a if either has it, else the lower.
    if (u.osztalyok[(std::size_t)k].sorai.size() < u.osztalyok[(std::size_t)l].sorai.size()) std::swap(k, l);
    uldoz_osztaly& nagy = u.osztalyok[(std::size_t)k];
    uldoz_osztaly kicsi = std::move(u.osztalyok[(std::size_t)l]);
    u.osztalyok[(std::size_t)l] = uldoz_osztaly{};
    int jel = (nagy.jel == 0 || kicsi.jel == 0) ? 0 : std::min(nagy.jel, kicsi.jel);
    valtozik(u, oszlop, jel == nagy.jel ? kicsi.jel : nagy.jel, jel);
    if (nagy.jel != 0 && jel == 0)
        for (int r : nagy.sorai) {
            kitunik(u, r);
            ++u.munka;
        }
    if (kicsi.jel != 0 && jel == 0)
        for (int r : kicsi.sorai) kitunik(u, r);
    nagy.jel = jel;
    u.munka += kicsi.sorai.size();
    for (int r : kicsi.sorai) {
        terkep_hely(u.cellak, cella_cim(u, r, oszlop), k) = k;
        u.osztalyok[(std::size_t)k].sorai.push_back(r);
        tesz(u, {-1, r, oszlop, false});
    }
}

// Makes rows sor and masik, which agree on dependency d's left side, agree on its right side.
void egyeztet(uldozes& u, int d, int sor, int masik) {
    std::size_t eleje = u.valtozasok.size();
    for (int y : u.jobb[d]) egyesit(u, sor, masik, y);
    if (u.nyomoz && u.valtozasok.size() > eleje)
        u.lepesek.push_back({u.fugg[(std::size_t)d], std::min(sor, masik), std::max(sor, masik), eleje});
}

// Gives row sor's new fingerprints after its cell in column oszlop joined (uj) or changed class.
void cella_munka(uldozes& u, int sor, int oszlop, bool uj) {
    for (int j = u.hkezdet[(std::size_t)oszlop]; j < u.hkezdet[(std::size_t)oszlop + 1]; ++j) {
        int d = u.hasznal[(std::size_t)j];
        int kell = (int)u.bal[d].size();
        ++u.munka;
        if (uj) {
            if (++terkep_hely(u.szamlalo, szamlalo_cim(u, d, sor), 0) < kell) continue;
        } else if (terkep_olvas(u.szamlalo, szamlalo_cim(u, d, sor)) < kell) {
            continue;
        }
        int masik = lenyomat_keres(u, d, sor);
        if (masik < 0) continue;
        // At the start every fingerprint is taken before any step, so that the steps of the rows
        // that can end all a come first.
        if (u.indul) tesz(u, {d, sor, masik, false});
        else egyeztet(u, d, sor, masik);
        if (u.csupa_a >= 0) return;
    }
}

// Takes the dependencies as the chase reads them, each side's entries once, leaving out those
// whose left side names what no subschema holds; marks in termelt the columns a right side holds.
void fuggosegeket_vesz(uldozes& u, std::vector<char>& termelt) {
    jelolo latott;
    jelolo_meret(latott, u.oszlopdb + 1);
    for (int k = 0; k < fuggszam; ++k) {
        oldal x = baltomb[k], y = jobbtomb[k];
        if (fuggoseg_kivul(x)) {
            u.kihagyott.push_back(k);
            continue;
        }
        jelolo_urit(latott);
        for (int a : x)
            if (!jelolo_jelolt(latott, a)) {
                jelolo_jelol(latott, a);
                u.bal.elemek.push_back(a);
            }
        bool csonka = false;
        for (int a : y) {
            if (a < 1) csonka = true;
            if (a < 1 || jelolo_jelolt(latott, a)) continue;
            jelolo_jelol(latott, a);
            u.jobb.elemek.push_back(a);
            termelt[(std::size_t)a] = 1;
        }
        if (csonka) u.csonka.push_back(k);
        oldalak_befejez(u.bal);
        oldalak_befejez(u.jobb);
        u.fugg.push_back(k);
    }
}

// Takes the dependencies as the chase reads them, and the columns' uses of them.
void fuggosegek(uldozes& u) {
    std::vector<char> termelt((std::size_t)u.oszlopdb + 1, 0);
    fuggosegeket_vesz(u, termelt);
    int db = (int)u.fugg.size();
    u.hkezdet.assign((std::size_t)u.oszlopdb + 2, 0);
    u.suly.assign((std::size_t)u.oszlopdb + 1, 0);
    for (int d = 0; d < db; ++d)
        for (int x : u.bal[d]) {
            ++u.hkezdet[(std::size_t)x + 1];
            u.suly[(std::size_t)x] += 2.0 * (double)u.bal[d].size() + (double)u.jobb[d].size() + 3;
        }
    for (int c = 0; c <= u.oszlopdb; ++c) u.hkezdet[(std::size_t)c + 1] += u.hkezdet[(std::size_t)c];
    u.hasznal.resize((std::size_t)u.hkezdet[(std::size_t)u.oszlopdb + 1]);
    std::vector<int> hova(u.hkezdet.begin(), u.hkezdet.end() - 1);
    for (int d = 0; d < db; ++d)
        for (int x : u.bal[d]) u.hasznal[(std::size_t)hova[(std::size_t)x]++] = d;
    // The rows that can end all a: those holding every attribute that no right side holds.
    int forras = 0;
    for (int c = 1; c <= u.oszlopdb; ++c) forras += !termelt[(std::size_t)c];
    u.jelolt.assign((std::size_t)u.sordb + 1, 0);
    for (int i = 1; i <= u.sordb; ++i) {
        int van = 0;
        for (int c : tabla.sorok[i]) van += !termelt[(std::size_t)c];
        u.jelolt[(std::size_t)i] = van == forras;
    }
    u.munka += baltomb.elemek.size() + jobbtomb.elemek.size() + (std::size_t)fuggszam + (std::size_t)u.oszlopdb;
}

// The way of one row to all a by the steps that need nothing but the start: a step of dependency
// X -> Y between row r, a on X already, and a row s whose subschema holds X and an attribute of Y
// gives r an a there. The closure of r's subschema under those steps is taken; where it holds
// every column, its steps are made on the tableau. Tried for the rows that can end all a, in
// order, within work in proportion to the input: a shortcut to a lossless answer only, the chase
// decides where it gives up.
struct rovidut {
    jelolo bent;                        // the columns r is a in so far
    std::vector<int> hiany;             // hiany[d]: the left entries of d that r lacks, when belyeg[d] == kor
    std::vector<unsigned> belyeg;
    unsigned kor = 0;
    std::vector<int> sora;              // r's a columns, in the order they came
    std::vector<std::pair<int, int>> lepesek;  // (dependency, the other row)
    double keret = 0;                   // the work left
};

// Returns a row other than r whose subschema holds column y and dependency d's left side; -1: none
// found within the work left.
int tanu(const uldozes& u, const sorindex& ix, rovidut& e, int d, int r, int y) {
    for (int j = ix.kezdet[(std::size_t)y]; j < ix.kezdet[(std::size_t)y + 1] && e.keret > 0; ++j) {
        int s = ix.sorai[(std::size_t)j];
        e.keret -= 1 + (double)u.bal[d].size();
        if (s != r && sorindex_tartja_mind(s, u.bal[d])) return s;
    }
    return -1;
}

// Returns whether row r gets to all a by such steps, leaving them in e.lepesek.
bool rovidut_sor(const uldozes& u, const sorindex& ix, rovidut& e, int r) {
    jelolo_urit(e.bent);
    if (++e.kor == 0) {
        e.belyeg.assign(e.belyeg.size(), 0);
        e.kor = 1;
    }
    e.sora.clear();
    e.lepesek.clear();
    for (int c : tabla.sorok[r])
        if (!jelolo_jelolt(e.bent, c)) {
            jelolo_jelol(e.bent, c);
            e.sora.push_back(c);
        }
    for (std::size_t i = 0; i < e.sora.size() && e.keret > 0; ++i) {
        int c = e.sora[i];
        for (int j = u.hkezdet[(std::size_t)c]; j < u.hkezdet[(std::size_t)c + 1] && e.keret > 0; ++j) {
            int d = u.hasznal[(std::size_t)j];
            e.keret -= 1;
            if (e.belyeg[(std::size_t)d] != e.kor) {
                e.belyeg[(std::size_t)d] = e.kor;
                e.hiany[(std::size_t)d] = (int)u.bal[d].size();
            }
            if (--e.hiany[(std::size_t)d] > 0) continue;
            for (int y : u.jobb[d]) {
                e.keret -= 1;
                if (jelolo_jelolt(e.bent, y)) continue;
                int s = tanu(u, ix, e, d, r, y);
                if (s < 0) continue;
                e.lepesek.push_back({d, s});
                // The step gives r every a of s in Y, not y alone.
                for (int z : u.jobb[d])
                    if (!jelolo_jelolt(e.bent, z) && sorindex_tartja(s, z)) {
                        jelolo_jelol(e.bent, z);
                        e.sora.push_back(z);
                    }
                e.keret -= (double)u.jobb[d].size();
            }
        }
    }
    return (int)e.sora.size() == u.oszlopdb;
}

// Makes the steps of the first row that the shortcut brings to all a, if one is found within
// the work of the input's size. Returns whether it found one.
bool rovidut_fut(uldozes& u, const sorindex& ix) {
    rovidut e;
    jelolo_meret(e.bent, u.oszlopdb + 1);
    e.hiany.assign(u.fugg.size(), 0);
    e.belyeg.assign(u.fugg.size(), 0);
    e.keret = uldoz_rovid_keret(u);
    const double indulo = e.keret;
    bool talalt = false;
    for (int r = 1; r <= u.sordb && e.keret > 0 && !talalt; ++r) {
        if (!u.jelolt[(std::size_t)r]) continue;
        talalt = rovidut_sor(u, ix, e, r);
        if (!talalt) continue;
        for (const auto& l : e.lepesek) {
            egyeztet(u, l.first, r, l.second);
            if (u.csupa_a >= 0) break;
        }
    }
    u.munka += (std::size_t)(indulo - e.keret);
    return u.csupa_a >= 0;
}

}  // namespace

void uldoz_indit(uldozes& u, bool nyomoz) {
    u = uldozes{};
    u.nyomoz = nyomoz;
    u.sordb = std::max(xmax - 1, 0);
    u.oszlopdb = std::max(ymax - 1, 0);
    fuggosegek(u);
    u.kitunt.assign((std::size_t)u.sordb + 1, 0);
    u.oszlop_cellai.assign((std::size_t)u.oszlopdb + 1, 0);
}

bool uldoz_fut(uldozes& u, bool vegig) {
    if (u.sordb == 0) return false;
    bool van_jelolt = std::find(u.jelolt.begin() + 1, u.jelolt.end(), 1) != u.jelolt.end();
    if (!van_jelolt && !vegig) return false;
    // The a cells of every column, one class each; the row index is let go before the chase.
    u.indul = true;
    {
        sorindex ix;
        sorindex_epit(ix);
        u.osztalyok.reserve((std::size_t)u.oszlopdb);
        for (int c = 1; c <= u.oszlopdb; ++c) {
            u.osztalyok.push_back({{}, c, 0});
            int k = (int)u.osztalyok.size() - 1;
            u.osztalyok.back().sorai.reserve((std::size_t)(ix.kezdet[(std::size_t)c + 1] - ix.kezdet[(std::size_t)c]));
            for (int j = ix.kezdet[(std::size_t)c]; j < ix.kezdet[(std::size_t)c + 1]; ++j) belep(u, ix.sorai[(std::size_t)j], c, k);
        }
        if (u.csupa_a >= 0 || (!vegig && rovidut_fut(u, ix))) return true;
        if (!vegig && uldoz_kizart(u, ix, uldoz_rovid_keret(u))) return false;
    }
    // Every start cell's fingerprints, those of the rows that can end all a first, the agreements
    // they find put aside.
    for (bool elore : {true, false})
        for (int c = 1; c <= u.oszlopdb; ++c)
            for (int r : u.osztalyok[(std::size_t)c - 1].sorai) {
                if ((bool)u.jelolt[(std::size_t)r] != elore) continue;
                cella_munka(u, r, c, true);
                if (u.csupa_a >= 0) return true;
            }
    u.indul = false;
    // The agreements of the start are all made before the work they give: the steps of a row that
    // can end all a then find the other rows as the start's agreements left them.
    std::vector<uldoz_munka> start;
    start.swap(u.elso);
    start.insert(start.end(), u.masik.begin(), u.masik.end());
    u.masik.clear();
    for (const uldoz_munka& m : start) {
        egyeztet(u, m.fugg, m.sor, m.oszlop_vagy_masik);
        if (u.csupa_a >= 0) return true;
    }
    std::vector<uldoz_munka>().swap(start);
    while (u.csupa_a < 0 && (!u.elso.empty() || !u.masik.empty())) {
        std::vector<uldoz_munka>& v = u.elso.empty() ? u.masik : u.elso;
        uldoz_munka m = v.back();
        v.pop_back();
        ++u.munka;
        if (m.fugg >= 0) egyeztet(u, m.fugg, m.sor, m.oszlop_vagy_masik);
        else cella_munka(u, m.sor, m.oszlop_vagy_masik, m.uj);
    }
    return u.csupa_a >= 0;
}

int uldoz_jel(const uldozes& u, int sor, int oszlop) {
    int k = osztalya(u, sor, oszlop);
    return k < 0 ? sor : u.osztalyok[(std::size_t)k].jel;
}

double uldoz_rovid_keret(const uldozes& u) {
    double n = (double)(u.bal.elemek.size() + u.jobb.elemek.size() + tabla.sorok.elemek.size());
    return 4 * ((double)u.oszlopdb + (double)u.sordb + n);
}

double uldoz_korlat(const uldozes& u) {
    double sum = 0;
    for (int c = 1; c <= u.oszlopdb; ++c) sum += (double)u.oszlop_cellai[(std::size_t)c] * (1 + u.suly[(std::size_t)c]);
    double n = (double)(baltomb.elemek.size() + jobbtomb.elemek.size() + tabla.sorok.elemek.size());
    return (double)u.oszlopdb + (double)u.sordb + (double)fuggszam + n + (1 + std::log2((double)u.sordb + 1)) * sum;
}
