// The run-wide globals and their reset.

#include "model/allapot.h"

#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"

std::string input;
std::string output;
olvaso f;
std::string str;
tablazat tabla;
int xmax = 0;
int ymax = 0;
oldalak baltomb;
oldalak jobbtomb;
int fuggszam = 0;
unsigned long fuggvaltozas = 0;

void torol() {
    input.clear();
    output.clear();
    f = olvaso{};
    str.clear();
    tabla = tablazat{};
    xmax = 0;
    ymax = 0;
    // A fresh oldalak holds the leading 0 in kezdet that size() and the first dependency's start
    // rely on.
    baltomb = oldalak{};
    jobbtomb = oldalak{};
    fuggszam = 0;
    // Counts on instead of returning to 0, as emptying the list is itself a change.
    ++fuggvaltozas;
}

void allapot_kezd(std::string bemenet_nev, std::string jelentes_nev) {
    // Must come first, since it clears the two names set below.
    torol();
    input = std::move(bemenet_nev);
    output = std::move(jelentes_nev);
}

bool allapot_tolt(std::string bemenet, hibajel& hiba) {
    olvaso_memoriabol(f, std::move(bemenet));
    return feltolt(hiba);
}
