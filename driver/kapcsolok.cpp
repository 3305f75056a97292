// The options of a run and the one table they are read by.

#include "driver/kapcsolok.h"

#include <cerrno>
#include <cstdlib>

#include "driver/feladat.h"
#include "driver/mutat.h"
#include "driver/uzenet.h"
#include "model/valasz.h"

namespace {

// Reads ertek, a decimal number, into x. Returns false when it is none or exceeds legfeljebb.
bool szam(const char* ertek, std::uint64_t legfeljebb, std::uint64_t& x) {
    // strtoull itself would skip leading blanks and accept a sign, turning "-1" into
    // 18446744073709551615. Requiring a digit first rules both out, and the empty value too, since
    // its terminating null is no digit.
    if (*ertek < '0' || *ertek > '9') return false;
    char* vege = nullptr;
    // strtoull sets errno on overflow but never clears it, so a value left by an earlier call
    // would make a good number look too large.
    errno = 0;
    unsigned long long v = std::strtoull(ertek, &vege, 10);
    // Three refusals: errno for a number past 64 bits, *vege for anything after the digits ("12x"
    // stops at the x), and the caller's own limit. x is written only after all three pass, so a
    // refused value leaves it as it was.
    if (errno || *vege || v > legfeljebb) return false;
    x = v;
    return true;
}

// Reads the value of option nev into x, from legalabb to legfeljebb; says what is wrong in hiba.
bool korlatos(const char* nev, const char* ertek, int legalabb, int legfeljebb, int& x, std::string& hiba) {
    std::uint64_t v = 0;
    // szam checks only the upper limit, so the lower one is tested here. With limits starting at
    // 1, "0" reads well as v = 0 and is then refused because 0 < 1. Both limits must be
    // non-negative, as a negative one would become a huge number in the cast.
    if (!szam(ertek, (std::uint64_t)legfeljebb, v) || v < (std::uint64_t)legalabb) {
        hiba = std::string("option '--") + nev + "' needs a number from " + std::to_string(legalabb) + " to " +
               std::to_string(legfeljebb) + ", not '" + mutat_nev(ertek) + "'";
        return false;
    }
    // The cast loses nothing: v is at most legfeljebb, which is itself an int.
    x = (int)v;
    return true;
}

// Reads --want's comma-separated properties into k.
bool kivanalmak(kapcsolok& k, const std::string& ertek, std::string& hiba) {
    std::size_t eleje = 0;
    while (true) {
        // For "a,b" the first pass finds the comma at 1 and takes "a", then eleje becomes 2; the
        // second finds no comma, takes "b" to the end and returns. An empty value, or a comma at
        // the end, yields an empty word, which goes through the same test as the others.
        std::size_t vege = ertek.find(',', eleje);
        std::string szo = ertek.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje);
        if (!feladat_tulajdonsag(szo)) {
            hiba = "option '--want' takes " + std::string(feladat_tulajdonsagok) + ", not '" + mutat_nev(szo) + "'";
            return false;
        }
        // Appends, so giving the option again adds to the earlier words, and a repeated word is
        // kept twice. Words ahead of a refused one are already in k when false is returned.
        k.feladat.kell.push_back(szo);
        if (vege == std::string::npos) return true;
        eleje = vege + 1;
    }
}

constexpr unsigned mindenhol = kapcsolo_parancssor | kapcsolo_lap;

}  // namespace

// The setters capture nothing, which is what lets them be stored as plain function pointers. Those
// of the options without a value return the assignment itself: it yields true, which also means
// success. A setter for an option without a value must not touch its ertek, which is nullptr. New
// rows go before the last one, as the loops over the table stop at its null name.
const kapcsolo kapcsolo_tabla[] = {
    {"explain", 0, kapcsolo_ertek::nincs, mindenhol,
     "  --explain   after the echo, explain the verdict dependency by dependency\n",
     [](kapcsolok& k, const char*, std::string&) { return k.magyaraz = true; }},
    {"lossless", 0, kapcsolo_ertek::nincs, mindenhol,
     "  --lossless  then test whether the join of the subschemas is lossless, by the\n"
     "              chase; with --explain, show its tableau, its steps, and for each\n"
     "              lost dependency two tuples that show why losing it matters\n",
     [](kapcsolok& k, const char*, std::string&) { return k.veszteseg = true; }},
    {"normal-forms", 0, kapcsolo_ertek::nincs, mindenhol,
     "  --normal-forms\n"
     "              then give each subschema's keys and normal form (BCNF, 3NF, 2NF or\n"
     "              1NF) with the dependency that keeps it from the next, the same for\n"
     "              the whole schema, and a minimal cover of the dependencies; with\n"
     "              --explain, each subschema's own dependencies and how its keys were\n"
     "              found. A question that needs more than the work of 4096 closures\n"
     "              says \"not decided\"; the keys and normal form of a\n"
     "              schema of up to 16 attributes are always decided\n",
     [](kapcsolok& k, const char*, std::string&) { return k.formak = true; }},
    {"json", 0, kapcsolo_ertek::nincs, mindenhol,
     "  --json      write the result as one JSON document in place of the echo and\n"
     "              the rest (see dpcheck.schema.json); the report is the same\n",
     [](kapcsolok& k, const char*, std::string&) { return k.json = true; }},
    {"notation", 0, kapcsolo_ertek::szo, mindenhol,
     "  --notation=NAME\n"
     "              read INPUT in notation NAME: dpcheck, the tool's own (the default),\n"
     "              or textbook, UTF-8 text with a subschema (not the whole schema) or\n"
     "              a dependency a line: R1(A, B, C), R1 = {A, B, C}, {A, B, C} or\n"
     "              A, B, C, and A, B -> C\n"
     "              with ->, => or \xE2\x86\x92, sides as A, B or {A, B} or A B, or AB when every\n"
     "              name is one capital; \"AB\" in quotes is one name. With --explain,\n"
     "              the input is first shown as it was read; the report copies it\n",
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         std::string nev = ertek;
         // The comma operator makes the result true whatever was assigned. For "dpcheck" the
         // assignment yields false, and returning that would report a valid value as an error.
         // Since both names assign, the last --notation given wins.
         if (nev == "textbook" || nev == "dpcheck") return (k.tankonyv = nev == "textbook"), true;
         hiba = "option '--notation' takes dpcheck or textbook, not '" + mutat_nev(ertek) + "'";
         return false;
     }},
    {"decompose", 0, kapcsolo_ertek::szo, mindenhol,
     "  --decompose=3nf, --decompose=bcnf\n"
     "              make a decomposition of the schema, every attribute of INPUT's\n"
     "              subschemas, in place of the check: into 3NF by synthesis from a\n"
     "              minimal cover, or into BCNF by lossless splits. It is written to\n"
     "              the second file, REPORT's place, as an input with INPUT's\n"
     "              dependency lines; the console shows where each subschema comes\n"
     "              from (with --explain, every step), then that file's check, as\n"
     "              --lossless --normal-forms checks it, its subschemas alone\n",
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         std::string nev = ertek;
         // The assignment yields a bontas_mod, which does not convert to bool, so the success
         // value follows it after a comma.
         if (nev == "3nf" || nev == "bcnf") return (k.bontas = nev == "3nf" ? bontas_mod::nf3 : bontas_mod::bcnf), true;
         hiba = "option '--decompose' takes 3nf or bcnf, not '" + mutat_nev(ertek) + "'";
         return false;
     }},
    {"prove", 0, kapcsolo_ertek::szavak, mindenhol,
     "  --prove=DEP\n"
     "              then, for the dependency DEP (\"A, B -> C\", as the textbook notation\n"
     "              writes it; the option may be given again), whether the dependencies\n"
     "              read imply it: a derivation by Armstrong's axioms and the rules\n"
     "              derived from them, each line with its rule and the lines it uses\n"
     "              (with --explain, also by the three axioms alone), or the closure\n"
     "              that lacks it and two tuples that agree on that closure alone\n",
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         valasz_fugg f;
         std::string miert;
         // Parsed here only to refuse a malformed dependency while the options are being read. The
         // parsed form f is dropped and the text is what k keeps, one entry for each time the
         // option is given, in that order.
         if (!valasz_fuggoseg(ertek, f, miert)) {
             hiba = "option '--prove' needs a dependency such as 'A, B -> C', not '" + mutat_nev(ertek) + "': " + miert;
             return false;
         }
         k.bizonyitandok.push_back(ertek);
         return true;
     }},
    {"help", 'h', kapcsolo_ertek::nincs, kapcsolo_parancssor,
     "  -h, --help  print this help and exit\n",
     [](kapcsolok& k, const char*, std::string&) { return k.sugo = true; }},
    {"version", 0, kapcsolo_ertek::nincs, kapcsolo_parancssor,
     "  --version   print the version and exit\n",
     [](kapcsolok& k, const char*, std::string&) { return k.verzio = true; }},
    // The page's row of one input is the batch's row.
    {"batch", 0, kapcsolo_ertek::nincs, mindenhol, nullptr,
     [](kapcsolok& k, const char*, std::string&) { return k.koteg = true; }},
    {"reports", 0, kapcsolo_ertek::mappa, kapcsolo_parancssor, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         k.van_jelentesek = true;
         k.jelentesek = ertek;
         // Success is judged by hiba being empty, so the caller must pass it in empty: a message
         // left from before would make a good value fail. The other setters that end with
         // hiba.empty() rely on the same.
         if (k.jelentesek.empty()) hiba = "option '--reports' needs a folder";
         return hiba.empty();
     }},
    {"grade", 0, kapcsolo_ertek::mappa, mindenhol, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         k.pontoz = true;
         k.valaszok = ertek;
         if (k.valaszok.empty()) hiba = "option '--grade' needs an answer file or folder";
         return hiba.empty();
     }},
    {"points", 0, kapcsolo_ertek::mappa, mindenhol, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         k.van_pontok = true;
         k.pontok = ertek;
         if (k.pontok.empty()) hiba = "option '--points' needs a file";
         return hiba.empty();
     }},
    {"grades", 0, kapcsolo_ertek::szo, mindenhol, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         std::string nev = ertek;
         // An unknown name leaves pontfajl as it was, and only hiba tells of the failure.
         if (nev == "gradescope") k.pontfajl = pontfajl_mod::gradescope;
         else if (nev == "prairielearn") k.pontfajl = pontfajl_mod::prairielearn;
         else if (nev == "csv") k.pontfajl = pontfajl_mod::csv;
         else hiba = "option '--grades' takes gradescope, prairielearn or csv, not '" + mutat_nev(ertek) + "'";
         return hiba.empty();
     }},
    {"exercise", 0, kapcsolo_ertek::nincs, kapcsolo_parancssor, nullptr,
     [](kapcsolok& k, const char*, std::string&) { return k.feladat_van = true; }},
    {"seed", 0, kapcsolo_ertek::szam, kapcsolo_parancssor | kapcsolo_feladathoz, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         k.feladat.van_mag = true;
         // Calls szam directly because korlatos stores an int, while a seed may use all 64 bits.
         // With UINT64_MAX as the limit the comparison in szam can't refuse anything;
         // 18446744073709551616, one too many, is caught by errno.
         if (szam(ertek, UINT64_MAX, k.feladat.mag)) return true;
         hiba = "option '--seed' needs a number from 0 to " + std::to_string(UINT64_MAX) + ", not '" + mutat_nev(ertek) + "'";
         return false;
     }},
    {"attributes", 0, kapcsolo_ertek::szam, kapcsolo_parancssor | kapcsolo_feladathoz, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         return korlatos("attributes", ertek, 1, feladat_legtobb_attributum, k.feladat.attributumok, hiba);
     }},
    {"subschemas", 0, kapcsolo_ertek::szam, kapcsolo_parancssor | kapcsolo_feladathoz, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         return korlatos("subschemas", ertek, 1, feladat_legtobb_sema, k.feladat.semak, hiba);
     }},
    {"dependencies", 0, kapcsolo_ertek::szam, kapcsolo_parancssor | kapcsolo_feladathoz, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         // The lower limit is 0 here, unlike the other counts: an exercise may be asked for with
         // no dependencies.
         return korlatos("dependencies", ertek, 0, feladat_legtobb_fuggoseg, k.feladat.fuggosegek, hiba);
     }},
    {"want", 0, kapcsolo_ertek::szavak, kapcsolo_parancssor | kapcsolo_feladathoz, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) { return kivanalmak(k, ertek, hiba); }},
    {"count", 0, kapcsolo_ertek::szam, kapcsolo_parancssor | kapcsolo_feladathoz, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         // Records that the option was given, which the number in darab alone does not tell. It is
         // set before the value is checked, so it stays true even when the value is refused.
         k.feladat.van_darab = true;
         return korlatos("count", ertek, 1, feladat_legtobb_darab, k.feladat.darab, hiba);
     }},
    {"questions", 0, kapcsolo_ertek::szo, kapcsolo_parancssor | kapcsolo_feladathoz, nullptr,
     [](kapcsolok& k, const char* ertek, std::string& hiba) {
         std::string nev = ertek;
         if (nev == "moodle-xml") k.feladat.kerdesek = kerdes_mod::moodle;
         else if (nev == "gift") k.feladat.kerdesek = kerdes_mod::gift;
         else hiba = "option '--questions' takes moodle-xml or gift, not '" + mutat_nev(ertek) + "'";
         return hiba.empty();
     }},
    // The page's own: what the page draws, in place of --json's document.
    {"page", 0, kapcsolo_ertek::nincs, kapcsolo_lap, nullptr,
     [](kapcsolok& k, const char*, std::string&) { return k.lapnak = true; }},
    {nullptr, 0, kapcsolo_ertek::nincs, 0, nullptr, nullptr},
};

const kapcsolo* kapcsolo_keres(const std::string& nev) {
    // Compares whole names, case included, so neither an abbreviation nor a one-letter form such
    // as "h" is found here.
    for (const kapcsolo* o = kapcsolo_tabla; o->nev; ++o)
        if (nev == o->nev) return o;
    return nullptr;
}

bool kapcsolo_beallit(const kapcsolo& o, kapcsolok& k, const char* ertek, std::string& hiba) {
    // For "seed" hol is 1 | 4 = 5, and 5 & 4 is not zero, so the note is made; for "grade" it is 1
    // | 2 = 3, and 3 & 4 is 0. The note comes before the setter runs and so remains if the value
    // is refused.
    if (o.hol & kapcsolo_feladathoz) k.feladat_opcio = true;
    return o.beallit(k, ertek, hiba);
}

bool kapcsolo_szovegbol(const std::string& szoveg, unsigned hol, kapcsolok& k, std::string& hiba) {
    std::size_t eleje = 0;
    while (eleje < szoveg.size()) {
        std::size_t vege = szoveg.find('\n', eleje);
        // A last line without a line feed ends at the end of the text. eleje then becomes size +
        // 1, which ends the loop.
        if (vege == std::string::npos) vege = szoveg.size();
        std::string szovegsor = szoveg.substr(eleje, vege - eleje);
        eleje = vege + 1;
        if (szovegsor.empty()) continue;
        // The first '=' divides name from value, so the value may hold more of them: "prove=A =>
        // B" gives the name "prove" and the value "A => B".
        std::size_t egyenlo = szovegsor.find('=');
        std::string nev = szovegsor.substr(0, egyenlo);
        const kapcsolo* o = kapcsolo_keres(nev);
        // The last test refuses a value where none is taken ("json=1") and a missing one where it
        // is needed ("seed"). "seed=" passes, with an empty value that the setter then refuses. An
        // option not allowed at hol gets the same message as one that does not exist: "help" has
        // hol 1, and 1 & kapcsolo_lap is 0.
        if (!o || !(o->hol & hol) || (o->ertek == kapcsolo_ertek::nincs) != (egyenlo == std::string::npos)) {
            hiba = "unknown option '--" + mutat_nev(szovegsor) + "'";
            return false;
        }
        std::string ertek = egyenlo == std::string::npos ? "" : szovegsor.substr(egyenlo + 1);
        // The pointer is valid only until ertek goes out of scope at the end of this pass, so a
        // setter must copy what it keeps. On failure the options of the earlier lines stay set in
        // k.
        if (!kapcsolo_beallit(*o, k, egyenlo == std::string::npos ? nullptr : ertek.c_str(), hiba)) return false;
    }
    return true;
}

std::string kapcsolo_sugo() {
    std::string sugo = uzenet_sugo_eleje;
    for (const kapcsolo* o = kapcsolo_tabla; o->nev; ++o)
        if (o->sugo) sugo += o->sugo;
    return sugo + uzenet_sugo_vege;
}
