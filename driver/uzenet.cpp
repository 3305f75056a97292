// The tool's messages to the person at the console.

#include "driver/uzenet.h"

#include <iostream>

#include "driver/mutat.h"
#include "platform/kodlap.h"

#define DPCHECK_HASZNALAT "usage: dpcheck [--explain] [--lossless] [--normal-forms] [--json] [--] [INPUT REPORT]"
const char* const uzenet_hasznalat = DPCHECK_HASZNALAT;
const char* const uzenet_sugo =
    DPCHECK_HASZNALAT "\n"
    "Checks whether the decomposition in INPUT preserves its functional dependencies.\n"
    "Echoes each dependency as attribute numbers and writes INPUT, an empty line and\n"
    "the verdict to REPORT. With no file names, both are asked for; names after the\n"
    "second are ignored.\n"
    "\n"
    "  --explain   after the echo, explain the verdict dependency by dependency\n"
    "  --lossless  then test whether the join of the subschemas is lossless, by the\n"
    "              chase; with --explain, show its tableau, its steps, and for each\n"
    "              lost dependency two tuples that show why losing it matters\n"
    "  --normal-forms\n"
    "              then give each subschema's keys and normal form (BCNF, 3NF, 2NF or\n"
    "              1NF) with the dependency that keeps it from the next, the same for\n"
    "              the whole schema, and a minimal cover of the dependencies; with\n"
    "              --explain, each subschema's own dependencies and how its keys were\n"
    "              found. A question that needs more than the work of 4096 closures\n"
    "              says \"not decided\"; a schema of up to 16 attributes is always\n"
    "              decided\n"
    "  --json      write the result as one JSON document in place of the echo and\n"
    "              the rest (see dpcheck.schema.json); the report is the same\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "  --          end the options: a file name that begins with \"-\" needs it, or \"./\"\n";

const char* const uzenet_bemenet_kerdes = "Input neve:";
const char* const uzenet_jelentes_kerdes = "Output neve:";
const char* const uzenet_jelentes = "cannot write report file";
const char* const uzenet_nincs_jelentes = "report file name missing after";
const char* const uzenet_ismeretlen = "unknown option";
const char* const uzenet_felulirna = "report would overwrite the input file";
const char* const uzenet_konzol = "cannot write to standard output";
const char* const uzenet_memoria_olvasas = "out of memory reading";
const char* const uzenet_memoria_jelentes = "out of memory writing report file";
const char* const uzenet_memoria_magyarazat = "out of memory explaining";
const char* const uzenet_feladat = "cannot write exercise file";
const char* const uzenet_nincs_feladat = "no exercise has what --want asks for";

std::string uzenet_szoveg(const hibajel& hiba) {
    if (hiba.szovegsor > 0)
        return mutat_nev(hiba.fajl) + ":" + std::to_string(hiba.szovegsor) + (hiba.oszlop > 0 ? ":" + std::to_string(hiba.oszlop) : "") +
               ": " + hiba.mi;
    std::string szoveg = hiba.mi;
    if (hiba.nevez) szoveg += " '" + mutat_nev(hiba.fajl) + "'";
    if (!hiba.ok.empty()) szoveg += ": " + hiba.ok;
    return szoveg;
}

void uzenet_szovegsor(const std::string& szovegsor) {
    std::string szoveg = szovegsor + "\n";
    if (!kodlap_hibara(szoveg)) std::cerr << szoveg << std::flush;
}

void uzenet_jelez(const hibajel& hiba) { uzenet_szovegsor("dpcheck: " + uzenet_szoveg(hiba)); }
