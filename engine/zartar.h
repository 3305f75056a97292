// zartar: closures of one attribute under every dependency, made whole and kept for every walk of
// a test. Attributes that reach one another through dependencies of one left attribute have the
// same closure, so it is made once for all of them.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/kornyezet.h"
#include "model/oldal.h"

constexpr int zartar_nagy = -2;

// An attribute met by the search for circles: the order it was met in, the lowest reached from it,
// and its circle, the attributes it reaches that reach it back (-1: not found yet).
struct zartar_csucs {
    int sorszam = 0, also = 0, kor = -1;
};

struct zartar {
    const kornyezet_index* ix = nullptr;
    // The attributes met by the search for circles, by attribute (only they: a search reaches few,
    // and the room of every attribute would cost more than the rest on a large input).
    std::unordered_map<int, zartar_csucs> csucsok;
    std::vector<bool> latott;        // latott[x + 1]: x is among them, a bit an attribute, asked before the map is
    int szamlalo = 0;                // the attributes met so far
    std::unordered_map<int, std::size_t> kert;  // the walk that first asked for an attribute's closure, for those asked
    std::size_t jaras = 1;           // the walk under way, counted from 1
    std::size_t tartja = 0, nem_tartja = 0;  // the parts of rows that a kept closure asked held, and did not
    std::vector<int> hol;            // hol[c]: circle c's closure is zarak[kezdet[hol[c]] .. kezdet[hol[c] + 1]); -1: none
                                     //   yet; zartar_nagy: made, but past the room
    std::vector<std::size_t> kezdet{0};
    lista zarak;                     // increasing within each
    std::size_t korlat = 0;          // entries kept at most
    std::size_t alap = 0;            // the input's entries: the work that making closures may pass the rest by
    std::size_t munka = 0;           // the work of the circles and the closures made
    lista ered;                      // the closure being made
};

// Makes t ready for the dependencies read, keeping at most korlat entries, its work at most a
// 32nd of the rest's plus alap.
void zartar_indit(zartar& t, std::size_t korlat, std::size_t alap);

// Returns the kept closure of x, increasing; with csinal, makes it first when it is not kept, an
// earlier walk (jaras) asked for it, the closures kept have failed to hold the parts asked of them
// at most twice as often as they held them, give or take a few (tartja, nem_tartja), and the work
// so far allows: the closures' work at most a 32nd of the rest of munka's plus the input's
// entries. Adds the work it does to munka. An empty side (eleje nullptr) when none is kept.
oldal zartar_keres(zartar& t, int x, bool csinal, std::size_t& munka);

// Returns the number of x's circle, or -1 when it is not found yet.
inline int zartar_kore(const zartar& t, int x) {
    if ((std::size_t)(x + 1) >= t.latott.size() || !t.latott[(std::size_t)(x + 1)]) return -1;
    auto hol = t.csucsok.find(x);
    return hol == t.csucsok.end() ? -1 : hol->second.kor;
}

// Returns the kept closure of circle c, which has one.
inline oldal zartar_zar(const zartar& t, int c) {
    int h = t.hol[(std::size_t)c];
    return {t.zarak.data() + t.kezdet[(std::size_t)h], t.zarak.data() + t.kezdet[(std::size_t)h + 1]};
}
