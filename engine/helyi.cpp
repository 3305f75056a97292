// helyi: closures on a schema of its own, by counting what each left side still lacks.

#include "engine/helyi.h"

#include "platform/memoria.h"

void helyi_index(helyi& h) {
    std::size_t u = (std::size_t)h.u, nd = h.bal.size(), meret = u + nd + 1;
    h.hkezd.assign(u + 1, 0);
    for (const halmaz& x : h.bal)
        for (int a : x) ++h.hkezd[(std::size_t)a + 1];
    for (std::size_t a = 0; a < u; ++a) h.hkezd[a + 1] += h.hkezd[a];
    h.hasznal.assign((std::size_t)h.hkezd[u], 0);
    std::vector<int> hova(h.hkezd.begin(), h.hkezd.end() - 1);
    for (std::size_t d = 0; d < nd; ++d) {
        for (int a : h.bal[d]) h.hasznal[(std::size_t)hova[(std::size_t)a]++] = (int)d;
        meret += h.bal[d].size();
    }
    h.elhagyva.assign(nd, 0);
    h.hiany.assign(nd, 0);
    h.belyeg.assign(nd, 0);
    h.bent.assign(u, 0);
    h.kor = 0;
    h.meret = meret;
    helyi_keret(h);
}

int helyi_lezar(helyi& h, const halmaz& x, std::vector<int>& ki, int kihagy, int cel) {
    if (++h.kor == 0) {
        h.belyeg.assign(h.belyeg.size(), 0);
        h.bent.assign(h.bent.size(), 0);
        h.kor = 1;
    }
    ++h.munka;
    ki.clear();
    int sajat = 0;
    auto vesz = [&](int a) {
        if (h.bent[(std::size_t)a] == h.kor) return;
        h.bent[(std::size_t)a] = h.kor;
        ki.push_back(a);
        if (a < h.k) ++sajat;
    };
    for (int a : x) vesz(a);
    for (std::size_t i = 0; i < ki.size(); ++i) {
        if (cel >= 0 && h.bent[(std::size_t)cel] == h.kor) break;
        int a = ki[i];
        for (int p = h.hkezd[(std::size_t)a]; p < h.hkezd[(std::size_t)a + 1]; ++p) {
            int d = h.hasznal[(std::size_t)p];
            ++h.munka;
            if (d == kihagy || h.elhagyva[(std::size_t)d]) continue;
            if (h.belyeg[(std::size_t)d] != h.kor) {
                h.belyeg[(std::size_t)d] = h.kor;
                h.hiany[(std::size_t)d] = (int)h.bal[(std::size_t)d].size();
            }
            if (--h.hiany[(std::size_t)d] == 0) vesz(h.jobb[(std::size_t)d]);
        }
    }
    return sajat;
}

bool helyi_kulcsfelett(helyi& h, const halmaz& x) { return helyi_lezar(h, x, h.lezart) == h.k; }
