// lezar: the closure, applying each dependency in the pass and order a plain pass-by-pass scan of
// the list would, without rescanning the list: a dependency becomes applicable when the last
// entry of its left side arrives.

#include "engine/lezar.h"

#include <functional>
#include <queue>
#include <vector>

#include "engine/jelolo.h"

namespace {

jelolo benne;                  // the entries of the closure so far
std::vector<int> hiany;        // hiany[k]: entries of left side k not yet in the closure
std::vector<unsigned> hkor;    // hkor[k] == kor: hiany[k] belongs to this call
unsigned kor = 0;              // the current call
std::priority_queue<int, std::vector<int>, std::greater<int>> most;  // applicable in this pass
std::vector<int> kovetkezo;    // applicable in the next pass

void uj_hivas() {
    urit(benne);
    if (hkor.size() < (std::size_t)fuggszam) {
        hiany.resize((std::size_t)fuggszam);
        hkor.resize((std::size_t)fuggszam, 0);
    }
    if (++kor == 0) {
        hkor.assign(hkor.size(), 0);
        kor = 1;
    }
}

// Takes x into the closure. A dependency it completes is applied in this pass when it stands after
// the one being applied (hol), else in the next pass.
void erkezik(int x, int hol) {
    jelol(benne, x);
    if ((std::size_t)(x + 1) >= balban.size()) return;
    for (int k : balban[x + 1]) {
        if (hkor[k] != kor) {
            hkor[k] = kor;
            hiany[k] = balszam[k];
        }
        if (--hiany[k] == 0) {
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
