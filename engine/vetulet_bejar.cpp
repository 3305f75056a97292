// vetulet_bejar: the walks forward and back from a row, within a bound.

#include "engine/vetulet_bejar.h"

#include <algorithm>

#include "model/fuggoseg.h"
#include "model/tabla.h"

void vetulet_uj_kor(vetulet_tar& t) {
    if (++t.belyeg_kor == 0) {
        std::fill(t.attr_belyeg.begin(), t.attr_belyeg.end(), 0);
        std::fill(t.fugg_belyeg.begin(), t.fugg_belyeg.end(), 0);
        t.belyeg_kor = 1;
    }
}

namespace {

// The bounds of the walks from sor in the columns' order: what leads back into the row comes no
// later than its last column that a right side holds (utolso), and what the row leads to no
// earlier than its first that a left side holds (elso). The walks leave out the columns past those.
void hatarok(const vetulet_tar& t, const lista& sor, int& utolso, int& elso) {
    utolso = -1;
    elso = ymax;
    for (int a : sor) {
        if (t.jkezd[(std::size_t)a] < t.jkezd[(std::size_t)a + 1]) utolso = std::max(utolso, t.rend[(std::size_t)a]);
        if (t.bkezd[(std::size_t)a] < t.bkezd[(std::size_t)a + 1]) elso = std::min(elso, t.rend[(std::size_t)a]);
    }
}

// Takes attribute a into the walk's ered, unless the walk has met it.
inline void vesz(vetulet_tar& t, std::vector<int>& ered, int a) {
    if (t.attr_belyeg[(std::size_t)a] == t.belyeg_kor) return;
    t.attr_belyeg[(std::size_t)a] = t.belyeg_kor;
    ered.push_back(a);
}

}  // namespace

bool vetulet_bejar(vetulet_tar& t, const lista& sor, bool elore, std::size_t hatar, std::vector<int>& ered, std::vector<int>& fuggok,
                   std::uint64_t& munka) {
    vetulet_uj_kor(t);
    ered.clear();
    fuggok.clear();
    std::size_t lepes = sor.size();
    // What the walk did, whether it ended or stopped at its bound.
    struct szamol {
        std::uint64_t& munka;
        std::size_t& lepes;
        ~szamol() { munka += lepes; }
    } szamlalo{munka, lepes};
    int utolso, elso;
    hatarok(t, sor, utolso, elso);
    for (int a : sor) vesz(t, ered, a);
    const std::vector<int>& kezd = elore ? t.bkezd : t.jkezd;
    const std::vector<int>& fuggoi = elore ? t.bfugg : t.jfugg;
    for (std::size_t i = 0; i < ered.size(); ++i) {
        int a = ered[i];
        for (int p = kezd[(std::size_t)a]; p < kezd[(std::size_t)a + 1]; ++p) {
            int k = fuggoi[(std::size_t)p];
            if (++lepes > hatar) return false;
            bool uj = t.fugg_belyeg[(std::size_t)k] != t.belyeg_kor;
            t.fugg_belyeg[(std::size_t)k] = t.belyeg_kor;
            if (elore) {
                // A dependency fires once its last left entry arrives.
                if (uj) t.fugg_hiany[(std::size_t)k] = t.baldb[(std::size_t)k];
                if (--t.fugg_hiany[(std::size_t)k] > 0) continue;
                fuggok.push_back(k);
                lepes += jobbtomb[k].size();
                if (lepes > hatar) return false;
                for (int b : jobbtomb[k])
                    if (b >= 1 && t.rend[(std::size_t)b] <= utolso) vesz(t, ered, b);
                continue;
            }
            if (!uj) continue;
            // A dependency that a column the row does not lead to is on the left of never fires.
            oldal x = baltomb[k];
            lepes += x.size();
            if (lepes > hatar) return false;
            if (std::any_of(x.begin(), x.end(), [&](int b) { return t.rend[(std::size_t)b] < elso; })) continue;
            fuggok.push_back(k);
            for (int b : x) vesz(t, ered, b);
        }
    }
    return true;
}
