// The text of names, sets and lists.

#include "driver/szoveg.h"

#include <string_view>

#include "driver/mutat.h"
#include "model/tabla.h"

// Names a column from its table header, appending it as it stands when mutat_csupasz accepts it
// and through mutat_szo otherwise; szoveg_nevek lists such names, while szoveg_szavak sends every
// string through mutat_szo.
void szoveg_nev_hozza(std::string& ki, int c) {
    std::string_view nev = tabla_fejnev(c);
    if (mutat_csupasz(nev)) ki.append(nev);
    else ki += mutat_szo(nev);
}

std::string szoveg_nev(int c) {
    std::string ki;
    szoveg_nev_hozza(ki, c);
    return ki;
}

std::string szoveg_nevek(oldal l) {
    return szoveg_felsorol(l, szoveg_nev);
}

std::string szoveg_szavak(const std::vector<std::string>& nevek) {
    return szoveg_felsorol(nevek, [](const std::string& n) { return mutat_szo(n); });
}
