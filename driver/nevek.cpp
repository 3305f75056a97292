// The file names and options of a run.

#include "driver/nevek.h"

#include <getopt.h>

#include <string>
#include <vector>

#include "driver/kapcsolok.h"
#include "driver/mutat.h"
#include "driver/uzenet.h"
#include "model/allapot.h"
#include "model/olvaso.h"

namespace {

// The options of the command line as getopt takes them: each one's code is 256 and its place
// in kapcsolo_tabla, or its letter.
std::vector<option> hosszuak() {
    std::vector<option> o;
    for (const kapcsolo* k = kapcsolo_tabla; k->nev; ++k)
        if (k->hol & kapcsolo_parancssor)
            o.push_back({k->nev, k->ertek == kapcsolo_ertek::nincs ? no_argument : required_argument, nullptr,
                         k->betu ? k->betu : 256 + (int)(k - kapcsolo_tabla)});
    o.push_back({nullptr, 0, nullptr, 0});
    return o;
}

// Returns whether c is an option's one-letter form.
bool betu_van(char c) {
    for (const kapcsolo* k = kapcsolo_tabla; k->nev; ++k)
        if (k->betu == c && (k->hol & kapcsolo_parancssor)) return true;
    return false;
}

// The option of kapcsolo_tabla that getopt's code c stands for.
const kapcsolo& kodja(int c) {
    if (c >= 256) return kapcsolo_tabla[c - 256];
    const kapcsolo* k = kapcsolo_tabla;
    while (k->betu != c) ++k;
    return *k;
}

// Sets p.ismeretlen to the first word of the command line that is no option of the tool's, with
// why in p.ismeretlen_ok where that helps; returns whether there is one. A long option is
// taken only by its whole name, so that no word changes meaning when an option is added; a
// letter unknown first in its word names the whole word (a file name that begins with "-"),
// one after known letters only itself.
bool ismeretlent_keres(int argc, char* argv[], const std::vector<option>& hosszuak, parancs& p) {
    for (int i = 1; i < argc; ++i) {
        std::string szo = argv[i];
        if (szo == "--") return false;
        if (szo.size() < 2 || szo[0] != '-') continue;
        if (szo[1] != '-') {
            for (std::size_t j = 1; j < szo.size(); ++j)
                if (!betu_van(szo[j])) {
                    p.ismeretlen = j == 1 ? szo : std::string("-") + szo[j];
                    return true;
                }
            continue;
        }
        std::size_t egyenlo = szo.find('=');
        std::string nev = szo.substr(2, egyenlo == std::string::npos ? std::string::npos : egyenlo - 2);
        const option* talalt = nullptr;
        std::vector<std::string> kezdodik;
        for (const option* o = hosszuak.data(); o->name; ++o) {
            if (nev == o->name) talalt = o;
            else if (!nev.empty() && std::string(o->name).compare(0, nev.size(), nev) == 0) kezdodik.push_back(std::string("'--") + o->name + "'");
        }
        if (talalt) {
            if (egyenlo != std::string::npos && talalt->has_arg == no_argument) {
                p.ismeretlen = szo;
                return true;
            }
            if (egyenlo == std::string::npos && talalt->has_arg == required_argument) ++i;
            continue;
        }
        p.ismeretlen = szo;
        if (kezdodik.size() == 1) {
            p.ismeretlen_ok = "options are never shortened: " + kezdodik[0];
        } else if (kezdodik.size() > 1) {
            std::string felsorolt;
            for (std::size_t j = 0; j < kezdodik.size(); ++j)
                felsorolt += (j == 0 ? "" : j + 1 == kezdodik.size() ? " and " : ", ") + kezdodik[j];
            p.ismeretlen_ok = "ambiguous, as " + felsorolt + " begin with it; options are never shortened";
        }
        return true;
    }
    return false;
}

// Keeps mi as what is wrong with the command line, unless something before it was.
void hibas(parancs& p, const std::string& mi) {
    if (p.hiba.empty()) p.hiba = mi;
}

// Holds the options against each other and the names, once all are read; says what is wrong in p.hiba.
void egyeztet(parancs& p) {
    const kapcsolok& k = p.k;
    if (!p.hiba.empty()) return;
    if (!k.bizonyitandok.empty() && (k.koteg || k.feladat_van || k.pontoz || k.bontas != bontas_mod::nincs)) {
        p.hiba = std::string("options '--prove' and '") + (k.koteg ? "--batch" : k.feladat_van ? "--exercise" : k.pontoz ? "--grade" : "--decompose") +
                 "' cannot be used together";
        return;
    }
    if (k.pontoz) {
        if (k.feladat_van || k.bontas != bontas_mod::nincs || k.magyaraz || k.veszteseg || k.formak)
            p.hiba = "option '--grade' takes only '--batch', '--json', '--notation', '--points', '--grades' and '--reports'";
        else if (p.fajlok.size() > 1)
            p.hiba = "option '--grade' takes at most one file, the exercise";
        else if (k.pontfajl != pontfajl_mod::nincs && !k.van_jelentesek)
            p.hiba = "option '--grades' needs '--reports', the folder the grader's files go to";
        return;
    }
    if (k.van_pontok || k.pontfajl != pontfajl_mod::nincs) {
        p.hiba = "options '--points' and '--grades' need '--grade'";
    } else if (k.koteg && k.feladat_van) {
        p.hiba = "options '--batch' and '--exercise' cannot be used together";
    } else if (k.bontas != bontas_mod::nincs && (k.koteg || k.feladat_van)) {
        p.hiba = std::string("options '--decompose' and '") + (k.koteg ? "--batch" : "--exercise") + "' cannot be used together";
    } else if (k.koteg && k.magyaraz) {
        p.hiba = "options '--batch' and '--explain' cannot be used together";
    } else if (k.van_jelentesek && !k.koteg) {
        p.hiba = "option '--reports' needs '--batch'";
    } else if (k.feladat_opcio && !k.feladat_van) {
        p.hiba = "options '--seed', '--attributes', '--subschemas', '--dependencies', '--want', '--count' and '--questions' need '--exercise'";
    } else if (k.koteg && p.fajlok.empty()) {
        p.hiba = "option '--batch' needs at least one file or folder";
    } else if (k.feladat_van && p.fajlok.size() != 1) {
        p.hiba = "option '--exercise' needs exactly one file to write the exercise to";
    } else if (k.feladat_van && (k.json || k.tankonyv || k.magyaraz || k.veszteseg || k.formak)) {
        p.hiba = "option '--exercise' takes only '--seed', '--attributes', '--subschemas', '--dependencies', '--want', '--count' and '--questions'";
    } else if (k.feladat_van && k.feladat.van_darab && k.feladat.kerdesek == kerdes_mod::nincs) {
        p.hiba = "option '--count' needs '--questions': an exercise file holds one exercise";
    }
}

}  // namespace

inditas nevek(int argc, char* argv[], std::istream& folyam, std::ostream& konzol, parancs& p) {
    const std::vector<option> opciok = hosszuak();
    if (ismeretlent_keres(argc, argv, opciok, p)) return inditas::ismeretlen;
    // A colon first: a missing value is told apart from an unknown option; getopt itself says nothing.
    opterr = 0;
    optind = 0;
    int c;
    std::string betuk = ":";
    for (const kapcsolo* o = kapcsolo_tabla; o->nev; ++o)
        if (o->betu && (o->hol & kapcsolo_parancssor)) betuk += o->betu;
    while ((c = getopt_long(argc, argv, betuk.c_str(), opciok.data(), nullptr)) != -1) {
        if (c == ':') {
            hibas(p, "option '" + std::string(argv[optind - 1]) + "' needs a value");
        } else if (c == '?') {
            // ismeretlent_keres has named every word that getopt refuses.
            if (p.ismeretlen.empty()) p.ismeretlen = optopt ? std::string("-") + (char)optopt : std::string("?");
        } else {
            std::string hiba;
            if (!kapcsolo_beallit(kodja(c), p.k, optarg, hiba)) hibas(p, hiba);
        }
    }
    std::vector<std::string> fajlok(argv + optind, argv + argc);
    if (!p.ismeretlen.empty()) return inditas::ismeretlen;
    if (p.k.sugo) return inditas::sugo;
    if (p.k.verzio) return inditas::verzio;
    if (p.k.koteg || p.k.feladat_van || p.k.pontoz) p.fajlok = fajlok;
    egyeztet(p);
    if (!p.hiba.empty()) return inditas::hibas;
    if (p.k.pontoz) return inditas::pontozas;
    if (p.k.koteg) return inditas::koteg;
    if (p.k.feladat_van) return inditas::feladat;
    if (fajlok.size() == 1) {
        p.egyetlen = fajlok[0];
        return inditas::rossz;
    }
    if (fajlok.size() >= 2) {
        input = fajlok[0];
        output = fajlok[1];
        return inditas::futas;
    }
    // At the end of standard input a name stays empty.
    konzol << uzenet_bemenet_kerdes << std::endl;
    folyam >> input;
    konzol << uzenet_jelentes_kerdes << std::endl;
    folyam >> output;
    return inditas::futas;
}
