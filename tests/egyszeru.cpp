// The plain forms of the engine, and the verdict bytes.

#include "tests/egyszeru.h"

#include <algorithm>
#include <vector>

#include "model/tabla.h"
#include "model/fuggoseg.h"

// Works out the engine's answers by plain scans and whole passes, and spells the verdict line's
// bytes. The preservation test grows each left side through egyszeru_z, which intersects with a
// row, closes, and intersects with the row again, then looks for the right side in the result. The
// chase in egyszeru_tablo is separate and works on a full matrix. Both read the global table and
// dependency lists, so an input must be loaded first.
std::string verdikt_szovegsor(bool orzo) {
    return std::string(orzo ? "" : "nem ") + "\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF5\x72\x7A\xF5\n";
}

bool egyszeru_van(const lista& l, int x) { return std::find(l.begin(), l.end(), x) != l.end(); }

lista egyszeru_unio(const lista& a, const lista& b, bool& adott) {
    lista ered = a;
    // Entries are looked up in a, not in ered, so {1} and {2, 2} give {1, 2, 2}.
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
    // A dependency fires once: ered only grows, so firing it again could add nothing.
    std::vector<bool> tuzelt((std::size_t)fuggszam, false);
    for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (int k = 0; k < fuggszam; ++k) {
            if (tuzelt[k] || !std::all_of(baltomb[k].begin(), baltomb[k].end(), [&](int x) { return egyszeru_van(ered, x); }))
                continue;
            tuzelt[k] = true;
            // Looking in this copy keeps repeats within one right side: {1} with the right side 3,
            // 3 becomes {1, 3, 3}.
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
            // What row i adds to z is already seen by row i + 1 in the same pass.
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
    // Rows add only columns from 1 up, so a right side entry of -1 is found only if the left side
    // holds it too.
    for (int k = 0; k < fuggszam; ++k)
        if (!egyszeru_reszhalmaza(jobbtomb[k], egyszeru_z(baltomb[k], menetek))) return false;
    return true;
}

std::vector<std::vector<int>> egyszeru_tablo(bool& teljes) {
    int sorok = std::max(xmax - 1, 0), oszlopok = std::max(ymax - 1, 0);
    std::vector<std::vector<int>> t((std::size_t)sorok + 1, std::vector<int>((std::size_t)oszlopok + 1));
    for (int r = 1; r <= sorok; ++r)
        for (int c = 1; c <= oszlopok; ++c) t[(std::size_t)r][(std::size_t)c] = egyszeru_van(tabla.sorok[r], c) ? 0 : r;
    for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (int k = 0; k < fuggszam; ++k) {
            lista x = baltomb[k], y = jobbtomb[k];
            // A left side holding -1 names no column; without this skip it would index t at -1.
            if (egyszeru_van(x, -1)) continue;
            for (int r = 1; r <= sorok; ++r)
                for (int s = r + 1; s <= sorok; ++s) {
                    bool egyeznek = true;
                    for (int a : x) egyeznek = egyeznek && t[(std::size_t)r][(std::size_t)a] == t[(std::size_t)s][(std::size_t)a];
                    if (!egyeznek) continue;
                    for (int a : y) {
                        if (a < 1) continue;
                        int p = t[(std::size_t)r][(std::size_t)a], q = t[(std::size_t)s][(std::size_t)a];
                        if (p == q) continue;
                        // The smaller symbol replaces the larger in the whole column, so equal
                        // cells stay equal and 0 wins: for 2 and 0, every 2 there becomes 0.
                        // Symbols only decrease, which is why the outer loop ends.
                        int uj = std::min(p, q), regi = std::max(p, q);
                        for (int i = 1; i <= sorok; ++i)
                            if (t[(std::size_t)i][(std::size_t)a] == regi) t[(std::size_t)i][(std::size_t)a] = uj;
                        valtozott = true;
                    }
                }
        }
    }
    teljes = false;
    for (int r = 1; r <= sorok; ++r)
        teljes = teljes || std::all_of(t[(std::size_t)r].begin() + 1, t[(std::size_t)r].end(), [](int v) { return v == 0; });
    return t;
}
