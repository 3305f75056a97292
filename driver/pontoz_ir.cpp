// A grading written for the machines that read it: a JSON document, the class's table, and the
// files of Gradescope, PrairieLearn and a learning system's CSV import.

#include <cstdio>

#include "driver/dokiro.h"
#include "driver/mutat.h"
#include "driver/pontoz.h"

namespace {

// A claim's verdict and reason, as its feedback says it: "wrong: {B} is no key ...".
std::string visszajelzes(const pontozott& q) { return std::string(pontoz_itelet(q.itelet.itelet)) + (q.itelet.ok.empty() ? "" : ": " + q.itelet.ok); }

// Writes each scored claim of p as a grader's test: its name, and its points, what it was worth
// and its feedback under the grader's names for them.
void tesztek_ir(dokiro& ki, const pontozas& p, const char* pont, const char* legtobb, const char* uzenet) {
    bool elso = true;
    for (const pontozott& q : p.allitasok) {
        if (!q.szamit) continue;
        ki << (elso ? "" : ",") << "{\"name\":" << dokiro_szoveg(q.azonosito) << ",\"" << pont << "\":" << valasz_pontszoveg(q.pontszam) << ",\""
           << legtobb << "\":" << valasz_pontszoveg(q.ertek) << ",\"" << uzenet << "\":" << dokiro_szoveg(visszajelzes(q)) << "}";
        elso = false;
    }
}

// Returns the share of the points scored, from 0 to 1, as a JSON number.
std::string arany(const pontozas& p) {
    if (p.legtobb <= 0) return "0";
    char szam[32];
    std::snprintf(szam, sizeof szam, "%.4g", (double)p.pontszam / (double)p.legtobb);
    return szam;
}

// A CSV field (RFC 4180): in quotes when it holds a comma, a quote or a line end, its quotes
// doubled. A field that a spreadsheet would take for a formula begins with an apostrophe.
std::string mezo(const std::string& s) {
    std::string ki = mutat_nev(s);
    if (!ki.empty() && (ki[0] == '=' || ki[0] == '+' || ki[0] == '-' || ki[0] == '@')) ki = "'" + ki;
    if (ki.find_first_of(",\"\r\n") == std::string::npos) return ki;
    std::string idezett = "\"";
    for (char c : ki) idezett += c == '"' ? std::string("\"\"") : std::string(1, c);
    return idezett + "\"";
}

// A cell of the table: nothing in it moves the text, no tab or line end splits the row.
std::string cella(const std::string& s) { return mutat_nev(s, '\\'); }

}  // namespace

std::string pontoz_json(const pontozas& p) {
    dokiro ki;
    ki << "{\"format\":\"dpcheck grade\",\"version\":1,\"answers\":" << dokiro_szoveg(p.nev) << ",\"student\":" << dokiro_szoveg(p.diak)
       << ",\"exercise\":" << dokiro_szoveg(p.feladat) << ",\"gradable\":" << (p.olvashato ? "true" : "false");
    if (!p.olvashato) {
        ki << ",\"error\":" << dokiro_szoveg(p.hiba) << "}\n";
        return ki.puffer;
    }
    ki << ",\"claims\":[";
    for (std::size_t i = 0; i < p.allitasok.size(); ++i) {
        const pontozott& q = p.allitasok[i];
        ki << (i ? "," : "") << "{\"line\":" << (long long)q.sorszam << ",\"claim\":" << dokiro_szoveg(q.azonosito) << ",\"verdict\":\""
           << pontoz_itelet(q.itelet.itelet) << "\",\"reason\":" << dokiro_szoveg(q.itelet.ok) << ",\"scored\":" << (q.szamit ? "true" : "false")
           << ",\"points\":" << valasz_pontszoveg(q.pontszam) << ",\"maximum\":" << valasz_pontszoveg(q.szamit ? q.ertek : 0) << "}";
    }
    ki << "],\"score\":" << valasz_pontszoveg(p.pontszam) << ",\"maximum\":" << valasz_pontszoveg(p.legtobb) << "}\n";
    return ki.puffer;
}

std::string pontoz_gradescope(const pontozas& p) {
    dokiro ki;
    ki << "{\"score\":" << valasz_pontszoveg(p.pontszam) << ",\"output\":" << dokiro_szoveg(pontoz_szoveg(p)) << ",\"tests\":[";
    tesztek_ir(ki, p, "score", "max_score", "output");
    ki << "]}\n";
    return ki.puffer;
}

std::string pontoz_prairielearn(const pontozas& p) {
    dokiro ki;
    if (!p.olvashato) {
        ki << "{\"gradable\":false,\"score\":0,\"message\":" << dokiro_szoveg("not graded: " + p.hiba) << "}\n";
        return ki.puffer;
    }
    ki << "{\"gradable\":true,\"score\":" << arany(p) << ",\"message\":"
       << dokiro_szoveg("score: " + valasz_pontszoveg(p.pontszam) + " of " + valasz_pontszoveg(p.legtobb)) << ",\"output\":"
       << dokiro_szoveg(pontoz_szoveg(p)) << ",\"tests\":[";
    tesztek_ir(ki, p, "points", "max_points", "message");
    ki << "]}\n";
    return ki.puffer;
}

std::string pontoz_csv_fejlec() { return "student,score,maximum,feedback\n"; }

std::string pontoz_csv(const pontozas& p) {
    std::string visszajelzesek;
    if (!p.olvashato) visszajelzesek = "not graded: " + p.hiba;
    for (const pontozott& q : p.allitasok)
        if (q.szamit && q.itelet.itelet != biralat_fajta::jo) visszajelzesek += (visszajelzesek.empty() ? "" : " | ") + q.azonosito + ": " + visszajelzes(q);
    return mezo(p.diak) + "," + valasz_pontszoveg(p.pontszam) + "," + valasz_pontszoveg(p.legtobb) + "," + mezo(visszajelzesek) + "\n";
}

std::string pontoz_fejlec(const std::vector<std::string>& oszlopok) {
    std::string ki = "student\tscore\tmaximum";
    for (const std::string& o : oszlopok) ki += '\t' + cella(o);
    return ki + "\terror\n";
}

std::string pontoz_sor(const pontozas& p, const std::vector<std::string>& oszlopok) {
    std::string ki = cella(p.diak) + '\t' + (p.olvashato ? valasz_pontszoveg(p.pontszam) + '\t' + valasz_pontszoveg(p.legtobb) : std::string("\t"));
    for (const std::string& o : oszlopok) {
        std::string pont = "-";
        for (const pontozott& q : p.allitasok)
            if (q.szamit && q.azonosito == o) pont = valasz_pontszoveg(q.pontszam);
        ki += '\t' + pont;
    }
    return ki + '\t' + (p.olvashato ? std::string() : cella("not graded: " + p.hiba)) + "\n";
}
