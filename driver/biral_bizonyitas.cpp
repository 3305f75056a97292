// A proof's claim judged: its lines read into the schema's attributes and checked rule by rule.

#include <map>

#include "driver/biral_belso.h"
#include "driver/bizonyitek.h"
#include "driver/mutat.h"
#include "model/tabla.h"

// Judges a proof by turning its goal and lines into attribute sets and handing them, with the
// given dependencies, to bizonyitas_ellenoriz. A goal or line that cannot be read ends the judging
// at once, so the checker sees only proofs read whole. The given ones come from the run's globals
// through biral_vettek, so the exercise itself must be the one loaded.
biralat biral_bizonyitas(const allitas& a, const biral_alap& b) {
    bizonyitas_fugg cel;
    std::string miert;
    if (!bizonyitek_oldalak(b, a.bizonyitando, cel, miert)) return biral_okokbol({miert});
    std::vector<bizonyitas_fugg> adottak;
    std::vector<int> szamuk;
    biral_vettek(adottak, szamuk);
    std::vector<bizonyitas_sor> sorok;
    std::vector<long> szamok;
    // From the number a line is written with to its index in sorok: lines numbered 10 and 20
    // become 0 and 1. szamok goes the other way, for the messages.
    std::map<long, int> hanyadik;
    static const std::map<std::string, bizonyitas_szabaly> szabalyok = {
        {"given", bizonyitas_szabaly::adott},          {"reflexivity", bizonyitas_szabaly::reflexiv},
        {"augmentation", bizonyitas_szabaly::bovit},   {"transitivity", bizonyitas_szabaly::tranzitiv},
        {"union", bizonyitas_szabaly::egyesit},        {"decomposition", bizonyitas_szabaly::szetvalaszt},
        {"pseudotransitivity", bizonyitas_szabaly::pszeudotranzitiv}};
    for (const valasz_lepes& l : a.lepesek) {
        std::string eleje = "line " + std::to_string(l.szam) + ": ";
        if (!l.hiba.empty()) return biral_okokbol({eleje + "cannot read it: " + mutat_nev(l.hiba)});
        if (hanyadik.count(l.szam)) return biral_okokbol({eleje + "the proof has a line " + std::to_string(l.szam) + " already"});
        bizonyitas_sor s;
        if (!bizonyitek_oldalak(b, l.f, s.f, miert)) return biral_okokbol({eleje + miert});
        s.szabaly = szabalyok.at(l.szabaly);
        for (long h : l.hivatkozas) {
            // An unknown number becomes this line's own index, which is never that of an earlier
            // line.
            auto hol = hanyadik.find(h);
            // A line cited that is not before this one: the checker says so.
            s.hivatkozas.push_back(hol == hanyadik.end() ? (int)sorok.size() : hol->second);
        }
        hanyadik.emplace(l.szam, (int)sorok.size());
        szamok.push_back(l.szam);
        sorok.push_back(s);
    }
    std::size_t hol = 0;
    bizonyitas_hiba h = bizonyitas_ellenoriz(adottak, sorok, cel, hol);
    if (h == bizonyitas_hiba::nincs) return biral_okokbol({});
    // These two errors belong to the whole proof, so no line number leads them. With no lines
    // there is no sorok[hol] to read, hence the empty one.
    if (h == bizonyitas_hiba::ures || h == bizonyitas_hiba::mas_vege) return biral_okokbol({bizonyitek_hiba(h, sorok.empty() ? bizonyitas_sor() : sorok[hol], szamok)});
    return biral_okokbol({"line " + std::to_string(szamok[hol]) + ": " + bizonyitek_hiba(h, sorok[hol], szamok)});
}
