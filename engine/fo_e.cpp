// fo_e: the dependency reader followed by the preservation test.

#include "engine/fo_e.h"

#include "engine/lezar.h"
#include "engine/lista.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"

namespace {

// The preservation test. A dependency X -> Y is preserved when Y can be reached from X using
// only what each subschema derives by itself: starting from Z = X, each subschema row in turn
// takes the part of Z it holds, closes it under all dependencies, and gives back to Z the part of
// that closure it holds; rows repeat, in passes, until a pass adds nothing. The decomposition
// preserves the dependencies when every Y lies in its Z; the first one that does not ends the test.
bool megorzi() {
    lista z, a, b, c, d;
    for (int k = 0; k < fuggszam; ++k) {
        z = baltomb[k];
        bool valtozott = true;
        while (valtozott) {
            valtozott = false;
            for (int i = 1; i < xmax; ++i) {
                metszet(a, z, i);
                lezar(b, a);
                metszet(c, b, i);
                if (unio(d, z, c)) valtozott = true;
                z.swap(d);  // later rows of the same pass see the enlarged set
            }
        }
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
