// helyi: closures on a schema of its own, by counting what each left side still lacks.

#include "engine/helyi.h"

#include "platform/memoria.h"

bool helyi_egyszer(helyi& h, std::vector<std::size_t>* elhagyott) {
    std::size_t nd = h.jobb.size();
    std::vector<std::size_t> sorrend(nd);
    for (std::size_t d = 0; d < nd; ++d) sorrend[d] = d;
    auto kisebb = [&](std::size_t p, std::size_t q) {
        if (h.jobb[p] != h.jobb[q]) return h.jobb[p] < h.jobb[q];
        oldal x = h.bal[(int)p], y = h.bal[(int)q];
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    };
    // Stable, so among equal dependencies the lowest number comes first and is the one kept.
    std::stable_sort(sorrend.begin(), sorrend.end(), kisebb);
    std::vector<char> marad(nd, 1);
    bool volt = false;
    for (std::size_t i = 1; i < nd; ++i)
        if (h.jobb[sorrend[i]] == h.jobb[sorrend[i - 1]] && helyi_egyforma(h, sorrend[i], sorrend[i - 1])) {
            marad[sorrend[i]] = 0;
            volt = true;
            if (elhagyott) elhagyott->push_back(sorrend[i]);
        }
    // They were found in order of right attribute and left side, not of number.
    if (elhagyott) std::sort(elhagyott->begin(), elhagyott->end());
    if (volt) helyi_megtart(h, marad, [&](std::size_t d) { return h.bal[(int)d]; });
    return volt;
}

void helyi_index(helyi& h) {
    std::size_t u = (std::size_t)h.u, nd = h.jobb.size();
    std::uint64_t meret = u + nd + 1;
    // Counts go one place up, so that the running sum turns them into starts: left sides {0, 1}
    // and {1} with u = 2 give 0, 1, 2, then 0, 1, 3, and hasznal becomes 0, 0, 1.
    h.hkezd.assign(u + 1, 0);
    for (int a : h.bal.elemek) ++h.hkezd[(std::size_t)a + 1];
    for (std::size_t a = 0; a < u; ++a) h.hkezd[a + 1] += h.hkezd[a];
    h.hasznal.assign((std::size_t)h.hkezd[u], 0);
    std::vector<int> hova(h.hkezd.begin(), h.hkezd.end() - 1);
    for (std::size_t d = 0; d < nd; ++d) {
        for (int a : h.bal[(int)d]) h.hasznal[(std::size_t)hova[(std::size_t)a]++] = (int)d;
        meret += h.bal[(int)d].size();
    }
    // Forgets earlier drops: a dependency marked here comes back unless helyi_megtart has removed
    // it first.
    h.elhagyva.assign(nd, 0);
    h.hiany.assign(nd, 0);
    h.belyeg.assign(nd, 0);
    h.bent.assign(u, 0);
    // The first closure raises kor to 1, so the zeroed stamps count as old.
    h.kor = 0;
    h.meret = meret;
    // Needs the new meret; munka runs on, and the budget is counted from it.
    helyi_keret(h);
}

int helyi_lezar(helyi& h, oldal x, std::vector<int>& ki, int kihagy, int cel, std::uint64_t legfeljebb) {
    return helyi_lezar_rovid(h, x, ki, kihagy, cel, legfeljebb, [](int) { return false; });
}

// Attributes from k up are not counted. x must not point into h.lezart, which is cleared before x
// is read.
bool helyi_kulcsfelett(helyi& h, oldal x) { return helyi_lezar(h, x, h.lezart) == h.k; }
