// The names of the dependency lines, read again.

#include "driver/sorolo.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_set>

#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"

// Walks the input bytes a second time to recover names as they were written. Skipping to the first
// empty line has to come before sorolo_kovetkezo, which takes one line per call and does not
// report the end, so the caller counts up to fuggszam. The last function builds on both to list
// the outside names with their dependencies.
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

std::vector<kivulallo> sorolo_kivulallok(const std::string& adat) {
    std::vector<kivulallo> ki;
    if (!fuggoseg_van_kivul()) return ki;
    std::map<std::string, std::size_t> hol;  // a name's place in ki
    sorolo s{adat, 0, std::string()};
    sorolo_indit(s);
    for (int k = 0; k < fuggszam; ++k) {
        nevsor n = sorolo_kovetkezo(s);
        for (const auto* oldal : {&n.bal, &n.jobb})
            for (const std::string& nev : sorolo_kivuliek(*oldal)) {
                // The place is kept as an index, since ki may move its elements when it grows.
                auto [it, uj] = hol.emplace(nev, ki.size());
                if (uj) ki.push_back({nev, {}});
                std::vector<int>& fuggok = ki[it->second].fuggok;
                // Comparing with the last number suffices because k only rises: a name on both
                // sides of dependency 3 is entered once.
                if (fuggok.empty() || fuggok.back() != k + 1) fuggok.push_back(k + 1);
            }
    }
    return ki;
}
