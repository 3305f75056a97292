// lezar: a closure of its own, grown in one go through a context of kornyezet.

#include "engine/lezar.h"

#include "engine/allas.h"
#include "engine/kornyezet.h"
#include "model/fuggoseg.h"

namespace {

allas jegyek;  // the notes of the closure under way: emptied by each call

}  // namespace

void lezar(lista& ered, jelolo& benne, const lista& a) {
    const kornyezet_index& ix = kornyezet_epit();
    allas_vissza(jegyek, 0);
    jelolo_urit(benne);
    ered.clear();
    for (int x : a)
        if (kornyezet_vesz(jegyek, 1, x)) {
            jelolo_jelol(benne, x);
            ered.push_back(x);
        }
    std::size_t munka = 0;
    // ered is also the queue of arrivals: each, in turn, fires what it completes.
    for (std::size_t i = 0; i < ered.size(); ++i)
        kornyezet_erkezik(ix, jegyek, 1, ered[i], munka, [&](int k) {
            for (int y : jobbtomb[k])
                if (kornyezet_vesz(jegyek, 1, y)) {
                    jelolo_jelol(benne, y);
                    ered.push_back(y);
                }
        });
}
