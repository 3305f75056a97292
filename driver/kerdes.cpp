// Question banks: each exercise's multiple-choice questions, written for Moodle or as GIFT.

#include "driver/kerdes.h"

#include <sstream>

#include "driver/biral.h"
#include "driver/formak.h"
#include "driver/szoveg.h"
#include "model/tabla.h"

namespace {

// A multiple-choice question: its name, what it asks, its answers and which one is right.
struct kerdes {
    std::string nev, szoveg;
    std::vector<std::string> valaszok;
    std::size_t jo = 0;
    std::string visszajelzes;  // the key
};

// Returns s with the characters that HTML gives a meaning written as entities.
std::string html(const std::string& s) {
    std::string ki;
    for (char c : s) {
        if (c == '&') ki += "&amp;";
        else if (c == '<') ki += "&lt;";
        else if (c == '>') ki += "&gt;";
        else if (c == '"') ki += "&quot;";
        else ki += c;
    }
    return ki;
}

// Returns s as the text of a CDATA section: its "]]>" split across two sections.
std::string cdata(const std::string& s) {
    std::string ki = "<![CDATA[";
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 3, "]]>") == 0) {
            ki += "]]]]><![CDATA[>";
            i += 2;
        } else {
            ki += s[i];
        }
    }
    return ki + "]]>";
}

// Returns s with GIFT's special characters escaped, and its line ends as HTML's.
std::string gift(const std::string& s) {
    std::string ki;
    for (char c : s) {
        if (c == '\n') ki += "<br>";
        else if (std::string("~=#{}:\\").find(c) != std::string::npos) ki += std::string("\\") + c;
        else ki += c;
    }
    return ki;
}

// Appends the questions of exercise e, the bank's sorszam-th, to ki.
void kerdesei(const feladat& e, int sorszam, std::vector<kerdes>& ki) {
    biral_alap b;
    hibajel hiba;
    // An exercise drawn is in the tool's notation and within its sizes: it always reads.
    biral_alapoz(e.szoveg, b, hiba);
    std::ostringstream megoldas;
    feladat_megoldas(megoldas, e);
    std::string nev = "Exercise " + std::to_string(sorszam) + " (seed " + std::to_string(e.mag) + ", draw " + std::to_string(e.proba) + ")";
    std::string eleje = "<p>A schema decomposed into subschemas, one a line, and its functional dependencies after the empty line:</p><pre>" +
                        html(e.szoveg) + "</pre><p>";
    std::string visszajelzes = "<pre>" + html(megoldas.str()) + "</pre>";
    bool orzo = true;
    for (char c : b.elveszett) orzo = orzo && !c;
    ki.push_back({nev + ": preserving", eleje + "Does the decomposition preserve the dependencies?</p>", {"yes", "no"}, orzo ? 0u : 1u, visszajelzes});
    if (b.veszteseg >= 0)
        ki.push_back({nev + ": lossless", eleje + "Is the join of the subschemas lossless?</p>", {"yes", "no"}, b.veszteseg ? 0u : 1u, visszajelzes});
    static const char* const formak[] = {"BCNF", "3NF", "2NF", "1NF"};
    for (std::size_t sor = 1; sor < b.semak.size(); ++sor) {
        const normalforma& nf = b.semak[sor].nf;
        if (!nf.szint) continue;
        ki.push_back({nev + ": normal form R" + std::to_string(sor),
                      eleje + "What is the highest normal form of subschema R" + std::to_string(sor) + " (" + html(szoveg_nevek(tabla.sorok[(int)sor])) +
                          ") under the dependencies that hold on it?</p>",
                      {formak, formak + 4}, (std::size_t)(4 - nf.szint), visszajelzes});
    }
}

void moodle_ir(std::ostream& ki, const kerdes& k) {
    ki << "  <question type=\"multichoice\">\n    <name><text>" << html(k.nev) << "</text></name>\n"
       << "    <questiontext format=\"html\"><text>" << cdata(k.szoveg) << "</text></questiontext>\n"
       << "    <generalfeedback format=\"html\"><text>" << cdata(k.visszajelzes) << "</text></generalfeedback>\n"
       << "    <defaultgrade>1</defaultgrade>\n    <penalty>0</penalty>\n    <hidden>0</hidden>\n    <single>true</single>\n"
       << "    <shuffleanswers>false</shuffleanswers>\n    <answernumbering>abc</answernumbering>\n";
    for (std::size_t i = 0; i < k.valaszok.size(); ++i)
        ki << "    <answer fraction=\"" << (i == k.jo ? 100 : 0) << "\" format=\"html\"><text>" << html(k.valaszok[i]) << "</text></answer>\n";
    ki << "  </question>\n";
}

void gift_ir(std::ostream& ki, const kerdes& k) {
    ki << "::" << gift(k.nev) << "::[html]" << gift(k.szoveg) << " {\n";
    for (std::size_t i = 0; i < k.valaszok.size(); ++i) ki << (i == k.jo ? "=" : "~") << gift(k.valaszok[i]) << '\n';
    ki << "####" << gift(k.visszajelzes) << "\n}\n\n";
}

}  // namespace

std::string kerdes_bank(kerdes_mod mod, const std::vector<feladat>& feladatok) {
    std::vector<kerdes> kerdesek;
    for (std::size_t i = 0; i < feladatok.size(); ++i) kerdesei(feladatok[i], (int)i + 1, kerdesek);
    std::ostringstream ki;
    if (mod == kerdes_mod::moodle) {
        ki << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
        for (const kerdes& k : kerdesek) moodle_ir(ki, k);
        ki << "</quiz>\n";
    } else {
        ki << "// dpcheck's exercises: " << feladatok.size() << ", each a question of its own for each claim\n\n";
        for (const kerdes& k : kerdesek) gift_ir(ki, k);
    }
    return ki.str();
}
