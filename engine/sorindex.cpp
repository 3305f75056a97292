// The row index, built once for a test from the table's rows.

#include "engine/sorindex.h"

#include <algorithm>

void sorindex_epit(sorindex& ix) {
    ix.kezdet.assign((std::size_t)ymax + 1, 0);
    for (int i = 1; i < xmax; ++i)
        for (int c : tabla.sorok[i]) ++ix.kezdet[c + 1];
    for (int c = 0; c < ymax; ++c) ix.kezdet[c + 1] += ix.kezdet[c];
    ix.sorai.resize((std::size_t)ix.kezdet[ymax]);
    std::vector<int> hova(ix.kezdet.begin(), ix.kezdet.end() - 1);
    for (int i = 1; i < xmax; ++i)
        for (int c : tabla.sorok[i]) ix.sorai[(std::size_t)hova[c]++] = i;
}

bool sor_tartja(int sor, int c) {
    const lista& r = tabla.sorok[sor];
    return c >= 1 && std::binary_search(r.begin(), r.end(), c);
}
