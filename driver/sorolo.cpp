// The names of the dependency lines, read again.

#include "driver/sorolo.h"

#include <string_view>
#include <unordered_set>

#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"

void sorolo_indit(sorolo& s) {
    s.hely = 0;
    for (;;) {
        bool vege = olvaso_szovegsor(s.adat, s.hely, s.szovegsor);
        if (s.szovegsor.empty() || vege) break;
    }
}

nevsor sorolo_kovetkezo(sorolo& s) {
    olvaso_szovegsor(s.adat, s.hely, s.szovegsor);
    nevsor n;
    fuggoseg_szetvag(s.szovegsor, [&](bool balra, std::string_view nev) { (balra ? n.bal : n.jobb).emplace_back(nev); });
    return n;
}

std::vector<std::string> sorolo_kivuliek(const std::vector<std::string>& oldal) {
    std::vector<std::string> ki;
    std::unordered_set<std::string> latott;
    for (const std::string& n : oldal)
        if (tabla_nev(n) < 0 && latott.insert(n).second) ki.push_back(n);
    return ki;
}
