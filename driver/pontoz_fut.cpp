// The run of --grade: the exercise and the points read, each answer file graded, and what the
// grading writes.

#include <iostream>
#include <map>
#include <memory>

#include "driver/feladat.h"
#include "driver/jelentes.h"
#include "driver/koteg.h"
#include "driver/mutat.h"
#include "driver/futtat.h"
#include "driver/pontoz.h"
#include "driver/uzenet.h"
#include "model/olvaso.h"
#include "model/tankonyv.h"
#include "platform/fajl.h"

namespace {

const char* const uzenet_pontozas = "cannot write grade file";
const char* const uzenet_valasz = "cannot read answer file";
const char* const uzenet_nem_pontozhato = "cannot grade answer file";

// Reads the file nev into adat; says why not in hiba.
bool beolvas(const std::string& nev, std::string& adat, hibajel& hiba) {
    olvaso o;
    if (!olvaso_fajlbol(o, nev, hiba)) return false;
    adat = std::move(o.adat);
    return true;
}

// Returns s with each carriage return before a line feed left out, and a line feed at its end:
// the lines as the tool reads them.
std::string sorvegek(const std::string& s) {
    std::string ki;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) ki += s[i];
    if (!ki.empty() && ki.back() != '\n') ki += '\n';
    return ki;
}

// The exercise an answer is graded against: the one given, or the one its line names, kept while
// the next answer names the same.
struct feladatok {
    bool adott = false;          // an exercise file was given
    std::string nev;             // its name
    biral_alap adottbol;         // what was found of it
    std::string sor;             // the exercise line of the last exercise drawn
    std::unique_ptr<biral_alap> rajzolt;
};

// Returns the exercise that answer v is graded against, or nullptr with why in hiba.
const biral_alap* melyik(feladatok& f, const valasz& v, std::string& nev, std::string& hiba) {
    if (!v.van_feladat && f.adott) return nev = f.nev, &f.adottbol;
    if (!v.van_feladat) return hiba = "it names no exercise (a line 'exercise: seed N, ...'), and none was given", nullptr;
    feladat e;
    if (!feladat_sorbol(v.feladat, e, hiba)) return hiba = "line " + std::to_string(v.feladat_sor) + ": " + hiba, nullptr;
    nev = "exercise: " + v.feladat;
    if (f.adott) {
        // A student's line cannot pick another exercise than the one given, whose line ends may be
        // a platform's own.
        if (e.szoveg != sorvegek(f.adottbol.sajat)) return hiba = "line " + std::to_string(v.feladat_sor) + " names another exercise than " + mutat_nev(f.nev), nullptr;
        nev = f.nev;
        return &f.adottbol;
    }
    // The exercise drawn is within --exercise's sizes and in the tool's notation: it always reads.
    if (!f.rajzolt || f.sor != v.feladat) {
        f.rajzolt = std::make_unique<biral_alap>();
        f.sor = v.feladat;
        hibajel h;
        biral_alapoz(e.szoveg, *f.rajzolt, h);
    }
    return f.rajzolt.get();
}

// Grades the answer file t into p. Returns false, with why in hiba, when it cannot be read or
// names no exercise that it can be graded against: p then says so.
bool egyet(const koteg_tetel& t, const pontoz_be& be, feladatok& f, const std::vector<allitas>* pontok, pontozas& p, hibajel& hiba) {
    p = pontozas();
    p.nev = t.nev;
    p.diak = pontoz_diak(t.nev);
    std::string adat;
    p.beolvasva = !t.hibakod && be.olvas(t, adat, hiba);
    if (!p.beolvasva) {
        if (t.hibakod) hiba = {uzenet_valasz, t.nev, 0, fajl_ok(t.hibakod)};
        hiba.mi = uzenet_valasz;
        p.olvashato = false;
        p.hiba = uzenet_szoveg(hiba);
        return false;
    }
    valasz v;
    valasz_olvas(adat, v);
    std::string miert;
    const biral_alap* b = melyik(f, v, p.feladat, miert);
    if (!b) {
        hiba = {uzenet_nem_pontozhato, t.nev, 0, miert};
        p.olvashato = false;
        p.hiba = mutat_nev(miert);
        return false;
    }
    pontoz(v, *b, pontok, p);
    return true;
}

// Writes szoveg to the file nev, atomically. Returns false, having said why.
bool kiir(const std::string& nev, const std::string& szoveg) {
    csere c;
    hibajel hiba;
    if (jelentes_elokeszit(c, nev, hiba, uzenet_pontozas) && jelentes_kiir(c, szoveg, hiba, uzenet_pontozas)) return true;
    uzenet_jelez(hiba);
    return false;
}

std::string utvonal(const std::string& mappa, const std::string& nev) { return (mappa.back() == '/' ? mappa : mappa + "/") + nev; }

// The name of the grader's file of student diak: results.json for one answer file.
std::string pontfajl_neve(const kapcsolok& k, const std::string& diak) { return k.koteg ? diak + ".json" : "results.json"; }

// The files a grading writes to its folder: each student's feedback, and the grader's.
std::vector<std::string> kimenetek(const kapcsolok& k, const std::vector<std::string>& diakok) {
    std::vector<std::string> ki;
    for (const std::string& d : diakok) {
        ki.push_back(d + ".txt");
        if (k.pontfajl == pontfajl_mod::gradescope || k.pontfajl == pontfajl_mod::prairielearn) ki.push_back(pontfajl_neve(k, d));
    }
    if (k.pontfajl == pontfajl_mod::csv) ki.push_back("grades.csv");
    return ki;
}

// Writes the grading p's feedback and grader's file through ir. Returns false, having said why.
bool fajlokat_ir(const kapcsolok& k, const pontoz_be& be, const pontozas& p) {
    if (!be.ir(p.diak + ".txt", pontoz_szoveg(p))) return false;
    if (k.pontfajl == pontfajl_mod::gradescope) return be.ir(pontfajl_neve(k, p.diak), pontoz_gradescope(p));
    if (k.pontfajl == pontfajl_mod::prairielearn) return be.ir(pontfajl_neve(k, p.diak), pontoz_prairielearn(p));
    return true;
}

// Refuses, having said why, a student named twice and an output that is a file read. Returns the
// exit status, 0 when none is.
int egyeztet(const kapcsolok& k, const std::vector<koteg_tetel>& tetelek, const std::vector<std::string>& olvasott) {
    std::map<std::string, std::string> kie;
    std::vector<std::string> diakok;
    for (const koteg_tetel& t : tetelek) {
        std::string d = pontoz_diak(t.nev);
        auto [hol, uj] = kie.emplace(d, t.nev);
        if (!uj && k.van_jelentesek) {
            uzenet_jelez({"answer files would be one student", "", 0,
                          "'" + mutat_nev(hol->second) + "' and '" + mutat_nev(t.nev) + "' are both '" + mutat_nev(d) + "'", false});
            uzenet_szovegsor(uzenet_hasznalat);
            return 2;
        }
        diakok.push_back(d);
    }
    if (!k.van_jelentesek) return 0;
    std::map<fajl_azonosito, std::string> bemenet;
    fajl_azonosito a;
    for (const std::string& nev : olvasott)
        if (fajl_azonositja(nev, a)) bemenet.emplace(a, nev);
    for (const std::string& resz : kimenetek(k, diakok)) {
        std::string nev = utvonal(k.jelentesek, resz);
        auto hol = fajl_azonositja(nev, a) ? bemenet.find(a) : bemenet.end();
        if (hol != bemenet.end()) {
            uzenet_jelez({uzenet_felulirna, "", 0, "'" + mutat_nev(nev) + "' is '" + mutat_nev(hol->second) + "'", false});
            return 1;
        }
    }
    return 0;
}

}  // namespace

int pontoz_futtat(const kapcsolok& k, const pontoz_be& be, std::ostream& konzol, const futtat_uzenet& jelez) {
    hibajel hiba;
    std::vector<allitas> pontok;
    if (be.van_pontok) {
        std::string miert;
        long sor = 0;
        if (!valasz_pontok(be.pontok, pontok, miert, sor)) {
            jelez({mutat_nev(miert), be.pontok_nev, sor, ""});
            return 1;
        }
    }
    feladatok f;
    if (be.van_feladat) {
        std::string sajat;
        f.adott = true;
        f.nev = be.feladat_nev;
        if ((k.tankonyv && !tankonyv_olvas(be.feladat, f.nev, sajat, hiba)) || !biral_alapoz(k.tankonyv ? sajat : be.feladat, f.adottbol, hiba)) {
            if (hiba.fajl.empty()) hiba.fajl = f.nev;
            jelez(hiba);
            return 1;
        }
    }
    std::vector<pontozas> mind;
    std::vector<std::string> oszlopok;
    std::map<std::string, bool> van;
    bool jo = true;
    for (const koteg_tetel& t : be.valaszok) {
        pontozas p;
        if (!egyet(t, be, f, be.van_pontok ? &pontok : nullptr, p, hiba)) {
            jelez(hiba);
            jo = false;
        }
        if (k.van_jelentesek && !fajlokat_ir(k, be, p)) return 1;
        if (!k.koteg) {
            // An answer file that could not be read has no grading to show; the message says why.
            if (p.beolvasva) konzol << (k.json ? pontoz_json(p) : pontoz_szoveg(p));
            mind.push_back(std::move(p));
            break;
        }
        if (k.json) konzol << pontoz_json(p);
        for (const pontozott& q : p.allitasok)
            if (q.szamit && van.emplace(q.azonosito, true).second) oszlopok.push_back(q.azonosito);
        mind.push_back(std::move(p));
    }
    if (k.koteg && !k.json) {
        konzol << pontoz_fejlec(oszlopok);
        for (const pontozas& p : mind) konzol << pontoz_sor(p, oszlopok);
    }
    if (k.van_jelentesek && k.pontfajl == pontfajl_mod::csv) {
        std::string csv = pontoz_csv_fejlec();
        for (const pontozas& p : mind) csv += pontoz_csv(p);
        if (!be.ir("grades.csv", csv)) return 1;
    }
    konzol.flush();
    return jo ? 0 : 1;
}

int pontoz_fut(const kapcsolok& k, const std::vector<std::string>& fajlok) {
    hibajel hiba;
    pontoz_be be;
    std::vector<std::string> olvasott = fajlok;
    if (k.van_pontok) {
        be.van_pontok = true;
        be.pontok_nev = k.pontok;
        olvasott.push_back(k.pontok);
        if (!beolvas(k.pontok, be.pontok, hiba)) {
            uzenet_jelez(hiba);
            return 1;
        }
    }
    if (!fajlok.empty()) {
        be.van_feladat = true;
        be.feladat_nev = fajlok[0];
        if (!beolvas(be.feladat_nev, be.feladat, hiba)) {
            uzenet_jelez(hiba);
            return 1;
        }
    }
    be.valaszok = k.koteg ? koteg_bemenetek({k.valaszok}) : std::vector<koteg_tetel>{{k.valaszok, 0}};
    for (const koteg_tetel& t : be.valaszok) olvasott.push_back(t.nev);
    if (int allapot = egyeztet(k, be.valaszok, olvasott)) return allapot;
    be.olvas = [](const koteg_tetel& t, std::string& adat, hibajel& h) { return beolvas(t.nev, adat, h); };
    be.ir = [&](const std::string& nev, const std::string& szoveg) { return kiir(utvonal(k.jelentesek, nev), szoveg); };
    return pontoz_futtat(k, be, std::cout, uzenet_jelez);
}
