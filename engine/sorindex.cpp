// The row index, built once for a test from the table's rows.

#include "engine/sorindex.h"

#include <algorithm>

#include "platform/memoria.h"
#include "model/tabla.h"

void sorindex_epit(sorindex& ix) {
    memoria_foglal(ix.kezdet, (std::size_t)ymax + 1);
    ix.kezdet.assign((std::size_t)ymax + 1, 0);
    for (int i = 1; i < xmax; ++i)
        for (int c : tabla.sorok[i]) ++ix.kezdet[c + 1];
    for (int c = 0; c < ymax; ++c) ix.kezdet[c + 1] += ix.kezdet[c];
    memoria_foglal(ix.sorai, (std::size_t)ix.kezdet[ymax]);
    ix.sorai.resize((std::size_t)ix.kezdet[ymax]);
    std::vector<int> hova(ix.kezdet.begin(), ix.kezdet.end() - 1);
    for (int i = 1; i < xmax; ++i)
        for (int c : tabla.sorok[i]) ix.sorai[(std::size_t)hova[c]++] = i;
}

bool sorindex_tartja(int sor, int c) {
    oldal r = tabla.sorok[sor];
    // A short row is read through: that is quicker than halving it.
    if (r.size() <= 16) return std::find(r.begin(), r.end(), c) != r.end();
    return std::binary_search(r.begin(), r.end(), c);
}
