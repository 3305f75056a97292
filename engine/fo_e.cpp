// fo_e: the dependency reader followed by the preservation test.

#include "engine/fo_e.h"

#include <deque>
#include <vector>

#include "engine/jelolo.h"
#include "engine/lezar.h"
#include "engine/lista.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"

namespace {

// The preservation test. A dependency X -> Y is preserved when Y can be reached from X using
// only what each subschema derives by itself: starting from Z = X, a subschema row takes the
// part of Z it holds, closes it under all dependencies, and gives back to Z the part of that
// closure it holds; rows repeat until none adds anything. The decomposition preserves the
// dependencies when every Y lies in its Z; the first one that does not ends the test.
//
// Z only grows, and a row's step is monotone in Z, so the Z that rows reach in passes is the
// Z that any order of row steps reaches. The test therefore steps only rows whose part of Z has
// grown since their last step (a row holding none of Z adds nothing), and stops once Y is in Z.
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

    jelolo zben, jobbra;
    std::vector<char> var((std::size_t)xmax, 0);  // the row waits for its step
    std::deque<int> sorok;
    lista z, a, b, c, d;
    // Takes the new entries z[tol..] into Z, queueing their rows; returns how many of Y they were.
    auto bevesz = [&](std::size_t tol) {
        int talalt = 0;
        for (std::size_t i = tol; i < z.size(); ++i) {
            int x = z[i];
            if (jelolt(zben, x)) continue;
            jelol(zben, x);
            if (jelolt(jobbra, x)) ++talalt;
            if (x < 1) continue;
            for (int j = kezdet[x]; j < kezdet[x + 1]; ++j)
                if (!var[sorai[j]]) {
                    var[sorai[j]] = 1;
                    sorok.push_back(sorai[j]);
                }
        }
        return talalt;
    };

    for (int k = 0; k < fuggszam; ++k) {
        urit(zben);
        urit(jobbra);
        int hianyzik = 0;  // entries of Y not yet in Z
        for (int y : jobbtomb[k])
            if (!jelolt(jobbra, y)) {
                jelol(jobbra, y);
                ++hianyzik;
            }
        z = baltomb[k];
        hianyzik -= bevesz(0);
        while (hianyzik > 0 && !sorok.empty()) {
            int i = sorok.front();
            sorok.pop_front();
            var[i] = 0;
            metszet(a, z, i);
            lezar(b, a);
            metszet(c, b, i);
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
    orzo = megorzi();
    return true;
}
