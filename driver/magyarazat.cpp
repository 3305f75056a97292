// The explanation of the verdict, dependency by dependency, in English with the input's names.

#include "driver/magyarazat.h"

#include <algorithm>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "driver/mutat.h"
#include "driver/pelda.h"
#include "driver/sorolo.h"
#include "driver/szoveg.h"
#include "engine/fo_e.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"

std::string magyarazat_halmaz(const lista& l, const std::vector<std::string>& negy) {
    std::string ki = "{";
    bool elso = true;
    auto vesszo = [&] {
        if (!elso) ki += ", ";
        elso = false;
    };
    for (int x : l) {
        if (x >= 1) {
            vesszo();
            szoveg_nev_hozza(ki, x);
            continue;
        }
        for (const std::string& n : negy) {
            vesszo();
            ki += mutat_szo(n);
        }
    }
    ki += '}';
    return ki;
}

namespace {

// Writes eleje and szavak as lines of at most about 100 bytes, the later ones indented.
void tordel(std::ostream& konzol, const std::string& eleje, const std::vector<std::string>& szavak) {
    std::string szovegsor = eleje;
    std::size_t soron = 0;  // words on this line so far
    for (std::size_t i = 0; i < szavak.size(); ++i) {
        std::string szo = szavak[i] + (i + 1 < szavak.size() ? "," : "");
        if (soron > 0 && szovegsor.size() + 1 + szo.size() > 100) {
            konzol << szovegsor << '\n';
            szovegsor = " ";
            soron = 0;
        }
        szovegsor += " " + szo;
        ++soron;
    }
    konzol << szovegsor << '\n';
}

// Writes the attributes by number. Returns whether a name of them is shown in quotes.
bool szamok_ir(std::ostream& konzol) {
    bool idezett = false;
    std::vector<std::string> szamok;
    for (int c = 1; c < ymax; ++c) {
        std::string nev = tabla_cella(0, c);
        idezett = idezett || !mutat_csupasz(nev);
        szamok.push_back(std::to_string(c) + " = " + mutat_szo(nev));
    }
    tordel(konzol, "attributes by number:", szamok.empty() ? std::vector<std::string>{"none"} : szamok);
    return idezett;
}

// Writes the names in no subschema, with the dependencies that use them, in order of first use.
// Returns whether a name of them is shown in quotes.
bool kivulallok_ir(std::ostream& konzol) {
    std::vector<kivulallo> kivul = sorolo_kivulallok(f.adat);
    if (kivul.empty()) return false;
    bool idezett = false;
    std::vector<std::string> szavak;
    for (const kivulallo& k : kivul) {
        const std::string& nev = k.nev;
        idezett = idezett || !mutat_csupasz(nev);
        const std::vector<int>& hol = k.fuggok;
        std::string szo = mutat_szo(nev) + (hol.size() == 1 ? " (dependency" : " (dependencies");
        for (std::size_t i = 0; i < hol.size(); ++i) szo += (i ? ", " : " ") + std::to_string(hol[i]);
        szavak.push_back(szo + ")");
    }
    tordel(konzol, "in no subschema, echoed as -1:", szavak);
    return idezett;
}

// Writes step l of a walk.
void lepes_ir(std::ostream& konzol, const lepes& l) {
    if (l.sor == 0 && l.ujra) {
        konzol << "  " << mutat_szo(tabla_cella(0, l.resz[0])) << " is in Z, so Z holds all that the walk of dependency " << l.honnan + 1
               << " from it ended with\n";
        return;
    }
    if (l.sor == 0) {
        konzol << "  " << mutat_szo(tabla_cella(0, l.resz[0])) << " is in Z, so Z holds what the walk of dependency " << l.honnan + 1
               << " from it reached: " << magyarazat_halmaz(l.uj, {}) << '\n';
        return;
    }
    std::size_t meret = tabla.sorok[l.sor].size();
    konzol << "  subschema " << l.sor << " (" << meret << (meret == 1 ? " attribute" : " attributes") << "): ";
    if (!l.ujra) konzol << "the closure of Z's part " << magyarazat_halmaz(l.resz, {}) << " adds ";
    else if (!l.resz.empty()) konzol << "with " << magyarazat_halmaz(l.resz, {}) << " in its part too, the closure adds ";
    else konzol << "its closure goes on to add ";
    konzol << magyarazat_halmaz(l.uj, {}) << '\n';
}

// Returns the words that name the walks whose ends Z took whole, vegek, after what else Z ended as.
std::string vegek_szo(const std::vector<int>& vegek) {
    if (vegek.empty()) return "";
    std::string ki = vegek.size() == 1 ? ", and all that the walk of dependency " : ", and all that the walks of dependencies ";
    for (std::size_t i = 0; i < vegek.size(); ++i)
        ki += (i == 0 ? "" : i + 1 == vegek.size() ? " and " : ", ") + std::to_string(vegek[i] + 1);
    return ki + " ended with";
}

// Writes how the test went for dependency k, whose names are n, from its trace m; with peldaval,
// a lost one's example too, the closures made kept in tar for the next.
void fuggoseg_ir(std::ostream& konzol, int k, const nevsor& n, const nyom& m, bool peldaval, pelda_tar& tar) {
    std::vector<std::string> bal_kivul = sorolo_kivuliek(n.bal), jobb_kivul = sorolo_kivuliek(n.jobb);
    konzol << '\n'
           << "dependency " << k + 1 << (m.megorzott ? ": preserved: " : ": not preserved: ") << szoveg_szavak(n.bal)
           << " -> " << szoveg_szavak(n.jobb) << '\n';
    if (m.mint >= 0)
        konzol << "  Z goes on from dependency " << m.mint + 1 << ", which has the same left side"
               << (m.lepesek.empty() && m.megorzott ? ", and holds the right side already\n" : "\n");
    else if (m.alap < 0)
        konzol << "  Z starts as " << magyarazat_halmaz(m.indulo, bal_kivul) << '\n';
    else
        konzol << "  Z starts as " << magyarazat_halmaz(m.indulo, bal_kivul) << ", with "
               << (m.alap_vege ? "all that the walk of dependency " : "what the walk of dependency ") << m.alap + 1
               << (m.alap_vege ? " reaches, whose left side is part of this one\n" : " reached, whose left side is part of this one\n");
    for (const lepes& l : m.lepesek) lepes_ir(konzol, l);
    if (!m.tovabb.empty()) {
        konzol << "  the walk goes on to its end, for the dependencies whose left side holds " << szoveg_szavak(n.bal) << ":\n";
        for (const lepes& l : m.tovabb) lepes_ir(konzol, l);
    }
    // A right side in no subschema is reached only as the -1 that the left side starts Z with.
    if (m.megorzott && !jobb_kivul.empty())
        konzol << "  in no subschema, so counted as -1: " << szoveg_szavak(jobb_kivul) << " of the right side, which Z holds as "
               << szoveg_szavak(bal_kivul) << " of the left side\n";
    if (m.megorzott) return;
    std::vector<std::string> kivul = bal_kivul;
    for (const std::string& nev : jobb_kivul)
        if (std::find(kivul.begin(), kivul.end(), nev) == kivul.end()) kivul.push_back(nev);
    if (m.zartban >= 0) {
        konzol << "  Z stays within the Z that the walk of dependency " << m.zartban + 1
               << " ended with, as that holds the left side and no step adds to it\n"
               << "  never reached, as that Z lacks it: " << magyarazat_halmaz(m.hianyzo, jobb_kivul) << '\n';
        if (peldaval) pelda_ir(konzol, k, m, kivul, tar);
        return;
    }
    konzol << "  never reached: " << magyarazat_halmaz(m.hianyzo, jobb_kivul) << '\n';
    if (m.vegso_mint >= 0) konzol << "  Z ends as for dependency " << m.vegso_mint + 1 << '\n';
    else if (m.alap < 0) konzol << "  Z ends as " << magyarazat_halmaz(m.vegso, bal_kivul) << vegek_szo(m.vegek) << '\n';
    else {
        konzol << "  Z ends as " << (m.alap_vege ? "all that the walk of dependency " : "what the walk of dependency ") << m.alap + 1
               << (m.alap_vege ? " reaches" : " reached");
        if (!m.vegso.empty()) konzol << ", with " << magyarazat_halmaz(m.vegso, bal_kivul);
        konzol << vegek_szo(m.vegek) << '\n';
    }
    if (peldaval) pelda_ir(konzol, k, m, kivul, tar);
}

// A buffer in front of a stream: what is written goes on to it in pieces of the buffer's size.
struct gyujto : std::streambuf {
    std::ostream& tovabb;
    char tar[1 << 16];
    explicit gyujto(std::ostream& t) : tovabb(t) { setp(tar, tar + sizeof tar); }

protected:
    int overflow(int c) override {
        if (sync() != 0) return traits_type::eof();
        if (c != traits_type::eof()) sputc((char)c);
        return traits_type::not_eof(c);
    }
    int sync() override {
        tovabb.write(pbase(), pptr() - pbase());
        setp(tar, tar + sizeof tar);
        return tovabb ? 0 : -1;
    }
};

// Writes the summary: how many were preserved, the numbers of those lost, and the verdict.
void osszegzes_ir(std::ostream& konzol, const std::vector<int>& elvesztek) {
    konzol << '\n'
           << "summary: " << fuggszam - (int)elvesztek.size() << " of " << fuggszam << " dependencies preserved, "
           << elvesztek.size() << " not preserved";
    for (std::size_t i = 0; i < elvesztek.size(); ++i) konzol << (i ? ", " : ": ") << elvesztek[i];
    // The verdict's words as the report has them, here in UTF-8 like the rest of the console.
    konzol << '\n'
           << "verdict: " << (elvesztek.empty() ? "függőségőrző (preserving)" : "nem függőségőrző (not preserving)")
           << '\n';
}

}  // namespace

void magyarazat_ir(std::ostream& konzol, bool peldaval, std::vector<std::pair<int, std::size_t>>* fejlecek) {
    konzol << '\n';
    bool idezett = szamok_ir(konzol);
    idezett = kivulallok_ir(konzol) || idezett;
    if (idezett)
        konzol << "names in quotes are empty, or hold a blank, a comma, a quote, a backslash, or a byte that is\n"
                  "no text or shows none: \\\" is a quote, \\\\ a backslash, \\xHH the byte HH in hexadecimal\n";
    sorolo s{f.adat, 0, std::string()};
    sorolo_indit(s);
    std::vector<int> elvesztek;
    // The examples are drawn whole, from each lost dependency's Z, only for a small input.
    bool zvel = peldaval && ymax - 1 <= pelda_legfeljebb && xmax - 1 <= pelda_legfeljebb;
    pelda_tar tar;
    // Each dependency's text goes through a buffer of its own, written on at each dependency's end
    // and whenever it fills: the console's stream hands every piece, and every digit of a number,
    // to the C library one by one.
    gyujto puffer(konzol);
    std::ostream szoveg(&puffer);
    fo_e_magyaraz([&](int k, const nyom& m) {
        // The heading follows an empty line.
        std::streamoff hol = fejlecek && !m.megorzott ? std::streamoff(konzol.tellp()) : std::streamoff(-1);
        if (hol >= 0) fejlecek->push_back({k, (std::size_t)hol + 1});
        fuggoseg_ir(szoveg, k, sorolo_kovetkezo(s), m, peldaval, tar);
        szoveg.flush();
        if (!m.megorzott) elvesztek.push_back(k + 1);
    }, true, zvel);
    osszegzes_ir(konzol, elvesztek);
    konzol.flush();
}
