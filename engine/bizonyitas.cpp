// bizonyitas: derivations by Armstrong's axioms, made from a closure, and checked line by line.

#include "engine/bizonyitas.h"

#include <algorithm>
#include <iterator>

namespace {

// Returns whether x lies in y. std::includes walks both in step, so both must be increasing; an
// empty x lies in every y. The set operations below need the same order, and comparing two sets
// with == holds only if neither repeats an attribute.
bool resze(const halmaz& x, const halmaz& y) { return std::includes(y.begin(), y.end(), x.begin(), x.end()); }

halmaz egyutt(const halmaz& x, const halmaz& y) {
    halmaz ki;
    std::set_union(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(ki));
    return ki;
}

halmaz kiveve(const halmaz& x, const halmaz& y) {
    halmaz ki;
    std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(ki));
    return ki;
}

// The derivation as it is written: its lines, and for each fired dependency the line X -> R.
struct iras {
    const halmaz& x;
    std::vector<bizonyitas_sor>& sorok;
    std::vector<char> x_benne;  // x_benne[a]: a is in X
    std::vector<int> ado;       // ado[a]: the fired dependency (in order fired) that first gave a; -1 for X's own

    // Appends one line and returns its index, by which later lines refer to it; an index stays
    // good when sorok grows, where a reference into it would not. Without bal the line's left side
    // is X.
    int sor(halmaz jobb, bizonyitas_szabaly s, std::vector<int> hivatkozas, const halmaz* bal = nullptr, int adott = -1) {
        bizonyitas_sor l;
        l.f.bal = bal ? *bal : x;
        l.f.jobb = std::move(jobb);
        l.szabaly = s;
        l.hivatkozas = std::move(hivatkozas);
        l.adott = adott;
        sorok.push_back(std::move(l));
        return (int)sorok.size() - 1;
    }

    // Returns a line X -> l, written from the lines that give l's attributes, given by sorai (the
    // line X -> R of each fired dependency).
    int adja(const halmaz& l, const std::vector<int>& sorai) {
        halmaz sajat;
        std::vector<int> hivatkozas;
        for (int a : l) {
            if (x_benne[(std::size_t)a]) sajat.push_back(a);
            else hivatkozas.push_back(sorai[(std::size_t)ado[(std::size_t)a]]);
        }
        // Here l lies wholly in X, or is empty, and reflexivity alone gives it.
        if (hivatkozas.empty()) return sor(sajat, bizonyitas_szabaly::reflexiv, {});
        if (!sajat.empty()) hivatkozas.push_back(sor(sajat, bizonyitas_szabaly::reflexiv, {}));
        // One fired dependency may give several of l's attributes, so its line can be here more
        // than once; without the repeats, a single line left needs no union.
        std::sort(hivatkozas.begin(), hivatkozas.end());
        hivatkozas.erase(std::unique(hivatkozas.begin(), hivatkozas.end()), hivatkozas.end());
        int ki = hivatkozas[0];
        if (hivatkozas.size() > 1) {
            halmaz u;
            for (int h : hivatkozas) u = egyutt(u, sorok[(std::size_t)h].f.jobb);
            ki = sor(u, bizonyitas_szabaly::egyesit, hivatkozas);
        }
        // The lines used may give more than l; when they give exactly l, no line is added.
        if (sorok[(std::size_t)ki].f.jobb != l) ki = sor(l, bizonyitas_szabaly::szetvalaszt, {ki});
        return ki;
    }
};

}  // namespace

// Computes the closure of X and, if Y lies in it, writes the lines that derive X -> Y. Attributes
// of x and adottak must be in 0..n-1. With X = {0}, Y = {2} and {0} -> {1}, {1} -> {2}, {0} ->
// {3}, the order fired is first, third, second; Y needs the second and through it the first, so
// the lines are {0} -> {1}, {1} -> {2} and, by transitivity, {0} -> {2}.
void bizonyit(int n, const std::vector<bizonyitas_fugg>& adottak, const halmaz& x, const halmaz& y, bizonyitas& b) {
    // This empties b before x and y are read, so neither may be a part of b.
    b = bizonyitas();
    std::size_t nd = adottak.size();
    // The closure, by counting what each left side lacks; the order fired is kept.
    std::vector<std::vector<int>> hasznal((std::size_t)n);
    std::vector<std::size_t> hiany(nd);
    std::vector<char> benne((std::size_t)n, 0);
    std::vector<int> ado((std::size_t)n, -1), sor, tuzelt;
    for (std::size_t d = 0; d < nd; ++d) {
        hiany[d] = adottak[d].bal.size();
        for (int a : adottak[d].bal) hasznal[(std::size_t)a].push_back((int)d);
    }
    // Only the first giver counts, and X's own attributes go in first with -1. So whatever gives
    // an attribute of a left side was fired before the dependency that needs it, and the
    // derivation can be written in the order fired.
    auto vesz = [&](int a, int honnan) {
        if (benne[(std::size_t)a]) return;
        benne[(std::size_t)a] = 1;
        ado[(std::size_t)a] = honnan;
        sor.push_back(a);
    };
    for (int a : x) vesz(a, -1);
    auto tuzel = [&](std::size_t d) {
        tuzelt.push_back((int)d);
        for (int a : adottak[d].jobb) vesz(a, (int)tuzelt.size() - 1);
    };
    // A dependency with an empty left side is in no hasznal list, so the loop below would never
    // fire it.
    for (std::size_t d = 0; d < nd; ++d)
        if (hiany[d] == 0) tuzel(d);
    // sor is the queue and grows while it is read, hence the index. An attribute enters it once,
    // so a count reaches zero once and a dependency fires at most once.
    for (std::size_t i = 0; i < sor.size(); ++i)
        for (int d : hasznal[(std::size_t)sor[i]])
            if (--hiany[(std::size_t)d] == 0) tuzel((std::size_t)d);
    b.tuzelt = tuzelt.size();
    // Going up through the attributes leaves lezaras increasing, as resze needs.
    for (int a = 0; a < n; ++a)
        if (benne[(std::size_t)a]) b.lezaras.push_back(a);
    b.kovetkezik = resze(y, b.lezaras);
    // When Y does not follow, b still holds the closure and the number fired, but no lines.
    if (!b.kovetkezik) return;
    // The fired dependencies that Y needs, from Y back.
    std::vector<char> kell(tuzelt.size(), 0);
    std::vector<int> verem;
    // Marks the givers of l's attributes. A giver is marked as it is pushed, so none is handled
    // twice, and X's own attributes need none.
    auto kelljen = [&](const halmaz& l) {
        for (int a : l)
            if (ado[(std::size_t)a] >= 0 && !kell[(std::size_t)ado[(std::size_t)a]]) {
                kell[(std::size_t)ado[(std::size_t)a]] = 1;
                verem.push_back(ado[(std::size_t)a]);
            }
    };
    kelljen(y);
    while (!verem.empty()) {
        int j = verem.back();
        verem.pop_back();
        kelljen(adottak[(std::size_t)tuzelt[(std::size_t)j]].bal);
    }
    iras w{x, b.sorok, std::vector<char>((std::size_t)n, 0), ado};
    for (int a : x) w.x_benne[(std::size_t)a] = 1;
    std::vector<int> sorai(tuzelt.size(), -1);
    for (std::size_t j = 0; j < tuzelt.size(); ++j) {
        if (!kell[j]) continue;
        const bizonyitas_fugg& f = adottak[(std::size_t)tuzelt[j]];
        // A given dependency whose left side is X is the line X -> R itself.
        if (f.bal == x) {
            sorai[j] = w.sor(f.jobb, bizonyitas_szabaly::adott, {}, &f.bal, tuzelt[j]);
            continue;
        }
        // The line X -> left side comes first and the given one second: the checker wants the
        // first's right side to equal the second's left.
        int bal = w.adja(f.bal, sorai);
        int adott = w.sor(f.jobb, bizonyitas_szabaly::adott, {}, &f.bal, tuzelt[j]);
        sorai[j] = w.sor(f.jobb, bizonyitas_szabaly::tranzitiv, {bal, adott});
    }
    int vege = w.adja(y, sorai);
    // The derivation ends in X -> Y, even where an earlier line is it.
    if (vege != (int)b.sorok.size() - 1) w.sor(y, bizonyitas_szabaly::szetvalaszt, {vege});
}

// Rewrites the union and decomposition lines by reflexivity, augmentation and transitivity, and
// copies the others with their references renumbered. uj[i] is the new line that stands for old
// line i; references must point to earlier lines, whose uj is set by then.
void bizonyitas_kifejt(bizonyitas& b) {
    std::vector<bizonyitas_sor> ki;
    std::vector<int> uj(b.sorok.size(), -1);
    auto tesz = [&](halmaz bal, halmaz jobb, bizonyitas_szabaly s, std::vector<int> h) {
        bizonyitas_sor l;
        l.f = {std::move(bal), std::move(jobb)};
        l.szabaly = s;
        l.hivatkozas = std::move(h);
        ki.push_back(std::move(l));
        return (int)ki.size() - 1;
    };
    for (std::size_t i = 0; i < b.sorok.size(); ++i) {
        const bizonyitas_sor& l = b.sorok[i];
        std::vector<int> h;
        for (int r : l.hivatkozas) h.push_back(uj[(std::size_t)r]);
        if (l.szabaly == bizonyitas_szabaly::szetvalaszt) {
            // forras lies in ki, which the next tesz may move, so it is not read after that call.
            // To cut X -> {1, 2} down to X -> {1}, {1, 2} -> {1} is written by reflexivity and
            // joined on by transitivity.
            const bizonyitas_fugg& forras = ki[(std::size_t)h[0]].f;
            int r = tesz(forras.jobb, l.f.jobb, bizonyitas_szabaly::reflexiv, {});
            uj[i] = tesz(l.f.bal, l.f.jobb, bizonyitas_szabaly::tranzitiv, {h[0], r});
        } else if (l.szabaly == bizonyitas_szabaly::egyesit) {
            int eddig = h[0];
            // Joins one more line each turn, at three lines a turn. From {0} -> {1} and {0} -> {2}
            // come {0} -> {0, 1}, {0, 1} -> {1, 2} and {0} -> {1, 2}.
            for (std::size_t j = 1; j < h.size(); ++j) {
                const halmaz& x = l.f.bal;
                // These are copies, since tesz adds to ki while they are still in use.
                halmaz a = ki[(std::size_t)eddig].f.jobb, bb = ki[(std::size_t)h[j]].f.jobb;
                // X -> A augmented by X is X -> XA; X -> B augmented by A is XA -> AB.
                int elso = tesz(x, egyutt(x, a), bizonyitas_szabaly::bovit, {eddig});
                int masodik = tesz(egyutt(x, a), egyutt(a, bb), bizonyitas_szabaly::bovit, {h[j]});
                eddig = tesz(x, egyutt(a, bb), bizonyitas_szabaly::tranzitiv, {elso, masodik});
            }
            uj[i] = eddig;
        } else {
            bizonyitas_sor m = l;
            m.hivatkozas = h;
            ki.push_back(std::move(m));
            uj[i] = (int)ki.size() - 1;
        }
    }
    b.sorok = std::move(ki);
}

// Checks the lines in order and stops at the first that its rule does not bear out, with hol at
// that line. On success hol is the last line.
bizonyitas_hiba bizonyitas_ellenoriz(const std::vector<bizonyitas_fugg>& adottak, const std::vector<bizonyitas_sor>& sorok,
                                     const bizonyitas_fugg& cel, std::size_t& hol) {
    if (sorok.empty()) return hol = 0, bizonyitas_hiba::ures;
    for (hol = 0; hol < sorok.size(); ++hol) {
        const bizonyitas_sor& l = sorok[hol];
        const halmaz &x = l.f.bal, &y = l.f.jobb;
        // References only go back, so no line can rest on itself, even through others.
        for (int r : l.hivatkozas)
            if (r < 0 || (std::size_t)r >= hol) return bizonyitas_hiba::nincs_ilyen;
        auto f = [&](std::size_t i) -> const bizonyitas_fugg& { return sorok[(std::size_t)l.hivatkozas[i]].f; };
        std::size_t db = l.hivatkozas.size();
        switch (l.szabaly) {
            case bizonyitas_szabaly::adott: {
                // Both sides must match a given dependency exactly; the index kept in adott is not
                // consulted.
                bool van = std::any_of(adottak.begin(), adottak.end(), [&](const bizonyitas_fugg& a) { return a.bal == x && a.jobb == y; });
                if (!van) return bizonyitas_hiba::nem_adott;
                break;
            }
            case bizonyitas_szabaly::reflexiv:
                if (db != 0) return bizonyitas_hiba::hivatkozasok;
                if (!resze(y, x)) return bizonyitas_hiba::nem_reszhalmaz;
                break;
            case bizonyitas_szabaly::bovit: {
                if (db != 1) return bizonyitas_hiba::hivatkozasok;
                // XZ -> YZ for some Z: what the left side adds lies in the right, and back.
                const bizonyitas_fugg& a = f(0);
                // Z may overlap the old sides: {0} -> {1} gives {0} -> {0, 1} with Z = {0}. But
                // {0, 2} -> {1} fails, as the added 2 is missing on the right.
                if (!resze(a.bal, x) || !resze(a.jobb, y) || !resze(kiveve(x, a.bal), y) || !resze(kiveve(y, a.jobb), x))
                    return bizonyitas_hiba::bovit_nem;
                break;
            }
            case bizonyitas_szabaly::tranzitiv:
                if (db != 2) return bizonyitas_hiba::hivatkozasok;
                if (f(0).jobb != f(1).bal) return bizonyitas_hiba::tranzitiv_illesztes;
                if (x != f(0).bal || y != f(1).jobb) return bizonyitas_hiba::tranzitiv_vegek;
                break;
            case bizonyitas_szabaly::egyesit: {
                if (db < 2) return bizonyitas_hiba::hivatkozasok;
                halmaz u;
                for (std::size_t i = 0; i < db; ++i) {
                    if (f(i).bal != x) return bizonyitas_hiba::egyesit_bal;
                    u = egyutt(u, f(i).jobb);
                }
                if (u != y) return bizonyitas_hiba::egyesit_jobb;
                break;
            }
            case bizonyitas_szabaly::szetvalaszt:
                if (db != 1) return bizonyitas_hiba::hivatkozasok;
                if (f(0).bal != x) return bizonyitas_hiba::szetvalaszt_bal;
                if (!resze(y, f(0).jobb)) return bizonyitas_hiba::nem_reszhalmaz;
                break;
            case bizonyitas_szabaly::pszeudotranzitiv: {
                if (db != 2) return bizonyitas_hiba::hivatkozasok;
                // From A -> B and WB -> C, WA -> C: W lies in the second's left side and holds what B lacks of it.
                const bizonyitas_fugg &a = f(0), &c = f(1);
                // For example {0} -> {1} and {1, 2} -> {3} give {0, 2} -> {3}; {0} -> {3} fails,
                // as 2 is neither in the first's right side nor in the new left side.
                if (y != c.jobb || !resze(a.jobb, c.bal) || !resze(a.bal, x) || !resze(kiveve(x, a.bal), c.bal) || !resze(kiveve(c.bal, a.jobb), x))
                    return bizonyitas_hiba::pszeudo_nem;
                break;
            }
        }
    }
    // The loop leaves hol one past the end. The last line must be the goal itself: one that gives
    // more than the goal's right side does not pass.
    hol = sorok.size() - 1;
    if (sorok.back().f.bal != cel.bal || sorok.back().f.jobb != cel.jobb) return bizonyitas_hiba::mas_vege;
    return bizonyitas_hiba::nincs;
}
