// lezar: the closure, applying each dependency in the pass and order a plain pass-by-pass scan of
// the list would, without rescanning the list: a dependency becomes applicable when the last
// entry of its left side arrives. Each call indexes the left sides anew, as a pass over the list
// would read them.

#include "engine/lezar.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <vector>

#include "engine/jelolo.h"
#include "engine/motor.h"

namespace {

lezar_munka& m = motor.lezar;  // this call's working lists

// Indexes the left sides for this call: how many different entries each holds, and which
// dependencies hold each entry.
void uj_hivas() {
    jelolo_urit(m.benne);
    m.hiany.assign((std::size_t)fuggszam, 0);
    int felso = 0;  // the largest left entry: the lists may hold entries of no table
    for (int x : baltomb.elemek) felso = std::max(felso, x);
    m.balkezd.assign((std::size_t)felso + 3, 0);
    jelolo latott;
    auto bejar = [&](auto&& tesz) {
        for (int k = 0; k < fuggszam; ++k) {
            jelolo_urit(latott);
            for (int x : baltomb[k])
                if (!jelolo_jelolt(latott, x)) {
                    jelolo_jelol(latott, x);
                    tesz(k, x);
                }
        }
    };
    bejar([&](int k, int x) {
        ++m.hiany[(std::size_t)k];
        ++m.balkezd[(std::size_t)(x + 2)];
    });
    for (std::size_t i = 1; i < m.balkezd.size(); ++i) m.balkezd[i] += m.balkezd[i - 1];
    m.balban.resize((std::size_t)m.balkezd.back());
    std::vector<int> hova(m.balkezd);
    bejar([&](int k, int x) { m.balban[(std::size_t)hova[(std::size_t)(x + 1)]++] = k; });
}

// Takes x into the closure. A dependency it completes is applied in this pass when it stands after
// the one being applied (hol), else in the next pass.
void erkezik(int x, int hol) {
    jelolo_jelol(m.benne, x);
    if ((std::size_t)(x + 2) >= m.balkezd.size()) return;
    for (int j = m.balkezd[(std::size_t)(x + 1)]; j < m.balkezd[(std::size_t)(x + 2)]; ++j) {
        int k = m.balban[(std::size_t)j];
        if (--m.hiany[(std::size_t)k] == 0) {
            if (k > hol) m.menetben.push(k);
            else m.kovetkezo.push_back(k);
        }
    }
}

}  // namespace

void lezar(lista& ered, const lista& a) {
    uj_hivas();
    ered = a;
    for (int x : a)
        if (!jelolo_jelolt(m.benne, x)) erkezik(x, -1);
    while (!m.menetben.empty()) {
        while (!m.menetben.empty()) {
            int k = m.menetben.top();
            m.menetben.pop();
            std::size_t eleje = ered.size();
            // As in unio: membership is against the closure before this dependency, so an entry its
            // right side repeats is appended each time.
            for (int y : jobbtomb[k])
                if (!jelolo_jelolt(m.benne, y)) ered.push_back(y);
            for (std::size_t i = eleje; i < ered.size(); ++i)
                if (!jelolo_jelolt(m.benne, ered[i])) erkezik(ered[i], k);
        }
        for (int k : m.kovetkezo) m.menetben.push(k);
        m.kovetkezo.clear();
    }
}
