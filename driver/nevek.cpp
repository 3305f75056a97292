// The file names and options of a run.

#include "driver/nevek.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/feladat.h"
#include "driver/mutat.h"
#include "driver/uzenet.h"
#include "model/allapot.h"
#include "model/olvaso.h"

namespace {

// The options' codes beyond the one-letter -h.
enum : int { o_explain = 256, o_lossless, o_normal_forms, o_json, o_version, o_notation, o_batch, o_reports, o_exercise,
             o_seed, o_attributes, o_subschemas, o_dependencies, o_want };

const option hosszuak[] = {
    {"explain", no_argument, nullptr, o_explain},
    {"lossless", no_argument, nullptr, o_lossless},
    {"normal-forms", no_argument, nullptr, o_normal_forms},
    {"json", no_argument, nullptr, o_json},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, o_version},
    {"notation", required_argument, nullptr, o_notation},
    {"batch", no_argument, nullptr, o_batch},
    {"reports", required_argument, nullptr, o_reports},
    {"exercise", no_argument, nullptr, o_exercise},
    {"seed", required_argument, nullptr, o_seed},
    {"attributes", required_argument, nullptr, o_attributes},
    {"subschemas", required_argument, nullptr, o_subschemas},
    {"dependencies", required_argument, nullptr, o_dependencies},
    {"want", required_argument, nullptr, o_want},
    {nullptr, 0, nullptr, 0},
};

// Sets k.ismeretlen to the first word of the command line that is no option of the tool's, with
// why in k.ismeretlen_ok where that helps; returns whether there is one. A long option is
// taken only by its whole name, so that no word changes meaning when an option is added; a
// letter unknown first in its word names the whole word (a file name that begins with "-"),
// one after known letters only itself.
bool ismeretlent_keres(int argc, char* argv[], kapcsolok& k) {
    for (int i = 1; i < argc; ++i) {
        std::string szo = argv[i];
        if (szo == "--") return false;
        if (szo.size() < 2 || szo[0] != '-') continue;
        if (szo[1] != '-') {
            for (std::size_t j = 1; j < szo.size(); ++j)
                if (szo[j] != 'h') {
                    k.ismeretlen = j == 1 ? szo : std::string("-") + szo[j];
                    return true;
                }
            continue;
        }
        std::size_t egyenlo = szo.find('=');
        std::string nev = szo.substr(2, egyenlo == std::string::npos ? std::string::npos : egyenlo - 2);
        const option* talalt = nullptr;
        std::vector<std::string> kezdodik;
        for (const option* o = hosszuak; o->name; ++o) {
            if (nev == o->name) talalt = o;
            else if (!nev.empty() && std::string(o->name).compare(0, nev.size(), nev) == 0) kezdodik.push_back(std::string("'--") + o->name + "'");
        }
        if (talalt) {
            if (egyenlo != std::string::npos && talalt->has_arg == no_argument) {
                k.ismeretlen = szo;
                return true;
            }
            if (egyenlo == std::string::npos && talalt->has_arg == required_argument) ++i;
            continue;
        }
        k.ismeretlen = szo;
        if (kezdodik.size() == 1) {
            k.ismeretlen_ok = "options are never shortened: " + kezdodik[0];
        } else if (kezdodik.size() > 1) {
            std::string nevek;
            for (std::size_t j = 0; j < kezdodik.size(); ++j)
                nevek += (j == 0 ? "" : j + 1 == kezdodik.size() ? " and " : ", ") + kezdodik[j];
            k.ismeretlen_ok = "ambiguous, as " + nevek + " begin with it; options are never shortened";
        }
        return true;
    }
    return false;
}

// Keeps mi as what is wrong with the command line, unless something before it was.
void hibas(kapcsolok& k, const std::string& mi) {
    if (k.hiba.empty()) k.hiba = mi;
}

// Reads ertek, a decimal number, into x. Returns false when it is none or exceeds legfeljebb.
bool szam(const char* ertek, std::uint64_t legfeljebb, std::uint64_t& x) {
    if (*ertek < '0' || *ertek > '9') return false;
    char* vege = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(ertek, &vege, 10);
    if (errno || *vege || v > legfeljebb) return false;
    x = v;
    return true;
}

// Reads the value of option nev into x, from legalabb to legfeljebb; says what is wrong in k.hiba.
void korlatos(kapcsolok& k, const char* nev, const char* ertek, int legalabb, int legfeljebb, int& x) {
    std::uint64_t v = 0;
    if (!szam(ertek, (std::uint64_t)legfeljebb, v) || v < (std::uint64_t)legalabb) {
        hibas(k, std::string("option '--") + nev + "' needs a number from " + std::to_string(legalabb) + " to " +
                     std::to_string(legfeljebb) + ", not '" + mutat_nev(ertek) + "'");
        return;
    }
    x = (int)v;
}

// Reads --want's comma-separated properties into k.
void kivanalmak(kapcsolok& k, const std::string& ertek) {
    std::size_t eleje = 0;
    while (true) {
        std::size_t vege = ertek.find(',', eleje);
        std::string szo = ertek.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje);
        if (!feladat_tulajdonsag(szo)) {
            hibas(k, "option '--want' takes " + std::string(feladat_tulajdonsagok) + ", not '" + mutat_nev(szo) + "'");
            return;
        }
        k.feladat.kell.push_back(szo);
        if (vege == std::string::npos) return;
        eleje = vege + 1;
    }
}

// Holds the options against each other and the names, once all are read; says what is wrong in k.hiba.
void egyeztet(kapcsolok& k, bool feladat_opcio) {
    if (!k.hiba.empty()) return;
    if (k.koteg && k.feladat_van) {
        k.hiba = "options '--batch' and '--exercise' cannot be used together";
    } else if (k.koteg && k.magyaraz) {
        k.hiba = "options '--batch' and '--explain' cannot be used together";
    } else if (k.van_jelentesek && !k.koteg) {
        k.hiba = "option '--reports' needs '--batch'";
    } else if (feladat_opcio && !k.feladat_van) {
        k.hiba = "options '--seed', '--attributes', '--subschemas', '--dependencies' and '--want' need '--exercise'";
    } else if (k.koteg && k.fajlok.empty()) {
        k.hiba = "option '--batch' needs at least one file or folder";
    } else if (k.feladat_van && k.fajlok.size() != 1) {
        k.hiba = "option '--exercise' needs exactly one file to write the exercise to";
    } else if (k.feladat_van && (k.json || k.tankonyv || k.magyaraz || k.veszteseg || k.formak)) {
        k.hiba = "option '--exercise' takes only '--seed', '--attributes', '--subschemas', '--dependencies' and '--want'";
    }
}

}  // namespace

inditas nevek(int argc, char* argv[], std::istream& folyam, std::ostream& konzol, kapcsolok& k) {
    bool sugo = false, verzio = false, feladat_opcio = false;
    if (ismeretlent_keres(argc, argv, k)) return inditas::ismeretlen;
    // A colon first: a missing value is told apart from an unknown option; getopt itself says nothing.
    opterr = 0;
    optind = 0;
    int c;
    while ((c = getopt_long(argc, argv, ":h", hosszuak, nullptr)) != -1) {
        switch (c) {
            case o_explain: k.magyaraz = true; break;
            case o_lossless: k.veszteseg = true; break;
            case o_normal_forms: k.formak = true; break;
            case o_json: k.json = true; break;
            case 'h': sugo = true; break;
            case o_version: verzio = true; break;
            case o_notation:
                if (std::string(optarg) == "textbook") k.tankonyv = true;
                else if (std::string(optarg) == "dpcheck") k.tankonyv = false;
                else hibas(k, "option '--notation' takes dpcheck or textbook, not '" + mutat_nev(optarg) + "'");
                break;
            case o_batch: k.koteg = true; break;
            case o_reports:
                k.van_jelentesek = true;
                k.jelentesek = optarg;
                if (k.jelentesek.empty()) hibas(k, "option '--reports' needs a folder");
                break;
            case o_exercise: k.feladat_van = true; break;
            case o_seed:
                feladat_opcio = true;
                k.feladat.van_mag = true;
                if (!szam(optarg, UINT64_MAX, k.feladat.mag))
                    hibas(k, "option '--seed' needs a number from 0 to " + std::to_string(UINT64_MAX) + ", not '" + mutat_nev(optarg) + "'");
                break;
            case o_attributes:
                feladat_opcio = true;
                korlatos(k, "attributes", optarg, 1, feladat_legtobb_attributum, k.feladat.attributumok);
                break;
            case o_subschemas:
                feladat_opcio = true;
                korlatos(k, "subschemas", optarg, 1, feladat_legtobb_sema, k.feladat.semak);
                break;
            case o_dependencies:
                feladat_opcio = true;
                korlatos(k, "dependencies", optarg, 0, feladat_legtobb_fuggoseg, k.feladat.fuggosegek);
                break;
            case o_want:
                feladat_opcio = true;
                kivanalmak(k, optarg);
                break;
            case ':':
                hibas(k, "option '" + std::string(argv[optind - 1]) + "' needs a value");
                break;
            default:
                // ismeretlent_keres has named every word that getopt refuses.
                if (k.ismeretlen.empty()) k.ismeretlen = optopt ? std::string("-") + (char)optopt : std::string("?");
                break;
        }
    }
    std::vector<std::string> fajlok(argv + optind, argv + argc);
    if (!k.ismeretlen.empty()) return inditas::ismeretlen;
    if (sugo) return inditas::sugo;
    if (verzio) return inditas::verzio;
    if (k.koteg || k.feladat_van) k.fajlok = fajlok;
    egyeztet(k, feladat_opcio);
    if (!k.hiba.empty()) return inditas::hibas;
    if (k.koteg) return inditas::koteg;
    if (k.feladat_van) return inditas::feladat;
    if (fajlok.size() == 1) {
        k.egyetlen = fajlok[0];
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
