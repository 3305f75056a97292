// bejaras_reszek: the strongly connected parts of the dependencies' graph, for the walk.

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/bejaras_belso.h"
#include "engine/reszek.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"

void bejaras_reszek_epit(bejaras& b) {
    int n = std::max(ymax, 1), d = fuggszam;
    std::vector<int> kezd((std::size_t)n + 1, 0), fuggok;
    // A name in no subschema, -1, is node 0: the closures take every such name as one attribute.
    for (int k = 0; k < d; ++k)
        for (int a : baltomb[k]) ++kezd[(std::size_t)std::max(a, 0) + 1];
    for (int a = 0; a < n; ++a) kezd[(std::size_t)a + 1] += kezd[(std::size_t)a];
    fuggok.resize((std::size_t)kezd[(std::size_t)n]);
    std::vector<int> hol(kezd.begin(), kezd.end() - 1);
    for (int k = 0; k < d; ++k)
        for (int a : baltomb[k]) fuggok[(std::size_t)hol[(std::size_t)std::max(a, 0)]++] = k;
    // Nodes 0..n-1 are the attributes, n + k dependency k.
    reszek_keres(n + d, 0, n + d, b.resze, [&](int v, std::size_t i, int& w) {
        if (v < n) {
            if (i >= (std::size_t)(kezd[(std::size_t)v + 1] - kezd[(std::size_t)v])) return false;
            w = n + fuggok[(std::size_t)kezd[(std::size_t)v] + i];
            return true;
        }
        oldal jobb = jobbtomb[v - n];
        if (i >= jobb.size()) return false;
        w = std::max(jobb.begin()[i], 0);
        return true;
    });
    b.resze.resize((std::size_t)n);
    b.sor_resz.assign((std::size_t)std::max(xmax, 1), INT_MAX);
    b.kozos_resz.assign((std::size_t)n, INT_MAX);
    for (int i = 1; i < xmax; ++i) {
        for (int c : tabla.sorok[i])
            if (bejaras_termelt(b, c)) b.sor_resz[(std::size_t)i] = std::min(b.sor_resz[(std::size_t)i], b.resze[(std::size_t)c]);
        for (int c : tabla.sorok[i]) b.kozos_resz[(std::size_t)c] = std::min(b.kozos_resz[(std::size_t)c], b.sor_resz[(std::size_t)i]);
    }
    b.munka += (std::size_t)n + (std::size_t)d + baltomb.elemek.size() + jobbtomb.elemek.size() + 2 * tabla.sorok.elemek.size();
}
