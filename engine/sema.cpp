// sema: a schema's own dependencies, keys and normal form, by the quick way first and, for a
// small subschema that needs more than the budget, by trying every set of its attributes.

#include "engine/sema.h"

#include <algorithm>

#include "engine/fedes.h"
#include "engine/vetulet.h"
#include "engine/vetulet_rend.h"
#include "model/tabla.h"

namespace {

// Makes in g the schema on h's own attributes with the dependencies fuggok.
void sajat(const helyi& h, const std::vector<vetulet_fugg>& fuggok, helyi& g) {
    g = helyi();
    g.k = g.u = h.k;
    g.oszlop.assign(h.oszlop.begin(), h.oszlop.begin() + h.k);
    for (const vetulet_fugg& f : fuggok) helyi_fugg(g, f.first, f.second);
    helyi_index(g);
}

// Decides s by the closure of every set of h's own attributes.
void mind_szerint(helyi& h, sema& s) {
    std::vector<unsigned> zart;
    vetulet_mind(h, zart);
    unsigned n = (unsigned)zart.size(), tele = n - 1;
    std::vector<vetulet_fugg> fuggok;
    s.kulcs = kulcsok();
    for (unsigned m = 0; m < n; ++m) {
        halmaz x;
        for (int a = 0; a < h.k; ++a)
            if (m >> a & 1) x.push_back(a);
        bool minimalis = true;
        for (int a : x) minimalis = minimalis && zart[m & ~(1u << a)] != tele;
        if (zart[m] == tele && minimalis) {
            kulcs_tesz(s.kulcs, x, {kulcs_mod::mind, -1, -1});
        }
        // The dependencies X -> a with X minimal for a.
        for (int a = 0; a < h.k; ++a) {
            if ((m >> a & 1) || !(zart[m] >> a & 1)) continue;
            bool legkisebb = true;
            for (int b : x) legkisebb = legkisebb && !(zart[m & ~(1u << b)] >> a & 1);
            if (legkisebb) fuggok.push_back({x, a});
        }
    }
    std::stable_sort(fuggok.begin(), fuggok.end(), [](const vetulet_fugg& p, const vetulet_fugg& q) {
        return p.second != q.second ? p.second < q.second : p.first.size() < q.first.size();
    });
    sajat(h, fuggok, s.g);
    // The dependencies with a minimal left side can be exponentially many: making them a minimal
    // cover has the budget of the schema's own questions, closures of h, not of them.
    std::uint64_t lezarasok = std::max<std::uint64_t>(1, helyi_keret_lezarasok * h.meret / std::max<std::uint64_t>(1, s.g.meret));
    s.minimalis = fedes_minimal(s.g, false, std::min(lezarasok, helyi_keret_lezarasok));
    s.kulcs.teljes = true;
    s.kulcs.kovetkezo = s.kulcs.lista.size();
    s.kulcs.csak_jobb.assign((std::size_t)h.k, 0);
    for (int a = 0; a < h.k; ++a)
        if (zart[tele & ~(1u << a)] != tele) s.kulcs.mindben.push_back(a);
    s.fedes = true;
    s.mind = true;
    normalforma_dont(s.g, s.kulcs, s.nf, &zart);
}

bool nevezi(const vetulet_tar& t, int c) { return t.bkezd[(std::size_t)c + 1] > t.bkezd[(std::size_t)c] || t.jkezd[(std::size_t)c + 1] > t.jkezd[(std::size_t)c]; }

// Returns the columns of table row sor that some dependency names.
lista nevezett(const vetulet_tar& t, int sor) {
    lista ki;
    for (int c : tabla.sorok[sor])
        if (nevezi(t, c)) ki.push_back(c);
    return ki;
}

// Returns whether table row sor has a column that no dependency names.
bool nevtelen(const vetulet_tar& t, int sor) {
    for (int c : tabla.sorok[sor])
        if (!nevezi(t, c)) return true;
    return false;
}

// Keeps the own dependencies of h for the subschemas whose named columns are nevek.
void eltesz(vetulet_tar& t, const lista& nevek, const helyi& h) {
    std::vector<std::pair<lista, int>>& f = t.sajatok[nevek];
    for (std::size_t d = 0; d < h.jobb.size(); ++d) {
        lista x;
        for (int a : h.bal[(int)d]) x.push_back(h.oszlop[(std::size_t)a]);
        f.push_back({std::move(x), h.oszlop[(std::size_t)h.jobb[d]]});
    }
}

// Makes in g, for table row sor, the schema of its own attributes with the dependencies f kept
// for another row of the same named columns.
void felidez(const std::vector<std::pair<lista, int>>& f, int sor, helyi& g) {
    g = helyi();
    oldal r = tabla.sorok[sor];
    g.oszlop.assign(r.begin(), r.end());
    g.k = g.u = (int)g.oszlop.size();
    auto helye = [&](int c) { return (int)(std::lower_bound(g.oszlop.begin(), g.oszlop.end(), c) - g.oszlop.begin()); };
    halmaz x;
    for (const auto& d : f) {
        x.clear();
        for (int c : d.first) x.push_back(helye(c));
        helyi_fugg(g, x, helye(d.second));
    }
    helyi_index(g);
}

}  // namespace

void sema_vizsgal(vetulet_tar& t, int sor, sema& s) {
    s = sema();
    s.sor = sor;
    helyi h;
    bool kicsi = true;
    if (sor == 0) {
        vetulet_egesz(s.g);
        // Kept only where trying every set may be needed.
        kicsi = s.g.k <= sema_mind_legfeljebb;
        if (kicsi) h = s.g;
        s.minimalis = fedes_minimal(s.g, true);
        s.fedes = true;
    } else {
        vetulet_rend_epit(t);
        // Only some rows' dependencies are kept (below), so a row looks for them once some are.
        lista nevek;
        auto volt = t.sajatok.end();
        if (!t.sajatok.empty()) {
            nevek = nevezett(t, sor);
            volt = t.sajatok.find(nevek);
        }
        kicsi = (int)tabla.sorok[sor].size() <= sema_mind_legfeljebb;
        if (volt != t.sajatok.end()) {
            felidez(volt->second, sor, s.g);
            s.fedes = true;
        } else {
            vetulet_epit(t, h, sor);
            std::uint64_t bejart = h.munka, hossz = 16 * ((std::uint64_t)h.k + 1);
            std::vector<vetulet_fugg> fuggok;
            if (vetulet_sajat(t, h)) {
                if (kicsi) s.g = h;
                else s.g = std::move(h);
                s.fedes = true;
            } else if (vetulet_fedes(h, fuggok)) {
                sajat(h, fuggok, s.g);
                s.fedes = true;
            }
            // Kept for a row that some dependency does not name whole, whose walk went far: rows
            // that differ from it only where none names them take its dependencies.
            if (s.fedes && bejart > hossz && nevtelen(t, sor)) eltesz(t, t.sajatok.empty() ? nevezett(t, sor) : nevek, s.g);
            if (!kicsi) h = helyi();
        }
        if (s.fedes) s.minimalis = fedes_minimal(s.g, true);
    }
    if (s.fedes) {
        kulcs_keres(s.g, s.kulcs);
        helyi_keret(s.g);
        normalforma_dont(s.g, s.kulcs, s.nf);
    }
    if ((!s.minimalis || !s.kulcs.teljes || s.nf.szint == 0) && kicsi) {
        // Its own dependencies kept from another row: the part of the dependencies it needs.
        if (sor > 0 && h.oszlop.empty()) vetulet_epit(t, h, sor);
        mind_szerint(h, s);
    }
}
