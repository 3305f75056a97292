// The dependency list: parsing its lines and echoing them.

#include "model/fuggoseg.h"

#include <algorithm>
#include <charconv>

#include "model/olvaso.h"
#include "model/tabla.h"

bool bont(const std::string& sor, lista& bal, lista& jobb) {
    bal.clear();
    jobb.clear();
    std::string cur;
    std::size_t hossz = sor.size();
    std::size_t q = 0;
    bool nyil = false;
    // The last byte is never examined here: a line that ends in "-" has no arrow.
    for (std::size_t p = 0; p + 1 < hossz; ++p) {
        char b = sor[p];
        if (b == ',' || b == '-') {
            bal.push_back(keres(0, cur));
            cur.clear();
            if (b == '-') {
                q = p + 2;  // the arrow's second byte is skipped unseen, whatever it is
                nyil = true;
                break;
            }
        } else {
            cur += b;
        }
    }
    if (!nyil) return false;
    cur.clear();
    while (q < hossz) {
        if (sor[q] == ',') {
            jobb.push_back(keres(0, cur));
            cur.clear();
            ++q;
        }
        // The byte after a comma joins the next name unexamined; after a final comma that is the
        // byte 0 just past the line.
        cur += q < hossz ? sor[q] : '\0';
        ++q;
    }
    jobb.push_back(keres(0, cur));
    return true;
}

void visszhang(const lista& bal, const lista& jobb, std::string& ki) {
    char szam[16];
    auto oldal = [&](const lista& l) {
        for (int x : l) {
            ki.append(szam, std::to_chars(szam, szam + sizeof szam, x).ptr);
            ki += "  ";
        }
    };
    oldal(bal);
    ki += " => ";
    oldal(jobb);
    ki += '\n';
}

void felvesz(lista bal, lista jobb) {
    static lista kulon;  // the left side's different entries; kept for its room
    kulon = bal;
    std::sort(kulon.begin(), kulon.end());
    kulon.erase(std::unique(kulon.begin(), kulon.end()), kulon.end());
    for (int x : kulon) {
        if ((std::size_t)(x + 1) >= balban.size()) balban.resize((std::size_t)(x + 2));
        balban[x + 1].push_back(fuggszam);
    }
    balszam.push_back((int)kulon.size());
    baltomb.push_back(std::move(bal));
    jobbtomb.push_back(std::move(jobb));
    ++fuggszam;
}

void fuggoseg_torol() {
    baltomb.clear();
    jobbtomb.clear();
    balban.clear();
    balszam.clear();
    fuggszam = 0;
}

bool beolvas(std::ostream& ki, std::string& hiba) {
    fuggoseg_torol();
    std::string sor;
    lista bal, jobb;
    while (!f.vege) {
        olvas(f, str);
        if (str.empty()) break;
        if (!bont(str, bal, jobb)) {
            hiba = "dependency has no \"->\": '" + input + "' line " + std::to_string(f.sorszam);
            return false;
        }
        sor.clear();
        visszhang(bal, jobb, sor);
        ki.write(sor.data(), (std::streamsize)sor.size());
        ki.flush();
        felvesz(bal, jobb);
    }
    return true;
}
