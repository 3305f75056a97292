// Operations on index lists, with a marker for membership instead of nested scans.

#include "engine/lista.h"

#include <algorithm>

#include "engine/jelolo.h"
#include "engine/motor.h"

namespace {

jelolo& tagok = motor.tagok;  // the members of the operand being searched

// Marks the entries of l, and no others, in tagok.
void jelold(const lista& l) {
    jelolo_urit(tagok);
    for (int x : l) jelolo_jelol(tagok, x);
}

}  // namespace

bool unio(lista& ered, const lista& a, const lista& b) {
    ered = a;
    // Membership is against a alone: an entry that b repeats and a lacks is appended each time.
    jelold(a);
    for (int x : b)
        if (!jelolo_jelolt(tagok, x)) ered.push_back(x);
    return ered.size() > a.size();
}

void metszet(lista& ered, const lista& a, int sor) {
    ered.clear();
    if (sor < 0 || sor >= xmax) return;
    jelold(a);
    for (int c : tabla.sorok[sor])
        if (jelolo_jelolt(tagok, c)) ered.push_back(c);
}

void lista_metszet_rendezett(lista& ered, const lista& a, int sor) {
    ered.clear();
    if (sor < 0 || sor >= xmax) return;
    oldal r = tabla.sorok[sor];
    if (a.size() > 8 * r.size()) {
        for (int c : r)
            if (std::binary_search(a.begin(), a.end(), c)) ered.push_back(c);
        return;
    }
    std::set_intersection(r.begin(), r.end(), a.begin(), a.end(), std::back_inserter(ered));
}

bool reszhalmaza(const lista& a, const lista& b) {
    jelold(b);
    for (int x : a)
        if (!jelolo_jelolt(tagok, x)) return false;
    return true;
}
