// zartar: closures of one attribute under every dependency, made whole and kept for every walk of
// a test. Attributes that reach one another through dependencies of one left attribute have the
// same closure, so it is made once for all of them.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/allas.h"
#include "engine/kornyezet.h"
#include "model/oldal.h"

constexpr int zartar_nagy = -2;

struct zartar {
    const kornyezet_index* ix = nullptr;
    std::vector<int> kor;            // kor[x + 1]: the circle of x, the attributes it reaches that reach it back; -1: not found yet
    std::vector<int> sorszam, also;  // the search for circles: the order a node was met in, the lowest reached from it
    int szamlalo = 0;                // the nodes met so far
    std::vector<std::size_t> kert;   // kert[x + 1]: the walk that first asked for x's closure; 0: none has
    std::size_t jaras = 1;           // the walk under way, counted from 1
    std::vector<int> hol;            // hol[c]: circle c's closure is zarak[kezdet[hol[c]] .. kezdet[hol[c] + 1]); -1: none
                                     //   yet; zartar_nagy: made, but past the room
    std::vector<std::size_t> kezdet{0};
    lista zarak;                     // increasing within each
    std::size_t korlat = 0;          // entries kept at most
    std::size_t alap = 0;            // the input's entries: the work that making closures may pass the rest by
    std::size_t munka = 0;           // the work of the circles and the closures made
    allas jegyek;                    // the notes of the closure being made
    lista ered;                      // the closure being made
};

// Makes t ready for the dependencies read, keeping at most korlat entries, its work at most a
// 32nd of the rest's plus alap.
void zartar_indit(zartar& t, std::size_t korlat, std::size_t alap);

// Returns the kept closure of x, increasing; with csinal, makes it first when it is not kept, an
// earlier walk (jaras) asked for it, and the work so far allows: the closures' work at most a 32nd
// of the rest of munka's plus the input's entries. Adds the work it does to munka. An empty side
// (eleje nullptr) when none is kept.
oldal zartar_keres(zartar& t, int x, bool csinal, std::size_t& munka);

// Returns the number of x's circle, or -1 when it is not found yet.
inline int zartar_kore(const zartar& t, int x) { return t.kor.empty() ? -1 : t.kor[(std::size_t)(x + 1)]; }

// Returns the kept closure of circle c, which has one.
inline oldal zartar_zar(const zartar& t, int c) {
    int h = t.hol[(std::size_t)c];
    return {t.zarak.data() + t.kezdet[(std::size_t)h], t.zarak.data() + t.kezdet[(std::size_t)h + 1]};
}
