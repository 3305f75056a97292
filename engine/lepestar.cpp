// lepestar: the flat store of a walk's steps.

#include "engine/lepestar.h"

#include "platform/memoria.h"

void lepestar_kezd(lepestar& l, int sor, bool ujra, const int* resz, const int* resz_vege) {
    memoria_bovit(l.sorok, 1);
    l.sorok.push_back(sor);
    l.ujra.push_back(ujra);
    l.elemek.insert(l.elemek.end(), resz, resz_vege);
    l.kezdet.push_back(l.elemek.size());
    // This second copy opens an empty added range, whose end lepestar_ad moves: a first step with
    // a part of 2 leaves kezdet as {0, 2, 2}.
    l.kezdet.push_back(l.elemek.size());
}

void lepestar_vag(lepestar& l, std::size_t db) {
    if (db >= l.sorok.size()) return;
    l.sorok.resize(db);
    l.ujra.resize(db);
    l.kezdet.resize(2 * db + 1);
    // kezdet is cut first, since its last remaining bound is where step db - 1 ends in elemek.
    l.elemek.resize(l.kezdet.back());
}

lepes lepestar_lepes(const lepestar& l, std::size_t s) {
    const int* e = l.elemek.data();
    return {l.sorok[s], l.ujra[s] != 0, lista(e + l.kezdet[2 * s], e + l.kezdet[2 * s + 1]),
            lista(e + l.kezdet[2 * s + 1], e + l.kezdet[2 * s + 2])};
}
