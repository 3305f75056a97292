// lezar: a closure of its own, grown in one go through a context of kornyezet.

#include "engine/lezar.h"

#include "engine/allas.h"
#include "engine/kornyezet.h"
#include "model/fuggoseg.h"

namespace {

allas jegyek;  // the notes of the closure under way: emptied by each call

}  // namespace

void lezar_munkaval(lista& ered, const lista& a, std::size_t& munka) {
    const kornyezet_index& ix = kornyezet_epit();
    allas_vissza(jegyek, 0);
    ered.clear();
    for (int x : a) {
        ++munka;
        if (kornyezet_vesz(jegyek, 1, x)) ered.push_back(x);
    }
    // ered is also the queue of arrivals: each, in turn, fires what it completes.
    for (std::size_t i = 0; i < ered.size(); ++i)
        kornyezet_erkezik(ix, jegyek, 1, ered[i], munka, [&](int k) {
            for (int y : jobbtomb[k]) {
                ++munka;
                if (kornyezet_vesz(jegyek, 1, y)) ered.push_back(y);
            }
        });
    munka += allas_pont(jegyek);
}

void lezar(lista& ered, jelolo& benne, const lista& a) {
    std::size_t munka = 0;
    lezar_munkaval(ered, a, munka);
    jelolo_urit(benne);
    for (int x : ered) jelolo_jelol(benne, x);
}
