// fo_e: the dependency reader followed by the preservation test.

#include "engine/fo_e.h"

#include <algorithm>
#include <deque>
#include <new>
#include <unordered_map>
#include <vector>

#include "engine/jelolo.h"
#include "engine/lezar.h"
#include "engine/lista.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"

namespace {

struct listahash {
    std::size_t operator()(const lista& l) const {
        std::size_t h = l.size();
        for (int x : l) h = h * 1000003u ^ (std::size_t)(unsigned)x;
        return h;
    }
};

// Closures computed during the test, as sets in increasing order, by their argument: the rows of
// one dependency, and many dependencies, ask for the same closure again and again.
struct emlekezet {
    std::unordered_map<lista, lista, listahash> lezartak;
    std::size_t meret = 0;    // entries held, arguments and closures
    std::size_t korlat = 0;   // held at most, a few times the input's own entries
    lista b;
};

// Returns the closure of a as a set in increasing order.
const lista& lezart(emlekezet& m, const lista& a) {
    auto hol = m.lezartak.find(a);
    if (hol != m.lezartak.end()) return hol->second;
    lezar(m.b, a);
    std::sort(m.b.begin(), m.b.end());
    m.b.erase(std::unique(m.b.begin(), m.b.end()), m.b.end());
    if (m.meret + a.size() + m.b.size() > m.korlat) {
        m.lezartak.clear();
        m.meret = 0;
    }
    m.meret += a.size() + m.b.size();
    return m.lezartak.emplace(a, m.b).first->second;
}

// The preservation test. A dependency X -> Y is preserved when Y can be reached from X using
// only what each subschema derives by itself: starting from Z = X, a subschema row takes the
// part of Z it holds, closes it under all dependencies, and gives back to Z the part of that
// closure it holds; rows repeat until none adds anything. The decomposition preserves the
// dependencies when every Y lies in its Z; the first one that does not ends the test.
//
// Z only grows, and a row's step is monotone in Z, so the Z that rows reach in passes is the
// Z that any order of row steps reaches. The test therefore steps only rows whose part of Z has
// grown since their last step (a row holding none of Z adds nothing), rows that hold some of Y
// first, and stops once Y is in Z. A row's step needs only the set of the closure, not its order.
bool megorzi() {
    // The rows holding column c are sorai[kezdet[c] .. kezdet[c + 1]).
    std::vector<int> kezdet((std::size_t)ymax + 1, 0), sorai;
    for (int i = 1; i < xmax; ++i)
        for (int c : tabla.sorok[i]) ++kezdet[c + 1];
    for (int c = 0; c < ymax; ++c) kezdet[c + 1] += kezdet[c];
    sorai.resize((std::size_t)kezdet[ymax]);
    std::vector<int> hely(kezdet.begin(), kezdet.end() - 1);
    for (int i = 1; i < xmax; ++i)
        for (int c : tabla.sorok[i]) sorai[hely[c]++] = i;

    emlekezet emlek;
    // Twice the table's and the dependencies' own entries, so memory stays linear in the input.
    emlek.korlat = 2 * (std::size_t)kezdet[ymax] + ((std::size_t)1 << 16);
    for (int k = 0; k < fuggszam; ++k) emlek.korlat += 2 * (baltomb[k].size() + jobbtomb[k].size());

    jelolo zben, jobbra, celsor;
    std::vector<char> var((std::size_t)xmax, 0);  // the row waits for its step
    std::deque<int> sorok;
    lista z, a, c, d;
    // Takes the new entries z[tol..] into Z, queueing their rows; returns how many of Y they were.
    auto bevesz = [&](std::size_t tol) {
        int talalt = 0;
        for (std::size_t i = tol; i < z.size(); ++i) {
            int x = z[i];
            if (jelolt(zben, x)) continue;
            jelol(zben, x);
            if (jelolt(jobbra, x)) ++talalt;
            if (x < 1) continue;
            for (int j = kezdet[x]; j < kezdet[x + 1]; ++j) {
                int s = sorai[j];
                if (var[s]) continue;
                var[s] = 1;
                if (jelolt(celsor, s)) sorok.push_front(s);
                else sorok.push_back(s);
            }
        }
        return talalt;
    };

    for (int k = 0; k < fuggszam; ++k) {
        urit(zben);
        urit(jobbra);
        urit(celsor);
        int hianyzik = 0;  // entries of Y not yet in Z
        for (int y : jobbtomb[k]) {
            if (jelolt(jobbra, y)) continue;
            jelol(jobbra, y);
            ++hianyzik;
            if (y >= 1)
                for (int j = kezdet[y]; j < kezdet[y + 1]; ++j) jelol(celsor, sorai[j]);
        }
        z = baltomb[k];
        hianyzik -= bevesz(0);
        while (hianyzik > 0 && !sorok.empty()) {
            int i = sorok.front();
            sorok.pop_front();
            var[i] = 0;
            metszet(a, z, i);
            metszet_rendezett(c, lezart(emlek, a), i);
            std::size_t volt = z.size();
            if (unio(d, z, c)) {
                z.swap(d);
                hianyzik -= bevesz(volt);
            }
        }
        for (int s : sorok) var[s] = 0;
        sorok.clear();
        if (!reszhalmaza(jobbtomb[k], z)) return false;
    }
    return true;
}

}  // namespace

bool fo_e(std::ostream& ki, bool& orzo, std::string& hiba) {
    if (!beolvas(ki, hiba)) return false;
    try {
        orzo = megorzi();
    } catch (const std::bad_alloc&) {
        hiba = "out of memory testing '" + input + "'";
        return false;
    }
    return true;
}
