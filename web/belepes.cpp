// The page's engine: one run of the console tool on bytes handed over by the page, with its
// standard output, standard error and report kept in memory for the page to read.

#include <emscripten.h>

#include <cerrno>
#include <cstddef>
#include <iostream>
#include <new>
#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "driver/dokumentum.h"
#include "driver/feladat.h"
#include "driver/futtat.h"
#include "driver/kapcsolok.h"
#include "driver/kotegsor.h"
#include "driver/nevek.h"
#include "driver/pontoz.h"
#include "driver/uzenet.h"
#include "model/allapot.h"
#include "model/olvaso.h"

namespace {

// Tells the page how far the output has got; the page throttles what it shows.
EM_JS(void, belepes_halad, (double sorszam, double hossz), {
    if (Module["onProgress"]) Module["onProgress"](sorszam, hossz);
});

// Standard output of a run: kept whole, with its line count reported as it grows. Like the
// console's, it takes nothing more after a write that fails, here for want of memory.
struct szamlalo_puffer : std::streambuf {
    std::string adat;
    double sorszam = 0;  // lines so far
    double jelzett = 0;  // the line count last reported
    int hibakod = 0;     // ENOMEM once a write did not fit; 0 while every write succeeded

protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        char egy = (char)c;
        return xsputn(&egy, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (hibakod) return 0;
        try {
            adat.append(s, (std::size_t)n);
        } catch (const std::bad_alloc&) {
            hibakod = ENOMEM;
            return 0;
        }
        double uj = 0;
        for (std::streamsize i = 0; i < n; ++i) uj += s[i] == '\n';
        szamol(uj);
        return n;
    }

    // Where the output stands, for tellp: the page splits the output where the echo ends.
    pos_type seekoff(off_type off, std::ios_base::seekdir irany, std::ios_base::openmode mit) override {
        if (off == 0 && irany == std::ios_base::cur && (mit & std::ios_base::out)) return pos_type((off_type)adat.size());
        return pos_type(off_type(-1));
    }

private:
    void szamol(double uj) {
        sorszam += uj;
        if (sorszam - jelzett >= 4096) {
            jelzett = sorszam;
            belepes_halad(sorszam, (double)adat.size());
        }
    }
};

szamlalo_puffer ki;            // standard output of the last run
std::string hibak_adat;        // standard error of the last run
std::string jelentes;          // the report of the last run; empty when none was written, as a
                               //   report always holds its verdict line
std::string dokumentum;        // the result of the last run as its JSON document; empty when none
int verdikt = -1;              // the last run's verdict: 1 preserving, 0 not, -1 none
std::string bemenet;           // the input of the next run, written by the page
bool bemenet_hianyzik = false; // the next run's input did not fit in memory

// A grading's files: those handed in, and those it wrote.
struct fajl {
    std::string nev, adat;
};
std::vector<fajl> valaszok;          // the answer files of the next grading, written by the page
fajl feladat_fajl, pontok_fajl;      // its exercise and points file; an empty name: none
std::vector<fajl> irt;               // the files the last grading wrote: feedback and the grader's

void urit(std::string& s) { std::string().swap(s); }

// Says hiba as the console tool would on its standard error.
void jelez(const hibajel& hiba) { hibak_adat += uzenet_sora(hiba); }

// The last run's output melyik: 0 standard output, 1 standard error, 2 the report, 3 the document.
const std::string& kimenet(int melyik) {
    if (melyik >= 10) return irt[(std::size_t)(melyik - 10)].adat;
    return melyik == 0 ? ki.adat : melyik == 1 ? hibak_adat : melyik == 2 ? jelentes : dokumentum;
}

}  // namespace

extern "C" {

// Empties the last run's outputs and makes room for the next run's n input bytes. Returns where
// the page writes them, or nullptr when they do not fit; the run then says so.
EMSCRIPTEN_KEEPALIVE char* belepes_bemenet(double n) {
    urit(ki.adat);
    urit(hibak_adat);
    urit(jelentes);
    urit(dokumentum);
    urit(bemenet);
    verdikt = -1;
    bemenet_hianyzik = false;
    try {
        bemenet.resize((std::size_t)n);
    } catch (const std::exception&) {
        bemenet_hianyzik = true;
        return nullptr;
    }
    return bemenet.data();
}

// Runs `dpcheck OPTIONS NAME report.txt` on the input written after belepes_bemenet, nev being
// NAME and kapcsolok_szoveg OPTIONS, a line each as "NAME" or "NAME=VALUE" with the names of the
// tool's options that the page may give (see kapcsolo_tabla): with batch, NAME's row of `dpcheck
// --batch` in place of the echo and the rest (with json, its line of JSON Lines), and no
// explanation, as the batch has none; with page, the document kept is the page's, what it draws,
// in place of --json's. Returns the exit status, 2 for options that are none of those; the
// outputs, the document among them, are read with belepes_kimenet and belepes_hossz until the
// next run.
EMSCRIPTEN_KEEPALIVE int belepes_fut(const char* nev, const char* kapcsolok_szoveg) {
    ki.sorszam = ki.jelzett = 0;
    ki.hibakod = 0;
    std::ostream konzol(&ki);
    kapcsolok k;
    std::string rossz;
    if (!kapcsolo_szovegbol(kapcsolok_szoveg, kapcsolo_lap, k, rossz)) {
        jelez({rossz, "", 0, "", false});
        urit(bemenet);
        return 2;
    }
    if (k.pontoz) {
        jelez({"option '--grade' is for belepes_pontoz", "", 0, "", false});
        urit(bemenet);
        return 2;
    }
    if (k.koteg) k.magyaraz = false;
    int allapot = 0;
    try {
        if (bemenet_hianyzik) throw std::bad_alloc();
        // No file has an empty name: the console tool cannot open one, and says so.
        if (!*nev) throw hibajel{hibajel_bemenet, nev, 0, hibajel_nincs_nev};
        futas_eredmeny e = futtat(nev, "report.txt", std::move(bemenet), k, konzol, [](std::string& szoveg, hibajel&) {
            jelentes.swap(szoveg);
            return true;
        }, jelez, true);
        allapot = e.allapot;
        verdikt = e.verdikt;
        dokumentum = std::move(e.dokumentum);
        // A batch's row of an input that could not be checked holds the message.
        if (k.koteg && allapot != 0) {
            std::string uzenet = uzenet_szoveg(e.hiba);
            ki.adat = k.json ? dokumentum_hiba(nev, uzenet) : kotegsor_hiba(nev, uzenet, k.veszteseg, k.formak);
        }
    } catch (const std::bad_alloc&) {
        // The input did not fit: the console tool's message for an input it cannot hold.
        jelez({uzenet_memoria_olvasas, nev, 0, ""});
        allapot = 1;
    } catch (const hibajel& hiba) {
        jelez(hiba);
        allapot = 1;
    }
    // An output that was cut is a failed run, as a console that took no more would make it.
    // The page's memory is its own limit, not the console's: an output it cannot hold is said so.
    if (ki.hibakod) {
        jelez({"output larger than the page can hold", "", 0, "the console tool has no such limit", false});
        if (allapot == 0) allapot = 1;
    }
    torol();
    urit(bemenet);
    return allapot;
}

// The header line of the table of `dpcheck --batch` with the options kapcsolok_szoveg, as
// belepes_fut takes them, which belepes_fut's runs with batch give the rows of.
EMSCRIPTEN_KEEPALIVE const char* belepes_fejlec(const char* kapcsolok_szoveg) {
    static std::string fejlec;
    kapcsolok k;
    std::string rossz;
    kapcsolo_szovegbol(kapcsolok_szoveg, kapcsolo_lap, k, rossz);
    fejlec = kotegsor_fejlec(k.veszteseg, k.formak);
    return fejlec.c_str();
}

// Draws the exercise of `dpcheck --exercise --seed MAG --attributes K --subschemas M
// --dependencies D [--want KELL] OUT`: OUT's bytes become the last run's report, the answer key
// its standard output. Returns the draw that had what kell asks for, 0 when none had, -1 when the
// options are none that the console tool takes (standard error says why).
EMSCRIPTEN_KEEPALIVE int belepes_feladat(const char* mag, int k, int m, int d, const char* kell) {
    urit(ki.adat);
    urit(hibak_adat);
    urit(jelentes);
    urit(dokumentum);
    std::vector<std::string> szavak = {"dpcheck", "--exercise", std::string("--seed=") + mag, "--attributes=" + std::to_string(k),
                                       "--subschemas=" + std::to_string(m), "--dependencies=" + std::to_string(d)};
    if (*kell) szavak.push_back(std::string("--want=") + kell);
    szavak.push_back("exercise.txt");
    std::vector<char*> argv;
    for (auto& s : szavak) argv.push_back(s.data());
    argv.push_back(nullptr);
    parancs p;
    std::istringstream semmi;
    std::ostringstream konzol;
    torol();
    inditas mit = nevek((int)szavak.size(), argv.data(), semmi, konzol, p);
    if (mit != inditas::feladat) {
        jelez(p.hiba.empty() ? hibajel{uzenet_ismeretlen, p.ismeretlen, 0, ""} : hibajel{p.hiba, "", 0, "", false});
        return -1;
    }
    feladat e;
    try {
        e = feladat_keszit(p.k.feladat, p.k.feladat.mag);
        if (e.proba) {
            std::ostream megoldas(&ki);
            feladat_megoldas(megoldas, e);
            jelentes = e.szoveg;
        } else {
            jelez(feladat_hiany(p.k.feladat, p.k.feladat.mag));
        }
    } catch (const std::bad_alloc&) {
        jelez({"out of memory drawing an exercise", "", 0, "", false});
        e.proba = 0;
    }
    torol();
    return e.proba;
}

// Makes room for a file of the next grading, n bytes named nev: with mi 0 an answer file, 1 the
// exercise, 2 the points file; 3 lets every file handed in go. Returns where the page writes the
// bytes, or nullptr when they do not fit (the grading then says so).
EMSCRIPTEN_KEEPALIVE char* belepes_pontoz_tesz(const char* nev, int mi, double n) {
    if (mi == 3) {
        std::vector<fajl>().swap(valaszok);
        feladat_fajl = pontok_fajl = fajl();
        return nullptr;
    }
    fajl* hova = mi == 1 ? &feladat_fajl : mi == 2 ? &pontok_fajl : nullptr;
    try {
        if (!hova) {
            valaszok.push_back(fajl());
            hova = &valaszok.back();
        }
        hova->nev = nev;
        hova->adat.resize((std::size_t)n);
    } catch (const std::exception&) {
        return nullptr;
    }
    return hova->adat.data();
}

// Grades the files handed in as `dpcheck --grade ANSWERS [OPTIONS] --reports DIR [EXERCISE]`
// does, kapcsolok_szoveg's options a line each (grade, batch, json, notation, points, grades):
// the answer files in name order, the exercise and points files as handed in. Standard output,
// standard error and the files DIR would get are read with belepes_kimenet and belepes_hossz (a
// file i as 10 + i, its name with belepes_pontoz_nev) until the next run. Returns the exit status,
// 2 for options that are none of those.
EMSCRIPTEN_KEEPALIVE int belepes_pontoz(const char* kapcsolok_szoveg) {
    urit(ki.adat);
    urit(hibak_adat);
    urit(jelentes);
    urit(dokumentum);
    std::vector<fajl>().swap(irt);
    ki.sorszam = ki.jelzett = 0;
    ki.hibakod = 0;
    std::ostream konzol(&ki);
    kapcsolok k;
    std::string rossz;
    if (!kapcsolo_szovegbol(kapcsolok_szoveg, kapcsolo_lap, k, rossz) || !k.pontoz) {
        jelez({rossz.empty() ? "a grading needs option '--grade'" : rossz, "", 0, "", false});
        return 2;
    }
    // The page keeps the folder's files: every grading writes them.
    k.van_jelentesek = true;
    pontoz_be be;
    std::sort(valaszok.begin(), valaszok.end(), [](const fajl& a, const fajl& b) { return a.nev < b.nev; });
    for (const fajl& v : valaszok) be.valaszok.push_back({v.nev, 0});
    if (!k.koteg) be.valaszok.resize(std::min<std::size_t>(be.valaszok.size(), 1));
    be.olvas = [](const koteg_tetel& t, std::string& adat, hibajel&) {
        for (const fajl& v : valaszok)
            if (v.nev == t.nev) adat = v.adat;
        return true;
    };
    be.van_feladat = !feladat_fajl.nev.empty();
    be.feladat_nev = feladat_fajl.nev;
    be.feladat = feladat_fajl.adat;
    be.van_pontok = !pontok_fajl.nev.empty();
    be.pontok_nev = pontok_fajl.nev;
    be.pontok = pontok_fajl.adat;
    be.ir = [](const std::string& nev, const std::string& szoveg) {
        irt.push_back({nev, szoveg});
        return true;
    };
    int allapot = 0;
    try {
        allapot = pontoz_futtat(k, be, konzol, jelez);
    } catch (const std::bad_alloc&) {
        jelez({"out of memory grading", "", 0, "", false});
        allapot = 1;
    }
    if (ki.hibakod) {
        jelez({"output larger than the page can hold", "", 0, "the console tool has no such limit", false});
        if (allapot == 0) allapot = 1;
    }
    torol();
    return allapot;
}

// The number of files the last grading wrote, and the name of file i.
EMSCRIPTEN_KEEPALIVE int belepes_pontoz_db() { return (int)irt.size(); }
EMSCRIPTEN_KEEPALIVE const char* belepes_pontoz_nev(int i) { return irt[(std::size_t)i].nev.c_str(); }

// The bytes of the last run's output: 0 standard output, 1 standard error, 2 the report.
EMSCRIPTEN_KEEPALIVE const char* belepes_kimenet(int melyik) {
    return kimenet(melyik).data();
}

// The last run's verdict: 1 when its dependencies are preserved, 0 when not, -1 when they were not
// tested.
EMSCRIPTEN_KEEPALIVE int belepes_verdikt() { return verdikt; }

// The length of that output; -1 for a report or a document that was not made.
EMSCRIPTEN_KEEPALIVE double belepes_hossz(int melyik) {
    if ((melyik == 2 && jelentes.empty()) || (melyik == 3 && dokumentum.empty())) return -1;
    return (double)kimenet(melyik).size();
}

}  // extern "C"
