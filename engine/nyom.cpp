// nyom: the traces of the walks, shown dependency by dependency.

#include "engine/nyom.h"

#include <algorithm>

#include "engine/lista.h"
#include "model/fuggoseg.h"

namespace {

jelolo latott;  // the entries of a side seen so far: emptied for each side

// Notes in n, for each dependency of the walk's group (vege.g), whether it is preserved, what its
// right side lacks when not, and how many of the walk's steps it needed.
void fuggoket_tesz(csoport_nyoma& n, const csoportok& cs, const bejaras& b, const teszt_vege& vege) {
    std::size_t osszes = lepestar_db(n.lepesek);
    for (int j = cs.kezdet[(std::size_t)vege.g]; j < cs.kezdet[(std::size_t)vege.g + 1]; ++j) {
        int k = cs.fuggok[(std::size_t)j];
        bool jo = vege.zartban < 0 && reszhalmaza(jobbtomb[k], b.zben);
        n.jo.push_back(jo);
        n.hianyzo.emplace_back();
        if (!jo) {
            n.kell.push_back((int)osszes);
            lista& h = n.hianyzo.back();
            jelolo_urit(latott);
            for (int y : jobbtomb[k])
                if (!jelolo_jelolt(vege.zart ? *vege.zart : b.zben, y) && !jelolo_jelolt(latott, y)) {
                    jelolo_jelol(latott, y);
                    h.push_back(y);
                }
            continue;
        }
        if (!b.nyomoz) {
            n.kell.push_back(0);
            continue;
        }
        // A wanted attribute that joined before this walk's steps needs none of them.
        int kellett = 0;
        for (int y : jobbtomb[k])
            if (y >= 1 && (std::size_t)b.zhely[(std::size_t)y] >= vege.z_eleje)
                kellett = std::max(kellett, b.mikor[(std::size_t)y] - (int)vege.lepes_eleje);
        n.kell.push_back(kellett);
    }
}

// Returns the different entries of dependency k's left side, in their order: where Z starts.
lista indulo(int k) {
    lista ki;
    jelolo_egyszer(latott, baltomb[k], [&](int x) { ki.push_back(x); });
    return ki;
}

}  // namespace

void nyom_tesz(std::vector<csoport_nyoma>& nyomok, const csoportok& cs, const bejaras& b, const teszt_vege& vege, bool zvel) {
    csoport_nyoma& n = nyomok[(std::size_t)vege.g];
    const lepestar& l = b.lepesek;
    // A group lost inside a kept end needs no step, though taking X's own kept end may have made one.
    for (std::size_t s = vege.lepes_eleje; vege.zartban < 0 && s < lepestar_db(l); ++s) {
        lepes e = lepestar_lepes(l, s);
        lepestar_kezd(n.lepesek, e.sor, e.ujra, e.resz.data(), e.resz.data() + e.resz.size());
        for (int y : e.uj) lepestar_ad(n.lepesek, y);
    }
    // Going on to its end adds only steps: the group's own right sides were all reached before.
    if (vege.folytat) {
        n.vegig = true;
        return;
    }
    n.alap = vege.alap;
    n.alap_vege = vege.alap_vege;
    n.zartban = vege.zartban;
    n.megallt = lepestar_db(n.lepesek);
    if (vege.alap >= 0) nyomok[(std::size_t)vege.alap].kiindulo = true;
    fuggoket_tesz(n, cs, b, vege);
    // Where Z ended is shown only for a lost dependency, and only with the steps.
    if (std::find(n.jo.begin(), n.jo.end(), 0) == n.jo.end()) return;
    if (zvel) n.z = vege.zart_z ? *vege.zart_z : b.z;
    if (!b.nyomoz) return;
    n.vegso.clear();
    for (std::size_t i = vege.z_eleje; i < b.z.size(); ++i)
        if (b.z[i] < 1 || !b.vegbol[(std::size_t)b.z[i]]) n.vegso.push_back(b.z[i]);
    n.vegek.clear();
    for (std::size_t s = vege.lepes_eleje; s < lepestar_db(l); ++s)
        if (l.sorok[s] == 0 && l.ujra[s]) n.vegek.push_back(l.elemek[l.kezdet[2 * s]]);
}

void nyom_kiad(std::vector<csoport_nyoma>& nyomok, const csoportok& cs, const std::function<void(int, const nyom&)>& tovabb) {
    struct allas_ {
        std::size_t mutatva = 0;  // the steps shown so far
        int utolso = -1;          // the dependency shown last; -1: none yet
        int elso_vesztett = -1;   // the lost dependency shown first; -1: none yet
        int hanyadik = 0;         // the group's dependencies shown so far
    };
    std::vector<allas_> hol(nyomok.size());
    // A step of a kept Z names the dependency whose walk it was.
    auto lepese = [&](const lepestar& l, std::size_t s) {
        lepes e = lepestar_lepes(l, s);
        if (e.sor == 0) e.honnan = csoport_elso(cs, cs.egyes[(std::size_t)e.resz[0]]);
        return e;
    };
    std::vector<int> csoportja((std::size_t)fuggszam);  // csoportja[k]: dependency k's group
    for (std::size_t g = 0; g < nyomok.size(); ++g)
        for (int j = cs.kezdet[g]; j < cs.kezdet[g + 1]; ++j) csoportja[(std::size_t)cs.fuggok[(std::size_t)j]] = (int)g;
    for (int k = 0; k < fuggszam; ++k) {
        int g = csoportja[(std::size_t)k];
        csoport_nyoma& cn = nyomok[(std::size_t)g];
        allas_& h = hol[(std::size_t)g];
        std::size_t j = (std::size_t)h.hanyadik++;
        nyom n;
        n.megorzott = cn.jo[j] != 0;
        n.mint = h.utolso;
        n.alap = cn.alap >= 0 ? csoport_elso(cs, cn.alap) : -1;
        n.alap_vege = cn.alap_vege;
        if (h.utolso < 0) n.indulo = indulo(k);
        h.utolso = k;
        // The first dependency of a walk that others went on from shows all of it, so that they can
        // name it.
        std::size_t ig = std::max(h.mutatva, cn.kiindulo && j == 0 ? cn.megallt : (std::size_t)cn.kell[j]);
        for (; h.mutatva < ig; ++h.mutatva) n.lepesek.push_back(lepese(cn.lepesek, h.mutatva));
        if (cn.kiindulo && j == 0)
            for (; h.mutatva < lepestar_db(cn.lepesek); ++h.mutatva) n.tovabb.push_back(lepese(cn.lepesek, h.mutatva));
        n.zartban = cn.zartban >= 0 ? csoport_elso(cs, cn.zartban) : -1;
        if (!n.megorzott) {
            n.hianyzo = std::move(cn.hianyzo[j]);
            n.z = cn.z;
            n.vegso_mint = h.elso_vesztett;
            if (h.elso_vesztett < 0) {
                h.elso_vesztett = k;
                n.vegso = cn.vegso;
                for (int x : cn.vegek) n.vegek.push_back(csoport_elso(cs, cs.egyes[(std::size_t)x]));
            }
        }
        tovabb(k, n);
        if ((std::size_t)h.hanyadik == cn.jo.size()) cn = csoport_nyoma{};
    }
}
