// fo_e: the dependency reader followed by the preservation test.

#include "engine/fo_e.h"

#include <new>
#include <utility>
#include <vector>

#include "engine/bejaras.h"
#include "engine/csoport.h"
#include "engine/teszt.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"

namespace {

bejaras b;        // the walk: made ready by each test
csoportok cs;     // the groups of the dependencies read: sorted by each test
fo_e_munka utolso;  // what the last test did

// Runs the test, handing each walk's end to vege, until it returns false; returns whether it never did.
bool tesztel(bool nyomoz, const std::function<bool(const bejaras&, const teszt_vege&)>& vege, bool sajat = false) {
    csoportosit(cs);
    bejaras_indit(b, nyomoz);
    bool ki = teszt_fut(b, cs, vege, sajat);
    utolso = {b.munka, bejaras_korlat(cs.kezdet.size() - 1)};
    // The walk's memory goes back before what the run does next, the chase among it.
    bejaras ures;
    std::swap(b, ures);
    return ki;
}

// The preservation test of every dependency read, until one is not preserved.
bool megorzi() {
    return tesztel(false, [](const bejaras& w, const teszt_vege& v) { return teszt_megvan(w, cs, v.g); });
}

}  // namespace

void fo_e_magyaraz(const std::function<void(int, const nyom&)>& tovabb, bool lepesekkel, bool zvel) {
    std::vector<csoport_nyoma> nyomok;
    tesztel(lepesekkel, [&](const bejaras& w, const teszt_vege& v) {
        if (nyomok.empty()) nyomok.resize(cs.kezdet.size() - 1);
        nyom_tesz(nyomok, cs, w, v, zvel);
        return true;
    }, zvel);
    nyomok.resize(cs.kezdet.size() - 1);
    nyom_kiad(nyomok, cs, tovabb);
}

fo_e_munka fo_e_mennyi() { return utolso; }

bool fo_e_megorzi() { return megorzi(); }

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
