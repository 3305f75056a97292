// The text of names, sets and lists.

#include "driver/szoveg.h"

#include "driver/mutat.h"
#include "model/tabla.h"

// Turns attribute numbers and raw names into display text, with mutat_szo applied to each name
// before the lists are joined.
std::string szoveg_nev(int c) { return mutat_szo(tabla_cella(0, c)); }

std::string szoveg_nevek(oldal l) {
    return szoveg_felsorol(l, szoveg_nev);
}

std::string szoveg_szavak(const std::vector<std::string>& nevek) {
    return szoveg_felsorol(nevek, [](const std::string& n) { return mutat_szo(n); });
}
