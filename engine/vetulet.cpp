// vetulet: the part of the dependencies that a subschema's closures need, and the dependencies
// that hold on it.

#include "engine/vetulet.h"

#include <algorithm>
#include <deque>
#include <iterator>

#include "engine/kornyezet.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"

namespace {

// The dependency list by column, for the walks forward and back.
struct vetulet_index {
    unsigned long valtozas = ~0ul;
    int oszlopdb = -1;
    std::vector<int> bkezd, bfugg;  // the taken dependencies whose left side holds column c: bfugg[bkezd[c] .. bkezd[c + 1])
    std::vector<int> jkezd, jfugg;  // those whose right side holds c
    std::vector<int> baldb;         // baldb[k]: dependency k's different left entries; 0: left out
    std::vector<int> rend;          // rend[c]: column c's place in an order where a column comes after
                                    // every column that leads to it, unless they lead to each other
};

vetulet_index ix;
std::vector<unsigned> attr_jel, fugg_jel;  // stamps of the walk under way
std::vector<int> fugg_hiany;
std::vector<int> helye;  // a column's local attribute while one is built; -1 otherwise
// Stamps of the part a row's closures need, once one walk has ended: the dependencies fired
// (tuzelt), the attributes reached (elert) and leading back (vissza).
std::vector<unsigned> tuzelt, elert, vissza;
std::vector<int> fugg_hely;  // a dependency's place among those the walk back found; -1 otherwise
unsigned utan_kor = 0;
unsigned jel_kor = 0;

// Starts a walk's stamps afresh: every older stamp counts as unmarked.
void uj_kor() {
    if (++jel_kor == 0) {
        std::fill(attr_jel.begin(), attr_jel.end(), 0);
        std::fill(fugg_jel.begin(), fugg_jel.end(), 0);
        jel_kor = 1;
    }
}

// Lays the pairs (column, dependency) out by column: column c's are elemek[kezd[c] .. kezd[c + 1]).
void csr(std::vector<int>& kezd, std::vector<int>& elemek, const std::vector<std::pair<int, int>>& parok, int n) {
    kezd.assign((std::size_t)n + 2, 0);
    for (auto& p : parok) ++kezd[(std::size_t)p.first + 1];
    for (int c = 0; c <= n; ++c) kezd[(std::size_t)c + 1] += kezd[(std::size_t)c];
    elemek.assign(parok.size(), 0);
    std::vector<int> hova(kezd.begin(), kezd.end() - 1);
    for (auto& p : parok) elemek[(std::size_t)hova[(std::size_t)p.first]++] = p.second;
}

// Orders the columns, in ix.rend, by the strongly connected parts of the graph whose nodes are the
// columns and the dependencies taken, a left column leading to its dependency and a dependency to
// its right columns: a column that leads to another comes no later. Tarjan's method, without
// recursion.
void rendez() {
    int oszlopok = ymax, n = ymax + fuggszam;  // node c < ymax: column c; node ymax + k: dependency k
    std::vector<int> sorszam((std::size_t)n, -1), legkisebb((std::size_t)n, 0), resz((std::size_t)n, -1), verem, ut;
    std::vector<std::size_t> hol((std::size_t)n, 0);
    // The i-th node that node v leads to, in w (-1: none there); false past the last.
    auto kovetkezo = [&](int v, std::size_t i, int& w) {
        if (v < oszlopok) {
            if (i >= (std::size_t)(ix.bkezd[(std::size_t)v + 1] - ix.bkezd[(std::size_t)v])) return false;
            w = oszlopok + ix.bfugg[(std::size_t)ix.bkezd[(std::size_t)v] + i];
            return true;
        }
        oldal y = jobbtomb[v - oszlopok];
        if (ix.baldb[(std::size_t)(v - oszlopok)] == 0 || i >= y.size()) return false;
        w = y.begin()[i] >= 1 ? y.begin()[i] : -1;
        return true;
    };
    int szamlalo = 0, reszek = 0;
    for (int s = 1; s < oszlopok; ++s) {
        if (sorszam[(std::size_t)s] >= 0) continue;
        ut.push_back(s);
        sorszam[(std::size_t)s] = legkisebb[(std::size_t)s] = szamlalo++;
        verem.push_back(s);
        while (!ut.empty()) {
            int v = ut.back(), w = -1;
            if (kovetkezo(v, hol[(std::size_t)v]++, w)) {
                if (w < 0) continue;
                if (sorszam[(std::size_t)w] < 0) {
                    sorszam[(std::size_t)w] = legkisebb[(std::size_t)w] = szamlalo++;
                    verem.push_back(w);
                    ut.push_back(w);
                } else if (resz[(std::size_t)w] < 0) {
                    legkisebb[(std::size_t)v] = std::min(legkisebb[(std::size_t)v], sorszam[(std::size_t)w]);
                }
                continue;
            }
            ut.pop_back();
            if (!ut.empty()) legkisebb[(std::size_t)ut.back()] = std::min(legkisebb[(std::size_t)ut.back()], legkisebb[(std::size_t)v]);
            if (legkisebb[(std::size_t)v] != sorszam[(std::size_t)v]) continue;
            for (int x = -1; x != v;) {
                x = verem.back();
                verem.pop_back();
                resz[(std::size_t)x] = reszek;
            }
            ++reszek;
        }
    }
    // The parts come out the last first.
    ix.rend.assign((std::size_t)oszlopok, 0);
    for (int c = 1; c < oszlopok; ++c) ix.rend[(std::size_t)c] = reszek - 1 - resz[(std::size_t)c];
}

// Builds ix for the dependency list read, unless it is built for it already.
void index_epit() {
    if (ix.valtozas == fuggvaltozas && ix.oszlopdb == ymax - 1) return;
    ix.valtozas = fuggvaltozas;
    ix.oszlopdb = ymax - 1;
    std::vector<std::pair<int, int>> bp, jp;
    ix.baldb.assign((std::size_t)fuggszam, 0);
    std::vector<int> latott((std::size_t)ymax + 1, -1);
    for (int k = 0; k < fuggszam; ++k) {
        oldal x = baltomb[k];
        if (std::find(x.begin(), x.end(), -1) != x.end()) continue;
        for (int a : x)
            if (latott[(std::size_t)a] != k) {
                latott[(std::size_t)a] = k;
                bp.push_back({a, k});
                ++ix.baldb[(std::size_t)k];
            }
        for (int a : jobbtomb[k])
            if (a >= 1 && latott[(std::size_t)a] != k) {
                latott[(std::size_t)a] = k;
                jp.push_back({a, k});
            }
    }
    csr(ix.bkezd, ix.bfugg, bp, ymax);
    csr(ix.jkezd, ix.jfugg, jp, ymax);
    attr_jel.assign((std::size_t)ymax + 1, 0);
    fugg_jel.assign((std::size_t)fuggszam, 0);
    fugg_hiany.assign((std::size_t)fuggszam, 0);
    helye.assign((std::size_t)ymax + 1, -1);
    fugg_hely.assign((std::size_t)fuggszam, -1);
    tuzelt.assign((std::size_t)fuggszam, 0);
    elert.assign((std::size_t)ymax + 1, 0);
    vissza.assign((std::size_t)ymax + 1, 0);
    jel_kor = utan_kor = 0;
    rendez();
}

// Walks from the row's attributes within hatar steps: forward (elore), the closure, its
// attributes in ered and the dependencies it fires in fuggok; or back, the attributes that lead
// into the row in ered and the dependencies whose right side holds one of them in fuggok.
// Returns false when the walk needs more.
bool bejar(const lista& sor, bool elore, std::size_t hatar, std::vector<int>& ered, std::vector<int>& fuggok, std::uint64_t& munka) {
    uj_kor();
    ered.clear();
    fuggok.clear();
    std::size_t lepes = sor.size();
    // What the walk did, whether it ended or stopped at its bound.
    struct szamol {
        std::uint64_t& munka;
        std::size_t& lepes;
        ~szamol() { munka += lepes; }
    } szamlalo{munka, lepes};
    // What leads back into the row comes no later than its last column that a right side holds,
    // and what the row leads to no earlier than its first that a left side holds: the walks leave
    // out the columns past those.
    int utolso = -1, elso = ymax;
    for (int a : sor) {
        if (ix.jkezd[(std::size_t)a] < ix.jkezd[(std::size_t)a + 1]) utolso = std::max(utolso, ix.rend[(std::size_t)a]);
        if (ix.bkezd[(std::size_t)a] < ix.bkezd[(std::size_t)a + 1]) elso = std::min(elso, ix.rend[(std::size_t)a]);
    }
    auto vesz = [&](int a) {
        if (attr_jel[(std::size_t)a] == jel_kor) return;
        attr_jel[(std::size_t)a] = jel_kor;
        ered.push_back(a);
    };
    for (int a : sor) vesz(a);
    const std::vector<int>& kezd = elore ? ix.bkezd : ix.jkezd;
    const std::vector<int>& fuggoi = elore ? ix.bfugg : ix.jfugg;
    for (std::size_t i = 0; i < ered.size(); ++i) {
        int a = ered[i];
        for (int p = kezd[(std::size_t)a]; p < kezd[(std::size_t)a + 1]; ++p) {
            int k = fuggoi[(std::size_t)p];
            if (++lepes > hatar) return false;
            bool uj = fugg_jel[(std::size_t)k] != jel_kor;
            fugg_jel[(std::size_t)k] = jel_kor;
            if (elore) {
                // A dependency fires once its last left entry arrives.
                if (uj) fugg_hiany[(std::size_t)k] = ix.baldb[(std::size_t)k];
                if (--fugg_hiany[(std::size_t)k] > 0) continue;
            } else if (!uj) {
                continue;
            }
            if (elore) {
                fuggok.push_back(k);
                lepes += jobbtomb[k].size();
                if (lepes > hatar) return false;
                for (int b : jobbtomb[k])
                    if (b >= 1 && ix.rend[(std::size_t)b] <= utolso) vesz(b);
            } else {
                // A dependency that a column the row does not lead to is on the left of never fires.
                oldal x = baltomb[k];
                lepes += x.size();
                if (lepes > hatar) return false;
                if (std::any_of(x.begin(), x.end(), [&](int b) { return ix.rend[(std::size_t)b] < elso; })) continue;
                fuggok.push_back(k);
                for (int b : x) vesz(b);
            }
        }
    }
    return true;
}

}  // namespace

void vetulet_epit(helyi& h, int sor) {
    index_epit();
    std::uint64_t munka = 0;  // the elementary steps, h's from the start
    const lista& sora = tabla.sorok[sor];
    std::vector<int> attrs, fuggok;
    // Forward and back in turn, each within a bound that grows, until one of them ends: the
    // part needed lies within either.
    bool elorol = false;
    for (std::size_t hatar = 64;; hatar *= 4) {
        if ((elorol = bejar(sora, true, hatar, attrs, fuggok, munka))) break;
        if (bejar(sora, false, hatar, attrs, fuggok, munka)) break;
    }
    if (++utan_kor == 0) {
        for (auto* v : {&tuzelt, &elert, &vissza}) std::fill(v->begin(), v->end(), 0);
        utan_kor = 1;
    }
    // Within that part: the dependencies that the row's closure fires, and of each the right
    // attributes that matter, as pairs grouped by dependency.
    std::vector<std::pair<int, int>> parok;
    if (elorol) {
        for (int k : fuggok) {
            tuzelt[(std::size_t)k] = utan_kor;
            for (int b : jobbtomb[k])
                if (b >= 1) parok.push_back({k, b});
        }
    } else {
        // The dependencies found lead into the row through the attributes found, and their left
        // sides lie among those: the closure walks them alone, by an index of their own, and
        // takes of each only the right attributes found, not the columns' or sides' whole lists.
        kornyezet_epit();
        const kornyezet_index& kx = kornyezet_ix;
        for (std::size_t i = 0; i < attrs.size(); ++i) helye[(std::size_t)attrs[i]] = (int)i;
        for (std::size_t i = 0; i < fuggok.size(); ++i) fugg_hely[(std::size_t)fuggok[i]] = (int)i;
        for (int a : attrs)
            for (int p = ix.jkezd[(std::size_t)a]; p < ix.jkezd[(std::size_t)a + 1]; ++p) {
                int k = ix.jfugg[(std::size_t)p];
                if (fugg_hely[(std::size_t)k] >= 0) parok.push_back({k, a});
            }
        std::stable_sort(parok.begin(), parok.end(), [](const std::pair<int, int>& p, const std::pair<int, int>& q) {
            return fugg_hely[(std::size_t)p.first] < fugg_hely[(std::size_t)q.first];
        });
        std::vector<int> pkezd(fuggok.size() + 1, 0);
        for (auto& p : parok) ++pkezd[(std::size_t)fugg_hely[(std::size_t)p.first] + 1];
        for (std::size_t i = 0; i < fuggok.size(); ++i) pkezd[i + 1] += pkezd[i];
        std::vector<int> kezd(attrs.size() + 1, 0), hasznal;
        for (int k : fuggok)
            for (std::size_t p = kx.balkezd[(std::size_t)k]; p < kx.balkezd[(std::size_t)k + 1]; ++p) ++kezd[(std::size_t)helye[(std::size_t)kx.bal[p]] + 1];
        for (std::size_t i = 0; i < attrs.size(); ++i) kezd[i + 1] += kezd[i];
        hasznal.resize((std::size_t)kezd.back());
        munka += 2 * (hasznal.size() + parok.size() + attrs.size() + fuggok.size());
        std::vector<int> hova(kezd.begin(), kezd.end() - 1);
        for (int k : fuggok) {
            fugg_hiany[(std::size_t)k] = (int)(kx.balkezd[(std::size_t)k + 1] - kx.balkezd[(std::size_t)k]);
            for (std::size_t p = kx.balkezd[(std::size_t)k]; p < kx.balkezd[(std::size_t)k + 1]; ++p)
                hasznal[(std::size_t)hova[(std::size_t)helye[(std::size_t)kx.bal[p]]]++] = k;
        }
        std::vector<int> sor_e(sora.begin(), sora.end());
        for (int a : sora) elert[(std::size_t)a] = utan_kor;
        for (std::size_t i = 0; i < sor_e.size(); ++i) {
            int hol = helye[(std::size_t)sor_e[i]];
            for (int p = kezd[(std::size_t)hol]; p < kezd[(std::size_t)hol + 1]; ++p) {
                int k = hasznal[(std::size_t)p];
                ++munka;
                if (--fugg_hiany[(std::size_t)k] > 0) continue;
                tuzelt[(std::size_t)k] = utan_kor;
                int f = fugg_hely[(std::size_t)k];
                for (int q = pkezd[(std::size_t)f]; q < pkezd[(std::size_t)f + 1]; ++q) {
                    int b = parok[(std::size_t)q].second;
                    ++munka;
                    if (elert[(std::size_t)b] == utan_kor) continue;
                    elert[(std::size_t)b] = utan_kor;
                    sor_e.push_back(b);
                }
            }
        }
        for (int a : attrs) helye[(std::size_t)a] = -1;
        for (int k : fuggok) fugg_hely[(std::size_t)k] = -1;
    }
    // Of what it reaches, what leads back into the row: the row's attributes first, then the
    // others in the order found.
    std::vector<int> sorrend(sora.begin(), sora.end());
    for (int a : sora) vissza[(std::size_t)a] = utan_kor;
    // A dependency's left side is read once, however many of its right attributes lead back.
    uj_kor();
    for (std::size_t i = 0; i < sorrend.size(); ++i)
        for (int p = ix.jkezd[(std::size_t)sorrend[i]]; p < ix.jkezd[(std::size_t)sorrend[i] + 1]; ++p) {
            int k = ix.jfugg[(std::size_t)p];
            ++munka;
            if (tuzelt[(std::size_t)k] != utan_kor || fugg_jel[(std::size_t)k] == jel_kor) continue;
            fugg_jel[(std::size_t)k] = jel_kor;
            munka += baltomb[k].size();
            for (int b : baltomb[k])
                if (vissza[(std::size_t)b] != utan_kor) {
                    vissza[(std::size_t)b] = utan_kor;
                    sorrend.push_back(b);
                }
        }
    h = helyi();
    h.k = (int)sora.size();
    for (int a : sorrend) {
        helye[(std::size_t)a] = (int)h.oszlop.size();
        h.oszlop.push_back(a);
    }
    h.u = (int)h.oszlop.size();
    halmaz x;
    for (std::size_t i = 0; i < parok.size();) {
        int k = parok[i].first;
        std::size_t vege = i;
        while (vege < parok.size() && parok[vege].first == k) ++vege;
        x.clear();
        bool bent = tuzelt[(std::size_t)k] == utan_kor;
        munka += vege - i + (bent ? baltomb[k].size() : 0);
        for (int a : baltomb[k]) {
            if (!bent) break;
            if (helye[(std::size_t)a] < 0) bent = false;
            else x.push_back(helye[(std::size_t)a]);
        }
        if (bent) {
            std::sort(x.begin(), x.end());
            x.erase(std::unique(x.begin(), x.end()), x.end());
            for (std::size_t q = i; q < vege; ++q) {
                int b = helye[(std::size_t)parok[q].second];
                if (b >= 0 && !std::binary_search(x.begin(), x.end(), b)) helyi_fugg(h, x, b);
            }
        }
        i = vege;
    }
    for (int a : sorrend) helye[(std::size_t)a] = -1;
    h.munka = munka + parok.size() + sorrend.size();
    helyi_index(h);
}

void vetulet_egesz(helyi& h) {
    h = helyi();
    h.k = h.u = ymax - 1;
    for (int c = 1; c < ymax; ++c) h.oszlop.push_back(c);
    halmaz x;
    for (int k = 0; k < fuggszam; ++k) {
        oldal bal = baltomb[k];
        if (std::find(bal.begin(), bal.end(), -1) != bal.end()) continue;
        x.assign(bal.begin(), bal.end());
        for (int& a : x) --a;
        std::sort(x.begin(), x.end());
        x.erase(std::unique(x.begin(), x.end()), x.end());
        for (int b : jobbtomb[k])
            if (b >= 1 && !std::binary_search(x.begin(), x.end(), b - 1)) helyi_fugg(h, x, b - 1);
    }
    // A dependency read again, or a right attribute named twice, is kept once: the first time.
    helyi_egyszer(h);
    h.bal.elemek.shrink_to_fit();
    h.bal.kezdet.shrink_to_fit();
    h.jobb.shrink_to_fit();
    helyi_index(h);
}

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

}  // namespace

bool vetulet_fedes(helyi& h, std::vector<vetulet_fugg>& ered) {
    ered.clear();
    std::size_t nd = h.jobb.size();
    // S[b]: for an attribute b of the others, the minimal sets of own attributes found so far that
    // give it through others alone; an own attribute a stands for itself, and T[a] gathers the
    // minimal left sides found for it.
    std::vector<std::vector<halmaz>> S((std::size_t)h.u), T((std::size_t)h.k);
    std::vector<char> sorban(nd, 0);
    std::deque<int> sor;
    auto jelez = [&](int a) {
        for (int p = h.hkezd[(std::size_t)a]; p < h.hkezd[(std::size_t)a + 1]; ++p) {
            int d = h.hasznal[(std::size_t)p];
            if (!sorban[(std::size_t)d]) {
                sorban[(std::size_t)d] = 1;
                sor.push_back(d);
            }
        }
    };
    for (int a = 0; a < h.k; ++a) {
        S[(std::size_t)a].push_back({a});
        jelez(a);
    }
    std::vector<halmaz> szorzat, kovetkezo;
    halmaz egyesit;
    while (!sor.empty()) {
        int d = sor.front();
        sor.pop_front();
        sorban[(std::size_t)d] = 0;
        // Every way of deriving the whole left side: one set for each of its attributes, joined.
        szorzat.assign(1, halmaz());
        for (int c : h.bal[d]) {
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
        int b = h.jobb[(std::size_t)d];
        if (b < h.k) {
            for (const halmaz& x : szorzat)
                if (!std::binary_search(x.begin(), x.end(), b)) betesz(T[(std::size_t)b], x, h.munka);
        } else {
            bool valtozott = false;
            for (const halmaz& x : szorzat) valtozott = betesz(S[(std::size_t)b], x, h.munka) || valtozott;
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
