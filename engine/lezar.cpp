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

namespace {

jelolo benne;                  // the entries of the closure so far
std::vector<int> hiany;        // hiany[k]: different entries of left side k not yet in the closure
std::vector<int> balkezd;      // the dependencies whose left side holds x: balban[balkezd[x + 1] ..
std::vector<int> balban;       //   balkezd[x + 2]), increasing
std::priority_queue<int, std::vector<int>, std::greater<int>> most;  // applicable in this pass
std::vector<int> kovetkezo;    // applicable in the next pass

// Indexes the left sides for this call: how many different entries each holds, and which
// dependencies hold each entry.
void uj_hivas() {
    urit(benne);
    hiany.assign((std::size_t)fuggszam, 0);
    int felso = 0;  // the largest left entry: the lists may hold entries of no table
    for (int x : baltomb.elemek) felso = std::max(felso, x);
    balkezd.assign((std::size_t)felso + 3, 0);
    jelolo latott;
    auto bejar = [&](auto&& tesz) {
        for (int k = 0; k < fuggszam; ++k) {
            urit(latott);
            for (int x : baltomb[k])
                if (!jelolt(latott, x)) {
                    jelol(latott, x);
                    tesz(k, x);
                }
        }
    };
    bejar([&](int k, int x) {
        ++hiany[(std::size_t)k];
        ++balkezd[(std::size_t)(x + 2)];
    });
    for (std::size_t i = 1; i < balkezd.size(); ++i) balkezd[i] += balkezd[i - 1];
    balban.resize((std::size_t)balkezd.back());
    std::vector<int> hova(balkezd);
    bejar([&](int k, int x) { balban[(std::size_t)hova[(std::size_t)(x + 1)]++] = k; });
}

// Takes x into the closure. A dependency it completes is applied in this pass when it stands after
// the one being applied (hol), else in the next pass.
void erkezik(int x, int hol) {
    jelol(benne, x);
    if ((std::size_t)(x + 2) >= balkezd.size()) return;
    for (int j = balkezd[(std::size_t)(x + 1)]; j < balkezd[(std::size_t)(x + 2)]; ++j) {
        int k = balban[(std::size_t)j];
        if (--hiany[(std::size_t)k] == 0) {
            if (k > hol) most.push(k);
            else kovetkezo.push_back(k);
        }
    }
}

}  // namespace

void lezar(lista& ered, const lista& a) {
    uj_hivas();
    ered = a;
    for (int x : a)
        if (!jelolt(benne, x)) erkezik(x, -1);
    while (!most.empty()) {
        while (!most.empty()) {
            int k = most.top();
            most.pop();
            std::size_t eleje = ered.size();
            // As in unio: membership is against the closure before this dependency, so an entry its
            // right side repeats is appended each time.
            for (int y : jobbtomb[k])
                if (!jelolt(benne, y)) ered.push_back(y);
            for (std::size_t i = eleje; i < ered.size(); ++i)
                if (!jelolt(benne, ered[i])) erkezik(ered[i], k);
        }
        for (int k : kovetkezo) most.push(k);
        kovetkezo.clear();
    }
}
