// vetulet_fedes: the dependencies that hold on a subschema's own attributes, found from the part
// of the dependencies its closures need, within the question's budget.

#include "engine/vetulet.h"

#include <algorithm>
#include <deque>
#include <iterator>

namespace {

// Returns whether a holds every entry of b.
bool resze(const halmaz& b, const halmaz& a) { return std::includes(a.begin(), a.end(), b.begin(), b.end()); }

// Puts x into the antichain l unless a set of l lies within it, dropping the sets that hold x.
// Returns whether l changed.
bool betesz(std::vector<halmaz>& l, const halmaz& x, std::uint64_t& munka) {
    for (const halmaz& y : l) {
        munka += y.size() + 1;
        if (resze(y, x)) return false;
    }
    l.erase(std::remove_if(l.begin(), l.end(), [&](const halmaz& y) {
                munka += x.size() + y.size();
                return resze(x, y);
            }),
            l.end());
    l.push_back(x);
    return true;
}


// Every way of deriving the whole left side of dependency d: one set of S for each of its
// attributes, joined, into szorzat, each kept minimal. Returns false when h's budget ran out
// within it; szorzat may be cut short then.
bool szoroz(helyi& h, std::size_t d, const std::vector<std::vector<halmaz>>& S, std::vector<halmaz>& szorzat) {
    std::vector<halmaz> kovetkezo;
    halmaz egyesit;
    szorzat.assign(1, halmaz());
    for (int c : h.bal[(int)d]) {
        kovetkezo.clear();
        for (const halmaz& p : szorzat)
            for (const halmaz& q : S[(std::size_t)c]) {
                // Within one dependency the sets multiply: the budget is held at each.
                if (helyi_tullep(h)) return false;
                egyesit.clear();
                std::set_union(p.begin(), p.end(), q.begin(), q.end(), std::back_inserter(egyesit));
                h.munka += egyesit.size();
                betesz(kovetkezo, egyesit, h.munka);
            }
        szorzat.swap(kovetkezo);
        if (szorzat.empty() || helyi_tullep(h)) break;
    }
    return true;
}

// szoroz for a dependency d of one left attribute c, whose ways are S[c] itself, as S[c] is kept
// minimal: counts the work and holds the budget as szoroz does, without making the sets again.
bool egyes(helyi& h, const std::vector<halmaz>& ut) {
    std::uint64_t elotte = 0;  // the entries of the ways before the j-th
    for (std::size_t j = 0; j < ut.size(); ++j) {
        if (helyi_tullep(h)) return false;
        std::uint64_t meret = ut[j].size();
        // The union, then betesz: no way before it lies within it, and it lies within none.
        h.munka += meret + (elotte + j) + (j * meret + elotte);
        elotte += meret;
    }
    return true;
}

}  // namespace

bool vetulet_fedes(helyi& h, std::vector<vetulet_fugg>& ered) {
    ered.clear();
    std::size_t nd = h.jobb.size();
    // S[b]: for an attribute b of the others, the minimal sets of own attributes found so far that
    // give it through others alone; an own attribute a stands for itself, and T[a] gathers the
    // minimal left sides found for it.
    std::vector<std::vector<halmaz>> S((std::size_t)h.u), T((std::size_t)h.k);
    std::vector<char> sorban(nd, 0);
    std::deque<int> varo;
    auto jelez = [&](int a) {
        for (int p = h.hkezd[(std::size_t)a]; p < h.hkezd[(std::size_t)a + 1]; ++p) {
            int d = h.hasznal[(std::size_t)p];
            if (!sorban[(std::size_t)d]) {
                sorban[(std::size_t)d] = 1;
                varo.push_back(d);
            }
        }
    };
    for (int a = 0; a < h.k; ++a) {
        S[(std::size_t)a].push_back({a});
        jelez(a);
    }
    std::vector<halmaz> szorzat;
    while (!varo.empty()) {
        int d = varo.front();
        varo.pop_front();
        sorban[(std::size_t)d] = 0;
        oldal bal = h.bal[d];
        // A left side of one attribute c (never the right one b) has S[c] as its ways, read in place.
        bool egy = bal.size() == 1;
        if (egy ? !egyes(h, S[(std::size_t)*bal.begin()]) : !szoroz(h, (std::size_t)d, S, szorzat)) return false;
        const std::vector<halmaz>& utak = egy ? S[(std::size_t)*bal.begin()] : szorzat;
        int b = h.jobb[(std::size_t)d];
        if (b < h.k) {
            for (const halmaz& x : utak)
                if (!std::binary_search(x.begin(), x.end(), b)) betesz(T[(std::size_t)b], x, h.munka);
        } else {
            bool valtozott = false;
            for (const halmaz& x : utak) valtozott = betesz(S[(std::size_t)b], x, h.munka) || valtozott;
            if (valtozott) jelez(b);
        }
        if (helyi_tullep(h)) return false;
    }
    for (int a = 0; a < h.k; ++a)
        for (const halmaz& x : T[(std::size_t)a]) ered.push_back({x, a});
    std::sort(ered.begin(), ered.end(), [](const vetulet_fugg& p, const vetulet_fugg& q) {
        return p.second != q.second ? p.second < q.second : p.first.size() != q.first.size() ? p.first.size() < q.first.size() : p.first < q.first;
    });
    return true;
}

void vetulet_mind(helyi& h, std::vector<unsigned>& zart) {
    unsigned n = 1u << h.k;
    zart.assign(n, 0);
    halmaz x;
    std::vector<int> ki;
    for (unsigned m = 0; m < n; ++m) {
        x.clear();
        for (int a = 0; a < h.k; ++a)
            if (m >> a & 1) x.push_back(a);
        helyi_lezar(h, x, ki);
        unsigned z = 0;
        for (int a : ki)
            if (a < h.k) z |= 1u << a;
        zart[m] = z;
    }
}
