// Exercises and their answer keys.

#include "driver/feladat.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <sstream>
#include <vector>

#include "driver/biral.h"
#include "driver/jelentes.h"
#include "driver/kerdes.h"
#include "driver/kocka.h"
#include "driver/kotegsor.h"
#include "driver/mutat.h"
#include "driver/szoveg.h"
#include "driver/uzenet.h"
#include "driver/veszteseg.h"
#include "engine/fo_e.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"

const char* const feladat_tulajdonsagok = "preserving, lost, lossless, lossy, bcnf, 3nf, 2nf or 1nf";

namespace {

const char* const szavak[] = {"preserving", "lost", "lossless", "lossy", "bcnf", "3nf", "2nf", "1nf"};

// Returns k distinct numbers from 0 to n - 1, drawn from d, in increasing order.
std::vector<int> valaszt(kocka& d, int n, int k) {
    std::vector<int> mind(n);
    for (int i = 0; i < n; ++i) mind[i] = i;
    for (int i = 0; i < k; ++i) std::swap(mind[i], mind[i + (int)kocka_alatt(d, (std::uint64_t)(n - i))]);
    mind.resize(k);
    std::sort(mind.begin(), mind.end());
    return mind;
}

// Appends the names of x, comma-separated.
void nevek_ir(std::string& ki, const std::vector<int>& x) {
    for (std::size_t i = 0; i < x.size(); ++i) ki += (i ? "," : "") + feladat_nev(x[i]);
}

// Draws one exercise from d with the sizes of kert.
std::string rajzol(kocka& d, const feladat_kert& kert) {
    int n = kert.attributumok, m = kert.semak;
    // Subschemas of two attributes up to about twice their share, and every attribute in one.
    int legfeljebb = std::max(2, std::min(n, (2 * n + m - 1) / m));
    std::vector<std::vector<int>> semak((std::size_t)m);
    std::vector<char> benne((std::size_t)n, 0);
    for (auto& s : semak) {
        int meret = std::min(n, 2 + (int)kocka_alatt(d, (std::uint64_t)(legfeljebb - 1)));
        s = valaszt(d, n, meret);
        for (int a : s) benne[(std::size_t)a] = 1;
    }
    for (int a = 0; a < n; ++a)
        if (!benne[(std::size_t)a]) {
            auto& s = semak[(std::size_t)kocka_alatt(d, (std::uint64_t)m)];
            s.insert(std::upper_bound(s.begin(), s.end(), a), a);
        }
    std::string ki;
    for (const auto& s : semak) {
        nevek_ir(ki, s);
        ki += '\n';
    }
    ki += '\n';
    // Left sides of one attribute half the time, two a third, three a sixth; right sides of one
    // attribute three times in four; never an attribute on both sides.
    for (int j = 0; j < kert.fuggosegek && n >= 2; ++j) {
        std::uint64_t r = kocka_alatt(d, 6);
        int bal = std::min(n - 1, r < 3 ? 1 : r < 5 ? 2 : 3);
        int jobb = std::min(n - bal, kocka_alatt(d, 4) < 3 ? 1 : 2);
        std::vector<int> mind = valaszt(d, n, bal + jobb);
        // Which of the drawn attributes go left: bal of them, drawn again.
        std::vector<int> balra = valaszt(d, bal + jobb, bal), x, y;
        for (int i = 0, b = 0; i < bal + jobb; ++i) {
            if (b < bal && balra[(std::size_t)b] == i) {
                x.push_back(mind[(std::size_t)i]);
                ++b;
            } else {
                y.push_back(mind[(std::size_t)i]);
            }
        }
        nevek_ir(ki, x);
        ki += "->";
        nevek_ir(ki, y);
        ki += '\n';
    }
    return ki;
}

// Returns whether the exercise loaded and summed up in s has the property szo.
bool van(const kotegsor& s, const std::string& szo) {
    int legkisebb = 4;
    for (int nf : s.formak) legkisebb = std::min(legkisebb, nf);
    if (szo == "preserving") return s.orzo;
    if (szo == "lost") return !s.orzo;
    if (szo == "lossless") return s.veszteseg == kotegsor_veszteseg::igen;
    if (szo == "lossy") return s.veszteseg == kotegsor_veszteseg::nem;
    if (szo == "bcnf") return legkisebb == 4;
    if (szo == "3nf") return legkisebb == 3;
    if (szo == "2nf") return legkisebb == 2;
    return legkisebb == 1;
}

}  // namespace

bool feladat_tulajdonsag(const std::string& szo) { return std::find(std::begin(szavak), std::end(szavak), szo) != std::end(szavak); }

std::string feladat_nev(int i) {
    std::string nev(1, (char)('A' + i % 26));
    if (i >= 26) nev += std::to_string(i / 26);
    return nev;
}

feladat feladat_keszit(const feladat_kert& kert, std::uint64_t mag) {
    feladat e;
    e.mag = mag;
    kocka d = kocka_indit(mag);
    bool formak = false, veszteseg = false;
    for (const auto& szo : kert.kell) {
        veszteseg = veszteseg || szo == "lossless" || szo == "lossy";
        // bcnf, 3nf, 2nf, 1nf
        formak = formak || szo.find("nf") != std::string::npos;
    }
    for (int proba = 1; proba <= feladat_probak; ++proba) {
        e.szoveg = rajzol(d, kert);
        allapot_kezd("", "");
        hibajel hiba;
        kotegsor s;
        // The exercise is in the tool's notation and within its sizes: it always reads.
        if (!allapot_tolt(e.szoveg, hiba) || !kotegsor_szamol(s, veszteseg, formak, hiba)) continue;
        if (std::all_of(kert.kell.begin(), kert.kell.end(), [&](const std::string& szo) { return van(s, szo); })) {
            e.proba = proba;
            return e;
        }
    }
    return e;
}

void feladat_megoldas(std::ostream& konzol, const feladat& e) {
    biral_alap b;
    hibajel hiba;
    // The exercise is in the tool's notation and within its sizes: it always reads.
    biral_alapoz(e.szoveg, b, hiba);
    konzol << "exercise: seed " << e.mag << ", draw " << e.proba << ": " << ymax - 1 << " attributes, " << xmax - 1 << " subschemas, "
           << fuggszam << " dependencies\n";
    konzol << biral_megoldas(b);
}

bool feladat_sorbol(const std::string& sor, feladat& e, std::string& hiba) {
    std::uint64_t szamok[5] = {};
    static const char* const kozte[] = {"seed ", ", draw ", ": ", " attributes, ", " subschemas, ", " dependencies"};
    std::size_t i = 0;
    for (int j = 0; j < 6; ++j) {
        std::string szo = kozte[j];
        if (sor.compare(i, szo.size(), szo) != 0) break;
        i += szo.size();
        if (j == 5) {
            i = i == sor.size() ? i : std::string::npos;
            break;
        }
        std::size_t eleje = i;
        std::uint64_t x = 0;
        while (i < sor.size() && sor[i] >= '0' && sor[i] <= '9' && i - eleje < 20) {
            std::uint64_t jegy = (std::uint64_t)(sor[i++] - '0');
            if (x > (UINT64_MAX - jegy) / 10) return hiba = "the seed is too large", false;
            x = x * 10 + jegy;
        }
        if (i == eleje) break;
        szamok[j] = x;
    }
    if (i != sor.size()) return hiba = "an exercise is named as the key names it: seed N, draw D: K attributes, M subschemas, D dependencies", false;
    feladat_kert kert;
    kert.attributumok = (int)std::min<std::uint64_t>(szamok[2], 1000000);
    kert.semak = (int)std::min<std::uint64_t>(szamok[3], 1000000);
    kert.fuggosegek = (int)std::min<std::uint64_t>(szamok[4], 1000000);
    if (szamok[1] < 1 || szamok[1] > (std::uint64_t)feladat_probak || kert.attributumok < 1 || kert.attributumok > feladat_legtobb_attributum ||
        kert.semak < 1 || kert.semak > feladat_legtobb_sema || kert.fuggosegek > feladat_legtobb_fuggoseg)
        return hiba = "no exercise is drawn with these numbers: the draw is from 1 to " + std::to_string(feladat_probak) + ", and --exercise's limits hold", false;
    // One attribute leaves no dependency to draw, whatever was asked for.
    if (kert.attributumok == 1 && kert.fuggosegek != 0) return hiba = "one attribute has no dependencies to draw", false;
    e.mag = szamok[0];
    e.proba = (int)szamok[1];
    kocka d = kocka_indit(e.mag);
    for (int proba = 1; proba <= e.proba; ++proba) e.szoveg = rajzol(d, kert);
    return true;
}

hibajel feladat_hiany(const feladat_kert& kert, std::uint64_t mag) {
    std::string kell;
    for (const auto& szo : kert.kell) kell += (kell.empty() ? "" : ", ") + szo;
    return {uzenet_nincs_feladat, "", 0, "none of " + std::to_string(feladat_probak) + " drawn from seed " + std::to_string(mag) + " is " + kell,
            false};
}

int feladat_fut(const feladat_kert& kert, const std::string& nev) {
    std::uint64_t mag = kert.mag;
    if (!kert.van_mag) {
        // A seed of its own each run; the key names it, so the exercise can be drawn again.
        std::random_device r;
        mag = ((std::uint64_t)r() << 32 ^ r()) ^ (std::uint64_t)std::chrono::steady_clock::now().time_since_epoch().count();
    }
    csere c;
    hibajel hiba;
    if (!jelentes_elokeszit(c, nev, hiba, uzenet_feladat)) {
        uzenet_jelez(hiba);
        return 1;
    }
    std::vector<feladat> feladatok;
    int darab = kert.kerdesek == kerdes_mod::nincs ? 1 : kert.darab;
    for (int i = 0; i < darab; ++i) {
        // Each exercise of a bank from a seed of its own, so that each one's key line draws it again.
        std::uint64_t sajat = mag + (std::uint64_t)i;
        feladatok.push_back(feladat_keszit(kert, sajat));
        if (feladatok.back().proba == 0) {
            csere_elvet(c);
            uzenet_jelez(feladat_hiany(kert, sajat));
            return 1;
        }
    }
    std::string szoveg = kert.kerdesek == kerdes_mod::nincs ? feladatok[0].szoveg : kerdes_bank(kert.kerdesek, feladatok);
    if (!jelentes_kiir(c, szoveg, hiba, uzenet_feladat)) {
        uzenet_jelez(hiba);
        return 1;
    }
    if (kert.kerdesek == kerdes_mod::nincs) {
        feladat_megoldas(std::cout, feladatok[0]);
    } else {
        for (const feladat& e : feladatok) {
            std::ostringstream megoldas;
            feladat_megoldas(megoldas, e);
            std::string k = megoldas.str();
            std::cout << k.substr(0, k.find('\n') + 1);
        }
    }
    std::cout.flush();
    return 0;
}
