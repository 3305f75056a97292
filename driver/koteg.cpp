// Many inputs in one run.

#include "driver/koteg.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "driver/dokumentum.h"
#include "driver/futtat.h"
#include "driver/jelentes.h"
#include "driver/kotegsor.h"
#include "driver/mutat.h"
#include "driver/uzenet.h"
#include "model/allapot.h"
#include "model/olvaso.h"
#include "platform/csere.h"
#include "platform/fajl.h"
#include "platform/mappa.h"
#include "platform/munkas.h"

std::string koteg_alapnev(const std::string& nev) {
#ifdef _WIN32
    std::size_t p = nev.find_last_of("/\\:");
#else
    std::size_t p = nev.rfind('/');
#endif
    return p == std::string::npos ? nev : nev.substr(p + 1);
}

std::vector<koteg_tetel> koteg_bemenetek(const std::vector<std::string>& nevek) {
    std::vector<koteg_tetel> ki;
    for (const std::string& nev : nevek) {
        if (!mappa_e(nev)) {
            ki.push_back({nev, 0});
            continue;
        }
        std::vector<std::string> fajlok;
        if (int hibakod = mappa_fajljai(nev, fajlok)) {
            ki.push_back({nev, hibakod});
            continue;
        }
        std::string eleje = nev.back() == '/' ? nev : nev + "/";
#ifdef _WIN32
        if (nev.back() == '\\' || nev.back() == ':') eleje = nev;
#endif
        for (const std::string& f : fajlok) ki.push_back({eleje + f, 0});
    }
    return ki;
}

namespace {

// Returns the report of input nev in folder mappa: the folder, then the input's own name.
std::string jelentesnev(const std::string& mappa, const std::string& nev) {
    return (mappa.back() == '/' ? mappa : mappa + "/") + koteg_alapnev(nev);
}

// Checks the names of the inputs' reports in folder mappa. Returns 0, or having said why the exit
// status: 2 when a name would not be a file of mappa or two would be one, 1 when mappa is no folder
// or a report would be an input.
int jelentesnevek(const std::vector<koteg_tetel>& tetelek, const std::string& mappa) {
    if (int hibakod = mappa_hiba(mappa)) {
        uzenet_jelez({"cannot write reports to folder", mappa, 0, hibakod == ENOTDIR ? "not a folder" : fajl_ok(hibakod)});
        return 1;
    }
    std::map<std::string, const std::string*> kie;
    for (const koteg_tetel& t : tetelek) {
        if (t.hibakod) continue;
        std::string alap = koteg_alapnev(t.nev);
        if (alap.empty() || alap == "." || alap == "..") {
            uzenet_jelez({"cannot name a report after input", t.nev, 0, "it names no file"});
            uzenet_szovegsor(uzenet_hasznalat);
            return 2;
        }
        auto [hol, uj] = kie.emplace(alap, &t.nev);
        if (!uj) {
            uzenet_jelez({"reports would collide", "", 0,
                          "'" + mutat_nev(*hol->second) + "' and '" + mutat_nev(t.nev) + "' both give '" +
                              mutat_nev(jelentesnev(mappa, t.nev)) + "'",
                          false});
            uzenet_szovegsor(uzenet_hasznalat);
            return 2;
        }
    }
    // A report is an input when it is the same file: the inputs are told by their identities.
    std::map<fajl_azonosito, const std::string*> bemenet;
    fajl_azonosito a;
    for (const koteg_tetel& t : tetelek)
        if (!t.hibakod && fajl_azonositja(t.nev, a)) bemenet.emplace(a, &t.nev);
    for (const koteg_tetel& t : tetelek) {
        std::string j = jelentesnev(mappa, t.nev);
        auto hol = t.hibakod || !fajl_azonositja(j, a) ? bemenet.end() : bemenet.find(a);
        if (hol != bemenet.end()) {
            uzenet_jelez({uzenet_felulirna, "", 0, "'" + mutat_nev(j) + "' is '" + mutat_nev(*hol->second) + "'", false});
            return 1;
        }
    }
    return 0;
}

// The progress line on standard error: files done, of how many, the one being checked.
struct halado {
    bool lathato = false;
    std::size_t hossz = 0;
    std::chrono::steady_clock::time_point utolso{};

    void ir(std::size_t kesz, std::size_t mind, const std::string& nev) {
        if (!lathato) return;
        auto pillanat = std::chrono::steady_clock::now();
        if (kesz && pillanat - utolso < std::chrono::milliseconds(100)) return;
        utolso = pillanat;
        std::string szovegsor = "dpcheck: " + std::to_string(kesz) + " of " + std::to_string(mind) + " done: " + mutat_nev(nev);
        if (szovegsor.size() > 78) szovegsor = szovegsor.substr(0, 75) + "...";
        std::string ki = "\r" + szovegsor + std::string(hossz > szovegsor.size() ? hossz - szovegsor.size() : 0, ' ');
        hossz = szovegsor.size();
        std::fputs(ki.c_str(), stderr);
        std::fflush(stderr);
    }
    void torol() {
        if (!lathato || !hossz) return;
        std::fputs(("\r" + std::string(hossz, ' ') + "\r").c_str(), stderr);
        std::fflush(stderr);
        hossz = 0;
    }
};

// Checks one input t as k asks and writes its row to ki, its messages to jelez, the progress line
// h cleared first. Returns whether it was checked.
bool egy(const koteg_tetel& t, const kapcsolok& k, std::ostream& ki, const futtat_uzenet& jelez, halado& h) {
    std::string jelentes = k.van_jelentesek ? jelentesnev(k.jelentesek, t.nev) : "";
    // A row for the input that could not be checked, which holds the message.
    auto hibasor = [&](const hibajel& hiba) {
        std::string uzenet = uzenet_szoveg(hiba);
        ki << (k.json ? dokumentum_hiba(t.nev, uzenet) : kotegsor_hiba(t.nev, uzenet, k.veszteseg, k.formak));
        return false;
    };
    auto hibas = [&](const hibajel& hiba) {
        jelez(hiba);
        return hibasor(hiba);
    };
    if (t.hibakod) return hibas({hibajel_bemenet, t.nev, 0, fajl_ok(t.hibakod)});
    csere c;
    hibajel hiba;
    if (!jelentes.empty() && !jelentes_elokeszit(c, jelentes, hiba)) return hibas(hiba);
    std::string bemenet;
    try {
        olvaso o;
        std::FILE* folyam = olvaso_nyit(t.nev, hiba);
        if (!folyam || !olvaso_tolt(o, folyam, t.nev, hiba)) {
            csere_elvet(c);
            return hibas(hiba);
        }
        bemenet = std::move(o.adat);
    } catch (const std::bad_alloc&) {
        csere_elvet(c);
        return hibas({uzenet_memoria_olvasas, t.nev, 0, ""});
    }
    bool irva = false;
    h.torol();
    auto mind_atveve = [](std::string&, hibajel&) { return true; };
    futas_eredmeny e = futtat(t.nev, jelentes, std::move(bemenet), k, ki, jelentes.empty() ? futtat_jelentes(mind_atveve) : jelentes_atado(c, irva), jelez);
    if (!irva) csere_elvet(c);
    return e.allapot == 0 || hibasor(e.hiba);
}

// The copy's share of the inputs, every second one from the second: each one's row and messages
// sent to the first process, which writes them in order. Ends the copy.
[[noreturn]] void masolat(const std::vector<koteg_tetel>& tetelek, const kapcsolok& k, munkas& m) {
    halado csendes;
    std::ostringstream ki;
    std::string hibak;
    auto jelez = [&](const hibajel& hiba) { hibak += uzenet_sora(hiba); };
    for (std::size_t i = 1; i < tetelek.size(); i += 2) {
        bool jo = egy(tetelek[i], k, ki, jelez, csendes);
        if (!munkas_kuld(m, ki.str(), hibak, jo)) break;
        ki.str(std::string());
        hibak.clear();
    }
    munkas_vege(m);
    std::abort();
}

}  // namespace

int koteg_fut(const kapcsolok& k, const std::vector<std::string>& fajlok) {
    std::vector<koteg_tetel> tetelek = koteg_bemenetek(fajlok);
    if (k.van_jelentesek)
        if (int allapot = jelentesnevek(tetelek, k.jelentesek)) return allapot;
    if (!k.json) std::cout << kotegsor_fejlec(k.veszteseg, k.formak);
    std::cout.flush();
    // Where a second process can take every second input, both cores work.
    munkas m;
    bool ketten = tetelek.size() >= 2 && munkas_indit(m);
    if (ketten && m.gyerek) masolat(tetelek, k, m);
    halado h;
    h.lathato = mappa_terminal();
    bool mind_jo = true;
    for (std::size_t i = 0; i < tetelek.size(); ++i) {
        h.ir(i, tetelek.size(), tetelek[i].nev);
        if (ketten && i % 2 == 1) {
            std::string ki, hibak;
            bool jo = false;
            if (munkas_fogad(m, ki, hibak, jo)) {
                h.torol();
                std::cerr << hibak << std::flush;
                std::cout << ki;
                mind_jo = jo && mind_jo;
                continue;
            }
            // A copy that ended early leaves the rest of its share to this process.
            munkas_vege(m);
            ketten = false;
        }
        mind_jo = egy(tetelek[i], k, std::cout, [&](const hibajel& hiba) {
            h.torol();
            uzenet_jelez(hiba);
        }, h) && mind_jo;
    }
    if (ketten) munkas_vege(m);
    h.torol();
    std::cout.flush();
    return mind_jo ? 0 : 1;
}
