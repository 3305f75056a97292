// The plain forms of the engine, and the verdict bytes.

#include "tests/egyszeru.h"

#include <algorithm>
#include <vector>

#include "model/tabla.h"
#include "model/fuggoseg.h"

std::string verdikt_szovegsor(bool orzo) {
    return std::string(orzo ? "" : "nem ") + "\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF5\x72\x7A\xF5\n";
}

bool egyszeru_van(const lista& l, int x) { return std::find(l.begin(), l.end(), x) != l.end(); }

lista egyszeru_unio(const lista& a, const lista& b, bool& adott) {
    lista ered = a;
    for (int x : b)
        if (!egyszeru_van(a, x)) ered.push_back(x);
    adott = ered.size() > a.size();
    return ered;
}

bool egyszeru_reszhalmaza(const lista& a, const lista& b) {
    return std::all_of(a.begin(), a.end(), [&](int x) { return egyszeru_van(b, x); });
}

jelolo egyszeru_jelolo(const lista& l) {
    jelolo m;
    for (int x : l) jelolo_jelol(m, x);
    return m;
}

namespace {

// Returns whether cell (sor, c) holds the presence marker.
bool tartja(int sor, int c) { return tabla_cella(sor, c) == "0"; }

}  // namespace

lista egyszeru_metszet(const lista& a, int sor) {
    lista ered;
    for (int c = 1; c < ymax; ++c)
        if (tartja(sor, c) && egyszeru_van(a, c)) ered.push_back(c);
    return ered;
}

lista egyszeru_lezar(const lista& a) {
    lista ered = a;
    std::vector<bool> tuzelt((std::size_t)fuggszam, false);
    for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (int k = 0; k < fuggszam; ++k) {
            if (tuzelt[k] || !std::all_of(baltomb[k].begin(), baltomb[k].end(), [&](int x) { return egyszeru_van(ered, x); }))
                continue;
            tuzelt[k] = true;
            lista elotte = ered;
            for (int y : jobbtomb[k])
                if (!egyszeru_van(elotte, y)) {
                    ered.push_back(y);
                    valtozott = true;
                }
        }
    }
    return ered;
}

lista egyszeru_z(const lista& x, int menetek) {
    lista z = x;
    int menet = 0;
    for (bool valtozott = true; valtozott && menet < menetek; ++menet) {
        valtozott = false;
        for (int i = 1; i < xmax; ++i) {
            lista c = egyszeru_metszet(egyszeru_lezar(egyszeru_metszet(z, i)), i);
            for (int c_x : c)
                if (!egyszeru_van(z, c_x)) {
                    z.push_back(c_x);
                    valtozott = true;
                }
        }
    }
    return z;
}

bool egyszeru_megorzi(int menetek) {
    for (int k = 0; k < fuggszam; ++k)
        if (!egyszeru_reszhalmaza(jobbtomb[k], egyszeru_z(baltomb[k], menetek))) return false;
    return true;
}
