// teszt: the order of the walks.

#include "engine/teszt.h"

#include <algorithm>
#include <vector>

#include "engine/lista.h"
#include "model/fuggoseg.h"

namespace {

// Where the depth-first order stands in group g: at right entry p of its dependency fuggok[hol].
struct ut_hely {
    int g, hol;
    std::size_t p;
};

struct futas {
    bejaras& b;
    const csoportok& cs;
    const std::function<bool(const bejaras&, const teszt_vege&)>& vege;
    std::vector<char> elert;  // elert[g]: group g has been reached
    std::vector<ut_hely> ut;  // the depth-first order's way down, kept for its room
    jelolo zart;              // the largest end of a lost walk so far
    lista zart_z;             // its attributes
    std::size_t zart_db = 0;  // its attributes
    int zart_g = -1;          // its group; -1: none yet
    bool sajat = false;       // no group is lost by that end: each walks to its own
};

// Starts the walk of group g where the walk stands.
void indit(futas& f, int g) {
    const csoportok& cs = f.cs;
    const int* fuggok = cs.fuggok.data();
    bejaras_csoport(f.b, baltomb[csoport_elso(cs, g)], fuggok + cs.kezdet[(std::size_t)g], fuggok + cs.kezdet[(std::size_t)g + 1]);
}

// Returns whether group g is lost as the kept end of a lost walk shows: that end holds its X and
// lacks a right entry of each of its dependencies.
bool zartban(futas& f, int g) {
    const csoportok& cs = f.cs;
    // The explanation names that walk by its first dependency, which it shows before this one's.
    if (f.sajat || f.zart_g < 0 || csoport_elso(cs, f.zart_g) > csoport_elso(cs, g)) return false;
    f.b.munka += baltomb[csoport_elso(cs, g)].size();
    if (!reszhalmaza(baltomb[csoport_elso(cs, g)], f.zart)) return false;
    for (int j = cs.kezdet[(std::size_t)g]; j < cs.kezdet[(std::size_t)g + 1]; ++j) {
        oldal jobb = jobbtomb[cs.fuggok[(std::size_t)j]];
        f.b.munka += jobb.size();
        if (reszhalmaza(jobb, f.zart)) return false;
    }
    return true;
}

// Keeps Z, the end of a lost walk, when it is the largest so far.
void zart_tart(futas& f, int g) {
    const bejaras& b = f.b;
    if (b.z.size() <= f.zart_db) return;
    jelolo_urit(f.zart);
    for (int x : b.z) jelolo_jelol(f.zart, x);
    f.zart_z = b.z;
    f.zart_db = b.z.size();
    f.zart_g = g;
    f.b.munka += b.z.size();
}

// Walks group g from an empty Z, and then the groups that go on from it.
bool jar(futas& f, int g) {
    const csoportok& cs = f.cs;
    bejaras& b = f.b;
    indit(f, g);
    if (zartban(f, g)) {
        teszt_vege v{g, -1, false, false, 0, 0};
        v.zartban = f.zart_g;
        v.zart = &f.zart;
        v.zart_z = &f.zart_z;
        bool tovabb = f.vege(b, v);
        bejaras_vissza(b, bejaras_pont{});
        return tovabb;
    }
    bejaras_halad(b, false);
    if (!f.vege(b, {g, -1, false, false, 0, 0})) return false;
    if (b.verem.empty() && !teszt_megvan(f.b, f.cs, g)) zart_tart(f, g);
    oldal bal = baltomb[csoport_elso(cs, g)];
    bool egyes = cs.egyes[(std::size_t)std::max(*bal.begin(), 0)] == g;
    if (egyes) bejaras_tart(b, *bal.begin(), b.verem.empty());
    bool vegen = b.verem.empty();  // the walk is at its end
    bejaras_pont pont = bejaras_megjegyez(b);
    for (int j = cs.rkezdet[(std::size_t)g]; j < cs.rkezdet[(std::size_t)g + 1]; ++j) {
        int d = cs.raepulo[(std::size_t)j];
        if (f.elert[(std::size_t)d]) continue;
        f.elert[(std::size_t)d] = 1;
        indit(f, d);
        bejaras_halad(b, false);
        if (!f.vege(b, {d, g, vegen, false, pont.z, pont.lepesek})) return false;
        bool elveszett = !teszt_megvan(b, cs, d);
        bejaras_vissza(b, pont);
        if (!elveszett || vegen) continue;
        bejaras_vegig(b, bal);
        if (!f.vege(b, {g, -1, false, true, pont.z, pont.lepesek})) return false;
        if (egyes) bejaras_tart(b, *bal.begin(), true);
        vegen = true;
        pont = bejaras_megjegyez(b);
    }
    bejaras_vissza(b, bejaras_pont{});
    return true;
}

// Walks group g, having first walked, depth first, the groups not reached yet whose left side is
// one attribute of g's right sides.
bool vegig(futas& f, int g) {
    const csoportok& cs = f.cs;
    // A group of one dependency with one right entry is done once it reaches that entry: no kept
    // Z can serve it, so it is walked without going down.
    auto egy_cel = [&](int h) {
        return cs.kezdet[(std::size_t)h + 1] - cs.kezdet[(std::size_t)h] == 1 && jobbtomb[csoport_elso(cs, h)].size() == 1;
    };
    std::vector<ut_hely>& ut = f.ut;
    ut.assign(1, ut_hely{g, egy_cel(g) ? cs.kezdet[(std::size_t)g + 1] : cs.kezdet[(std::size_t)g], 0});
    f.elert[(std::size_t)g] = 1;
    while (!ut.empty()) {
        ut_hely& h = ut.back();
        int kov = -1;
        while (kov < 0 && h.hol < cs.kezdet[(std::size_t)h.g + 1]) {
            oldal jobb = jobbtomb[cs.fuggok[(std::size_t)h.hol]];
            if (h.p == jobb.size()) {
                ++h.hol;
                h.p = 0;
                continue;
            }
            int y = jobb.begin()[h.p++];
            int gy = y >= 1 ? cs.egyes[(std::size_t)y] : -1;
            if (gy >= 0 && !f.elert[(std::size_t)gy]) kov = gy;
        }
        if (kov >= 0) {
            f.elert[(std::size_t)kov] = 1;
            ut.push_back({kov, egy_cel(kov) ? cs.kezdet[(std::size_t)kov + 1] : cs.kezdet[(std::size_t)kov], 0});
            continue;
        }
        int jart = h.g;
        ut.pop_back();
        if (!jar(f, jart)) return false;
    }
    return true;
}

}  // namespace

bool teszt_megvan(const bejaras& b, const csoportok& cs, int g) {
    for (int j = cs.kezdet[(std::size_t)g]; j < cs.kezdet[(std::size_t)g + 1]; ++j)
        if (!reszhalmaza(jobbtomb[cs.fuggok[(std::size_t)j]], b.zben)) return false;
    return true;
}

bool teszt_fut(bejaras& b, const csoportok& cs, const std::function<bool(const bejaras&, const teszt_vege&)>& vege,
               bool sajat) {
    futas f{b, cs, vege, std::vector<char>(cs.kezdet.size() - 1, 0), {}, jelolo{}, {}, 0, -1, sajat};
    // In the order of the dependencies read, as the groups are numbered by their first.
    for (std::size_t g = 0; g + 1 < cs.kezdet.size(); ++g)
        if (!f.elert[g] && !vegig(f, (int)g)) return false;
    return true;
}
