// The tool's messages to the person at the console.

#include "driver/uzenet.h"

#include <iostream>

#include "driver/mutat.h"
#include "platform/kodlap.h"

// Holds the tool's fixed wording and turns a hibajel into one line for the console. uzenet_jelez
// puts "dpcheck: " before the text uzenet_szoveg builds and passes it to uzenet_szovegsor, which
// ends the line and writes it. uzenet_sora builds the same line but returns it to its caller. The
// error phrases carry no file name or closing punctuation, because uzenet_szoveg adds those.
#define DPCHECK_HASZNALAT \
    "usage: dpcheck [OPTIONS] [--] [INPUT REPORT]; dpcheck --batch [OPTIONS] FILE...; dpcheck --exercise [OPTIONS] OUT"
// A macro rather than a constant, so that the compiler can join it to the help text below. It has
// no line feed: uzenet_szovegsor adds one.
const char* const uzenet_hasznalat = DPCHECK_HASZNALAT;
const char* const uzenet_sugo_eleje =
    DPCHECK_HASZNALAT "\n"
    "Checks whether the decomposition in INPUT preserves its functional dependencies.\n"
    "Echoes each dependency as attribute numbers and writes INPUT, an empty line and\n"
    "the verdict to REPORT. With no file names, both are asked for; names after the\n"
    "second are ignored.\n"
    "\n";
// The ranges and defaults here are plain text, tied to no constant, so a changed limit must be
// changed here too.
const char* const uzenet_sugo_vege =
    "  --          end the options: a file name that begins with \"-\" needs it, or \"./\"\n"
    "Long options are taken only by their whole names, never shortened.\n"
    "\n"
    "dpcheck --batch [--lossless] [--normal-forms] [--json] [--notation=NAME]\n"
    "        [--reports DIR] FILE...\n"
    "  checks each FILE (a folder: each plain file in it, in name order) and prints\n"
    "  a table, a tab-separated row per file after a header line: file, attributes,\n"
    "  subschemas, dependencies, preserving, lost (the lost dependencies' numbers),\n"
    "  lossless and normal_forms when asked, and error; with --json, one document a\n"
    "  line. No report is written unless --reports DIR is given: then each FILE's\n"
    "  report is DIR/ and FILE's own name. A file that cannot be checked gets its\n"
    "  row with the message, and the exit status is 1\n"
    "\n"
    "dpcheck --exercise [--seed N] [--attributes K] [--subschemas M]\n"
    "        [--dependencies D] [--want PROPERTY,...] [--questions=FORMAT\n"
    "        [--count C]] OUT\n"
    "  writes a random exercise in the tool's notation to OUT and its answer key to\n"
    "  standard output, as an answer that --grade scores full marks; the same seed\n"
    "  and options give the same exercise everywhere. K from 1 to 100 attributes (6\n"
    "  by default), named A to Z, then A1, B1 and on; M from 1 to 30 subschemas\n"
    "  (3); D from 0 to 200 dependencies (5). --want draws again, up to 1000 times,\n"
    "  until the exercise is each of: preserving, lost, lossless, lossy, bcnf, 3nf,\n"
    "  2nf, 1nf (the lowest normal form of its subschemas). --questions=moodle-xml\n"
    "  or gift writes to OUT, in place of the exercise, a question bank of C\n"
    "  exercises (1 to 1000, 1 by default) drawn from seeds N, N + 1, ...: whether\n"
    "  each preserves, whether its join is lossless, each subschema's normal form,\n"
    "  with its key as the feedback; standard output gets each key's first line\n"
    "\n"
    "dpcheck --grade ANSWERS [--batch] [--json] [--notation=NAME] [--points FILE]\n"
    "        [--reports DIR [--grades=FORMAT]] [INPUT]\n"
    "  grades the answer file ANSWERS, a claim a line (\"keys R1: {A, B}\", \"cover:\n"
    "  A -> B; B -> C\"; the manual gives them all), against the exercise INPUT or,\n"
    "  without it, the one that its line \"exercise: seed N, ...\" names: each claim\n"
    "  right or wrong by its meaning, with the reason, then the score, a point a\n"
    "  claim unless its \"points: P\" lines say otherwise, or --points FILE, lines\n"
    "  \"keys R1: 2\", whose claims alone then count. With --batch, ANSWERS is a\n"
    "  folder of answer files, one a student, and the output a table (with --json,\n"
    "  JSON Lines). --reports DIR writes each student's grading to DIR/STUDENT.txt;\n"
    "  --grades=gradescope or prairielearn also DIR/results.json (with --batch,\n"
    "  DIR/STUDENT.json), --grades=csv DIR/grades.csv\n";

const char* const uzenet_bemenet_kerdes = "Input neve:";
const char* const uzenet_jelentes_kerdes = "Output neve:";
const char* const uzenet_jelentes = "cannot write report file";
// Left open for the quoted name that uzenet_szoveg appends when nevez is set: "report file name
// missing after 'in.txt'".
const char* const uzenet_nincs_jelentes = "report file name missing after";
const char* const uzenet_ismeretlen = "unknown option";
// egyeztet clears nevez for this one and puts both names in ok, giving "report would overwrite the
// input file: 'out/a.txt' is 'b.txt'".
const char* const uzenet_felulirna = "report would overwrite the input file";
const char* const uzenet_konzol = "cannot write to standard output";
const char* const uzenet_memoria_olvasas = "out of memory reading";
const char* const uzenet_memoria_jelentes = "out of memory writing report file";
const char* const uzenet_memoria_magyarazat = "out of memory explaining";
const char* const uzenet_feladat = "cannot write exercise file";
const char* const uzenet_nincs_feladat = "no exercise has what --want asks for";

std::string uzenet_szoveg(const hibajel& hiba) {
    // A line number above 0 selects the compiler-like form: fajl "in.txt", sorszam 3 and oszlop 5
    // give "in.txt:3:5: " and then mi, and oszlop 0 drops ":5". This form leaves out ok, so the
    // whole reason has to be in mi, where pontoz_futtat puts it for a points file.
    if (hiba.sorszam > 0)
        return mutat_nev(hiba.fajl) + ":" + std::to_string(hiba.sorszam) + (hiba.oszlop > 0 ? ":" + std::to_string(hiba.oszlop) : "") +
               ": " + hiba.mi;
    std::string szoveg = hiba.mi;
    // Only fajl goes through mutat_nev here; mi and ok are appended as given, so egyeztet converts
    // the names in its ok itself.
    if (hiba.nevez) szoveg += " '" + mutat_nev(hiba.fajl) + "'";
    if (!hiba.ok.empty()) szoveg += ": " + hiba.ok;
    return szoveg;
}

void uzenet_szovegsor(const std::string& szovegsor) {
    std::string szoveg = szovegsor + "\n";
    // std::cerr gets the line only when kodlap_hibara returns false, so one message is not written
    // by both.
    if (!kodlap_hibara(szoveg)) std::cerr << szoveg << std::flush;
}

std::string uzenet_sora(const hibajel& hiba) { return "dpcheck: " + uzenet_szoveg(hiba) + "\n"; }

// Adds no line feed, unlike uzenet_sora, since uzenet_szovegsor does. pontoz_fut hands this
// function to pontoz_futtat as its jelez.
void uzenet_jelez(const hibajel& hiba) { uzenet_szovegsor("dpcheck: " + uzenet_szoveg(hiba)); }
