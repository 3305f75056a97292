// A marker: a set of attribute indices (-1 and up) that is emptied in constant time.
#pragma once

#include <vector>

#include "platform/memoria.h"

struct jelolo {
    std::vector<unsigned> belyeg;  // belyeg[x + 1] == kor: x is marked
    unsigned kor = 1;              // the current round; every older stamp counts as unmarked
};

// Unmarks every index.
inline void jelolo_urit(jelolo& m) {
    if (++m.kor == 0) {  // the stamps wrapped round: start the rounds again on a clean slate
        m.belyeg.assign(m.belyeg.size(), 0);
        m.kor = 1;
    }
}

// Gives m room for the indices -1..n-1 at once, so that marking them never grows it.
inline void jelolo_meret(jelolo& m, int n) {
    if ((std::size_t)(n + 1) <= m.belyeg.size()) return;
    memoria_foglal(m.belyeg, (std::size_t)(n + 1));
    m.belyeg.resize((std::size_t)(n + 1), 0);
}

// Marks x.
inline void jelolo_jelol(jelolo& m, int x) {
    if ((std::size_t)(x + 1) >= m.belyeg.size()) {
        memoria_foglal(m.belyeg, (std::size_t)(x + 1) * 2 + 2);
        m.belyeg.resize((std::size_t)(x + 1) * 2 + 2, 0);
    }
    m.belyeg[x + 1] = m.kor;
}

// Unmarks x.
inline void jelolo_torol(jelolo& m, int x) {
    if ((std::size_t)(x + 1) < m.belyeg.size()) m.belyeg[x + 1] = 0;
}

// Returns whether x is marked.
inline bool jelolo_jelolt(const jelolo& m, int x) {
    return (std::size_t)(x + 1) < m.belyeg.size() && m.belyeg[x + 1] == m.kor;
}

// Hands f each different entry of l once, in l's order: m is emptied first, then marks them.
template <class L, class F>
void jelolo_egyszer(jelolo& m, const L& l, F&& f) {
    jelolo_urit(m);
    for (int x : l)
        if (!jelolo_jelolt(m, x)) {
            jelolo_jelol(m, x);
            f(x);
        }
}
