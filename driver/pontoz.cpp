// An answer file's claims judged and scored.

#include "driver/pontoz.h"

#include <map>

#include "driver/koteg.h"
#include "driver/mutat.h"
#include "model/allapot.h"

// Whatever is neither jo nor rossz reads as not graded.
const char* pontoz_itelet(biralat_fajta f) {
    return f == biralat_fajta::jo ? "right" : f == biralat_fajta::rossz ? "wrong" : "not graded";
}

// Entry i of p.allitasok belongs to claim i of v until the unanswered claims of pontok are
// appended at the end. With pontok null, each claim is worth its own pontszam and nothing can be
// missing.
void pontoz(const valasz& v, const biral_alap& b, const std::vector<allitas>* pontok, pontozas& p) {
    p.allitasok.assign(v.allitasok.size(), pontozott());
    // A claim made again is not judged again: the first line that makes it counts.
    std::map<std::string, long> elso;
    std::vector<char> ujra(v.allitasok.size(), 0);
    for (std::size_t i = 0; i < v.allitasok.size(); ++i) {
        pontozott& q = p.allitasok[i];
        q.sorszam = v.allitasok[i].sorszam;
        q.azonosito = biral_azonosito(v.allitasok[i], b);
        auto [hol, uj] = elso.emplace(q.azonosito, q.sorszam);
        if (uj) continue;
        ujra[i] = 1;
        q.itelet.itelet = biralat_fajta::nem_biralt;
        q.itelet.ok = "line " + std::to_string(hol->second) + " claims it already";
    }
    bool betoltve = true;
    // Decompositions last: each one's check loads it in place of the exercise.
    for (int kor = 0; kor < 2; ++kor)
        for (std::size_t i = 0; i < v.allitasok.size(); ++i) {
            const allitas& a = v.allitasok[i];
            // Round 0 takes every claim but the decompositions, round 1 only those; repeats keep
            // the verdict set above.
            if (ujra[i] || (a.fajta == allitas_fajta::felbontas) != (kor == 1)) continue;
            p.allitasok[i].itelet = biral(a, b);
            if (kor == 1) betoltve = false;
        }
    // Only a judged decomposition makes the reload necessary; it leaves the exercise loaded again
    // for what follows.
    if (!betoltve) {
        hibajel hiba;
        // The exercise read before: it reads again.
        allapot_kezd("", "");
        allapot_tolt(b.sajat, hiba);
    }
    // Points are looked up by the same identifier that finds repeats. If pontok lists a claim
    // twice, the first value holds.
    std::map<std::string, std::int64_t> ertek;
    if (pontok)
        for (const allitas& a : *pontok) ertek.emplace(biral_azonosito(a, b), a.pontszam);
    p.pontszam = p.legtobb = 0;
    for (std::size_t i = 0; i < v.allitasok.size(); ++i) {
        pontozott& q = p.allitasok[i];
        auto pont = ertek.find(q.azonosito);
        q.ertek = pontok ? (pont == ertek.end() ? 0 : pont->second) : v.allitasok[i].pontszam;
        // A repeat never scores, so a right claim earns its points once. A claim that pontok does
        // not list is still judged, but counts in neither total.
        q.szamit = !ujra[i] && (!pontok || pont != ertek.end());
        if (!q.szamit) continue;
        // A wrong or ungraded claim earns 0 yet still raises the total to reach: values 100 and 50
        // with the second wrong give 100 of 150.
        q.pontszam = q.itelet.itelet == biralat_fajta::jo ? q.ertek : 0;
        p.pontszam += q.pontszam;
        p.legtobb += q.ertek;
    }
    if (!pontok) return;
    for (const allitas& a : *pontok) {
        std::string azonosito = biral_azonosito(a, b);
        // elso holds every identifier of the answer by now, so a failed emplace means answered.
        // Adding the missing ones too keeps a claim listed twice from being charged twice.
        if (!elso.emplace(azonosito, 0).second) continue;
        pontozott q;
        q.azonosito = azonosito;
        q.itelet.itelet = biralat_fajta::rossz;
        q.itelet.ok = "not answered";
        q.ertek = a.pontszam;
        p.legtobb += q.ertek;
        p.allitasok.push_back(q);
    }
}

// Cuts only the last extension: "a.b.txt" gives "a.b". A name whose only dot comes first, such as
// ".txt", stays whole, so the result is not emptied.
std::string pontoz_diak(const std::string& nev) {
    std::string alap = koteg_alapnev(nev);
    std::size_t pont = alap.rfind('.');
    return pont == std::string::npos || pont == 0 ? alap : alap.substr(0, pont);
}

std::string pontoz_szoveg(const pontozas& p) {
    if (!p.olvashato) return "not graded: " + p.hiba + "\n";
    std::string ki;
    for (const pontozott& q : p.allitasok) {
        // A line number of 0 means that there is no line to name.
        if (q.sorszam) ki += "line " + std::to_string(q.sorszam) + ": ";
        ki += mutat_nev(q.azonosito) + ": " + pontoz_itelet(q.itelet.itelet);
        if (!q.itelet.ok.empty()) ki += ": " + q.itelet.ok;
        // The value is shown only for a scored claim, and only when it differs from 100.
        if (!q.szamit) ki += " [not scored]";
        else if (q.ertek != 100) ki += " [" + valasz_pontszoveg(q.ertek) + " points]";
        ki += '\n';
    }
    return ki + "score: " + valasz_pontszoveg(p.pontszam) + " of " + valasz_pontszoveg(p.legtobb) + "\n";
}
