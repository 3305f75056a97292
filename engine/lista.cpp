// Operations on index lists, with a marker for membership instead of nested scans.

#include "engine/lista.h"

#include <algorithm>

#include "engine/sorindex.h"
#include "model/tabla.h"

bool unio(lista& z, jelolo& zben, const lista& b) {
    std::size_t eleje = z.size();
    for (int x : b)
        if (!jelolo_jelolt(zben, x)) z.push_back(x);
    // Marking waits for the scan to end: marked at once, the second 5 of b = {5, 5} would be
    // dropped.
    for (std::size_t i = eleje; i < z.size(); ++i) jelolo_jelol(zben, z[i]);
    return z.size() > eleje;
}

void metszet(lista& ered, const lista& a, const jelolo& abenne, int sor) {
    ered.clear();
    if (sor < 0 || sor >= xmax) return;
    oldal r = tabla.sorok[sor];
    if (a.size() >= r.size()) {
        // Nothing is sorted here, so the increasing result rests on the row's own order.
        for (int c : r)
            if (jelolo_jelolt(abenne, c)) ered.push_back(c);
        return;
    }
    for (int x : a)
        if (x >= 1 && sorindex_tartja(sor, x)) ered.push_back(x);
    // a may be unordered and repeat entries: {7, 3, 7} becomes {3, 7}.
    std::sort(ered.begin(), ered.end());
    ered.erase(std::unique(ered.begin(), ered.end()), ered.end());
}
