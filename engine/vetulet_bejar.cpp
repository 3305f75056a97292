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

// Where relay w stands: its chain l, its place p on it, and the chain's relays,
// lanc_elemek[kezd .. kezd + hossz).
struct lanc_pont {
    int l, p, kezd, hossz;
};

lanc_pont lanc_pontja(const vetulet_tar& t, int w) {
    int l = t.lanc[(std::size_t)w], kezd = t.lanc_kezd[(std::size_t)l];
    return {l, t.lanc_hely[(std::size_t)w], kezd, t.lanc_kezd[(std::size_t)l + 1] - kezd};
}

// What walking c's chain's relays tol .. ig - 1 one by one costs, round its circle past either
// end (0 <= ig - tol <= its length): from elott, what the relays before each one cost, and ossz,
// what all of them do.
std::uint64_t lancon_ara(const std::vector<std::uint64_t>& elott, std::uint64_t ossz, const lanc_pont& c, int tol, int ig) {
    if (tol < 0) tol += c.hossz, ig += c.hossz;
    auto eddig = [&](int q) { return q == c.hossz ? ossz : elott[(std::size_t)(c.kezd + q)]; };
    if (ig <= c.hossz) return eddig(ig) - eddig(tol);
    return ossz - eddig(tol) + eddig(ig - c.hossz);
}

// Where a walk forward that meets relay w, not the row's own, goes on in one step: to the first
// relay of the row's own on w's chain past w (round a circle), or to the column after the chain.
// Returns the column, -1 for none, with the dependency into it and the relays passed.
int atugrik(const vetulet_tar& t, int w, int& be, int& db) {
    lanc_pont c = lanc_pontja(t, w);
    const auto& s = t.sajat_lanc;
    auto q = std::lower_bound(s.begin(), s.end(), std::make_pair(c.l, c.p + 1));
    if ((q == s.end() || q->first != c.l) && t.lanc_vege[(std::size_t)c.l] < 0) q = std::lower_bound(s.begin(), s.end(), std::make_pair(c.l, 0));
    if (q != s.end() && q->first == c.l) {
        int hova = q->second;
        db = (hova - c.p + c.hossz) % c.hossz;
        be = t.lanc_ki[(std::size_t)t.lanc_elemek[(std::size_t)(c.kezd + (hova + c.hossz - 1) % c.hossz)]];
        return t.lanc_elemek[(std::size_t)(c.kezd + hova)];
    }
    if (t.lanc_vege[(std::size_t)c.l] < 0) return -1;
    db = c.hossz - c.p;
    be = t.lanc_ki[(std::size_t)t.lanc_elemek[(std::size_t)(c.kezd + c.hossz - 1)]];
    return t.lanc_vege[(std::size_t)c.l];
}

// What walking db relays one by one from relay w on costs.
std::uint64_t elore_ara(const vetulet_tar& t, int w, int db) {
    lanc_pont c = lanc_pontja(t, w);
    return lancon_ara(t.lanc_elott, t.lanc_ara[(std::size_t)c.l], c, c.p, c.p + db);
}

// Where a walk back that meets relay w, not the row's own, goes on in one step: to the last relay
// of the row's own on w's chain before w (round a circle), or to the chain's first relay. Returns
// it, -1 for none, with the dependency out of it and the relays passed, w the last of them.
int visszaugrik(const vetulet_tar& t, int w, int& ki, int& db) {
    lanc_pont c = lanc_pontja(t, w);
    const auto& s = t.sajat_lanc;
    auto q = std::lower_bound(s.begin(), s.end(), std::make_pair(c.l, c.p));
    int hova = -1;
    if (q != s.begin() && std::prev(q)->first == c.l) hova = std::prev(q)->second;
    else if (t.lanc_vege[(std::size_t)c.l] < 0) {
        q = std::lower_bound(s.begin(), s.end(), std::make_pair(c.l + 1, 0));
        if (q != s.begin() && std::prev(q)->first == c.l) hova = std::prev(q)->second;
    }
    if (hova < 0) {
        if (t.lanc_vege[(std::size_t)c.l] < 0 || c.p == 0) return -1;
        hova = 0;
    }
    db = (c.p - hova + c.hossz) % c.hossz;
    int elso = t.lanc_elemek[(std::size_t)(c.kezd + hova)];
    ki = t.lanc_ki[(std::size_t)elso];
    return db > 0 ? elso : -1;
}

// What walking back db relays one by one, from relay w down, costs.
std::uint64_t hatra_ara(const vetulet_tar& t, int w, int db) {
    lanc_pont c = lanc_pontja(t, w);
    return lancon_ara(t.lanc_hatra_elott, t.lanc_hatra_ara[(std::size_t)c.l], c, c.p + 1 - db, c.p + 1);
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
    t.ugrasok.clear();
    t.sajat_lanc.clear();
    for (int a : sor)
        if (t.lanc[(std::size_t)a] >= 0) t.sajat_lanc.push_back({t.lanc[(std::size_t)a], t.lanc_hely[(std::size_t)a]});
    std::sort(t.sajat_lanc.begin(), t.sajat_lanc.end());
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
                for (int b : jobbtomb[k]) {
                    if (b < 1 || t.rend[(std::size_t)b] > utolso) continue;
                    if (t.lanc[(std::size_t)b] < 0 || t.attr_belyeg[(std::size_t)b] == t.belyeg_kor) {
                        vesz(t, ered, b);
                        continue;
                    }
                    int be = -1, db = 0, c = atugrik(t, b, be, db);
                    if (c >= 0 && t.rend[(std::size_t)c] <= utolso) {
                        // The pass costs what the steps on its relays would: the walk's choices stay.
                        lepes += (std::size_t)elore_ara(t, b, db);
                        if (lepes > hatar) return false;
                        fuggok.push_back(be);
                        t.ugrasok.push_back({be, k, db});
                        vesz(t, ered, c);
                        continue;
                    }
                    // Somewhere on the chain the columns stop leading back: its relays one by one.
                    vesz(t, ered, b);
                }
                continue;
            }
            if (!uj) continue;
            // A dependency that a column the row does not lead to is on the left of never fires.
            oldal x = baltomb[k];
            lepes += x.size();
            if (lepes > hatar) return false;
            if (std::any_of(x.begin(), x.end(), [&](int b) { return t.rend[(std::size_t)b] < elso; })) continue;
            fuggok.push_back(k);
            int w = x.size() == 1 ? *x.begin() : -1;
            if (w >= 1 && t.lanc[(std::size_t)w] >= 0 && t.lanc_ki[(std::size_t)w] == k && t.attr_belyeg[(std::size_t)w] != t.belyeg_kor) {
                int elso_ki = -1, db = 0, c = visszaugrik(t, w, elso_ki, db);
                if (c >= 0 && t.rend[(std::size_t)c] >= elso) {
                    lepes += (std::size_t)hatra_ara(t, w, db);
                    if (lepes > hatar) return false;
                    t.ugrasok.push_back({k, elso_ki, db});
                    vesz(t, ered, c);
                    continue;
                }
            }
            for (int b : x) vesz(t, ered, b);
        }
    }
    return true;
}
