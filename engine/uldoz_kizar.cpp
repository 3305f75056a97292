// uldoz_kizar: a lossy join seen before the chase, from which rows can ever take part in a step.
//
// A row that no step has touched holds a in its subschema's columns and its own b, which no other
// row holds, elsewhere; so its first step is with a row that is a, or can become a, on the whole
// left side, inside the row's subschema. Once rows have taken part in steps, a cell of one can
// become a only in a column that some right side holds and some row that took part holds in its
// subschema: the a of that column reaches it through steps alone. So, with A the rows that can
// take part and U their subschemas' columns, taken to the least fixed point (a row joins A when a
// left side lies in its subschema and in U, or in its subschema and another's), row r can end all
// a only if its subschema with the right sides' columns in U holds every column.

#include <algorithm>

#include "engine/jelolo.h"
#include "engine/sorindex.h"
#include "engine/uldoz.h"
#include "model/tabla.h"

namespace {

struct kizaro {
    const uldozes& u;
    const sorindex& ix;
    std::vector<char> resztvesz;  // resztvesz[r]: row r can take part in a step
    std::vector<char> bent;       // bent[c]: column c is in U
    std::vector<int> hiany;       // hiany[d]: the left entries of dependency d not in U
    std::vector<int> uj;          // columns come into U, to be passed on
    double keret = 0;             // the work left
};

void belep(kizaro& k, int r) {
    if (k.resztvesz[(std::size_t)r]) return;
    k.resztvesz[(std::size_t)r] = 1;
    for (int c : tabla.sorok[r]) {
        k.keret -= 1;
        if (k.bent[(std::size_t)c]) continue;
        k.bent[(std::size_t)c] = 1;
        k.uj.push_back(c);
    }
}

// Hands f the rows whose subschema holds x, read from the column of x that the fewest rows hold.
template <class F>
void sorai(kizaro& k, oldal x, F&& f) {
    int ritka = *x.begin();
    for (int c : x)
        if (sorindex_db(k.ix, c) < sorindex_db(k.ix, ritka)) ritka = c;
    for (int j = k.ix.kezdet[(std::size_t)ritka]; j < k.ix.kezdet[(std::size_t)ritka + 1] && k.keret > 0; ++j) {
        int s = k.ix.sorai[(std::size_t)j];
        k.keret -= 1 + (double)x.size();
        if (sorindex_tartja_mind(s, x)) f(s);
    }
}

}  // namespace

bool uldoz_kizart(const uldozes& u, const sorindex& ix, double keret) {
    kizaro k{u, ix, std::vector<char>((std::size_t)u.sordb + 1, 0), std::vector<char>((std::size_t)u.oszlopdb + 1, 0), {}, {}, 0};
    k.keret = keret;
    int db = (int)u.fugg.size();
    // An empty left side makes every two rows agree.
    for (int d = 0; d < db; ++d)
        if (u.bal[d].size() == 0) return false;
    // Left sides that two subschemas hold, each side once.
    std::vector<int> sorrend((std::size_t)db);
    std::vector<lista> oldalak((std::size_t)db);
    for (int d = 0; d < db; ++d) {
        sorrend[(std::size_t)d] = d;
        oldalak[(std::size_t)d].assign(u.bal[d].begin(), u.bal[d].end());
        std::sort(oldalak[(std::size_t)d].begin(), oldalak[(std::size_t)d].end());
        k.keret -= 1 + (double)u.bal[d].size();
    }
    std::sort(sorrend.begin(), sorrend.end(), [&](int p, int q) { return oldalak[(std::size_t)p] < oldalak[(std::size_t)q]; });
    std::vector<char> elso((std::size_t)db, 0);
    for (int i = 0; i < db; ++i) elso[(std::size_t)sorrend[(std::size_t)i]] = i == 0 || oldalak[(std::size_t)sorrend[(std::size_t)i]] != oldalak[(std::size_t)sorrend[(std::size_t)i - 1]];
    std::vector<int> ket;
    for (int d = 0; d < db && k.keret > 0; ++d) {
        if (!elso[(std::size_t)d]) continue;
        ket.clear();
        sorai(k, u.bal[d], [&](int s) { ket.push_back(s); });
        if (ket.size() >= 2)
            for (int s : ket) belep(k, s);
    }
    // Then every row whose subschema holds a left side that lies in U, until U grows no more.
    k.hiany.resize((std::size_t)db);
    for (int d = 0; d < db; ++d) k.hiany[(std::size_t)d] = elso[(std::size_t)d] ? (int)u.bal[d].size() : -1;
    std::vector<int> kesz;
    auto csokkent = [&](int c) {
        for (int j = u.hkezdet[(std::size_t)c]; j < u.hkezdet[(std::size_t)c + 1]; ++j) {
            int d = u.hasznal[(std::size_t)j];
            k.keret -= 1;
            if (k.hiany[(std::size_t)d] > 0 && --k.hiany[(std::size_t)d] == 0) kesz.push_back(d);
        }
    };
    for (std::size_t i = 0; (i < k.uj.size() || !kesz.empty()) && k.keret > 0;) {
        if (i < k.uj.size()) {
            csokkent(k.uj[i++]);
            continue;
        }
        int d = kesz.back();
        kesz.pop_back();
        sorai(k, u.bal[d], [&](int s) { belep(k, s); });
    }
    if (k.keret <= 0) return false;
    // The right sides' columns in U.
    jelolo jobb;
    jelolo_meret(jobb, u.oszlopdb + 1);
    int m = 0;
    for (int c : u.jobb.elemek)
        if (k.bent[(std::size_t)c] && !jelolo_jelolt(jobb, c)) {
            jelolo_jelol(jobb, c);
            ++m;
        }
    for (int r = 1; r <= u.sordb; ++r) {
        oldal s = tabla.sorok[r];
        int eler = (int)s.size();
        if (k.resztvesz[(std::size_t)r]) {
            eler += m;
            for (int c : s) eler -= jelolo_jelolt(jobb, c);
        }
        if (eler >= u.oszlopdb) return false;
    }
    return true;
}
