// The run of --decompose: the decomposition made, written as an input, and that input checked.

#include "driver/bontas.h"

#include <algorithm>
#include <sstream>

#include "driver/bontas_dok.h"
#include "driver/dokumentum.h"
#include "driver/formak.h"
#include "driver/konzol.h"
#include "driver/magyarazat.h"
#include "driver/sorolo.h"
#include "driver/szoveg.h"
#include "driver/veszteseg.h"
#include "engine/fo_e.h"
#include "engine/vetulet.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"

const char* const bontas_uzenet = "cannot write decomposition file";
const char* const bontas_felulirna = "decomposition would overwrite the input file";

namespace {

// The dependency section of the input loaded, its lines' bytes as they are, up to the empty line
// that ends it.
std::string fuggosegek(const std::string& adat) {
    sorolo s{adat, 0, std::string()};
    sorolo_indit(s);
    std::size_t eleje = s.hely, hely = s.hely, vege = s.hely;
    std::string szovegsor;
    while (hely < adat.size()) {
        olvaso_szovegsor(adat, hely, szovegsor);
        if (szovegsor.empty()) break;
        vege = hely;
    }
    return adat.substr(eleje, vege - eleje);
}

// Writes the preservation test of the input loaded: whether it preserves every dependency, and
// each lost one with its Z. Returns the verdict; puts into bent the lost ones (from 0) whose names
// are all in the subschemas.
bool orzes_ir(std::ostream& konzol, std::vector<int>& bent) {
    // The plain test first: the traces are wanted only for a dependency lost.
    if (fo_e_megorzi()) {
        konzol << "preserving: yes, every dependency\n";
        return true;
    }
    std::ostringstream elvesztek;
    int db = 0;
    sorolo s{f.adat, 0, std::string()};
    sorolo_indit(s);
    fo_e_magyaraz([&](int k, const nyom& m) {
        nevsor n = sorolo_kovetkezo(s);
        if (m.megorzott) return;
        ++db;
        if (!fuggoseg_kivul(baltomb[k]) && !fuggoseg_kivul(jobbtomb[k])) bent.push_back(k);
        lista z = m.z;
        std::sort(z.begin(), z.end());
        elvesztek << "  dependency " << k + 1 << ": " << szoveg_szavak(n.bal) << " -> " << szoveg_szavak(n.jobb)
                  << ": Z ends as " << magyarazat_halmaz(z, sorolo_kivuliek(n.bal)) << ", never reaching " << magyarazat_halmaz(m.hianyzo, sorolo_kivuliek(n.jobb))
                  << '\n';
    }, false, true);
    if (db == 0) konzol << "preserving: yes, every dependency\n";
    else konzol << "preserving: no, " << db << " of " << fuggszam << " dependencies lost:\n" << elvesztek.str();
    return db == 0;
}

}  // namespace

bool bontas_bemenet(const felbontas& fb, const helyi& h, std::string& ki, hibajel& hiba, std::vector<int>* oszlop) {
    ki.clear();
    std::vector<int> fajlszam((std::size_t)h.k, 0);
    int db = 0;
    for (const felbontas_resz& r : fb.reszek) {
        std::vector<std::string> nevek;
        for (int a : r.attr) nevek.push_back(tabla_cella(0, h.oszlop[(std::size_t)a]));
        // A carriage return that ends a line belongs to its line feed: such a name goes first.
        std::vector<std::size_t> sorrend(nevek.size());
        for (std::size_t i = 0; i < sorrend.size(); ++i) sorrend[i] = i;
        auto utolso = std::stable_partition(sorrend.begin(), sorrend.end(), [&](std::size_t i) { return !nevek[i].empty() && nevek[i].back() == '\r'; });
        if (utolso == sorrend.end()) {
            hiba = {bontas_uzenet, output, 0, "every name of a subschema ends in a carriage return, which no line can end in"};
            return false;
        }
        std::string szovegsor;
        for (std::size_t i = 0; i < sorrend.size(); ++i) {
            szovegsor += (i ? "," : "") + nevek[sorrend[i]];
            // The file numbers its attributes as its lines first name them.
            int a = r.attr[sorrend[i]];
            if (!fajlszam[(std::size_t)a]) fajlszam[(std::size_t)a] = ++db;
        }
        // A line of the empty name alone would end the section: twice, it is the one name.
        ki += szovegsor.empty() ? ",\n" : szovegsor + "\n";
    }
    ki += '\n';
    ki += fuggosegek(f.adat);
    if (oszlop) *oszlop = std::move(fajlszam);
    return true;
}

bool bontas_fut(const kapcsolok& k, std::ostream& konzol, std::ostream& visszhang, const futtat_jelentes& kiir, futas_eredmeny& e,
                bool adat) {
    if (!fuggoseg_beolvas(visszhang, e.hiba)) return false;
    if (k.lapnak) {
        std::streamoff p = konzol.tellp();
        e.visszhang_vege = p < 0 ? 0 : (std::size_t)p;
    }
    // What the check needs of the decomposition is made first, and the decomposition let go.
    std::string ki, szoveg, dok;
    bool bcnf = k.bontas == bontas_mod::bcnf;
    {
        helyi h;
        vetulet_egesz(h);
        felbontas fb;
        if (bcnf) felbontas_bcnf(h, fb);
        else felbontas_3nf(h, fb);
        std::vector<int> oszlop;
        if (!bontas_bemenet(fb, h, ki, e.hiba, &oszlop)) return false;
        if (k.json || adat) dok = bontas_dok(fb, oszlop);
        if (!k.json) {
            std::ostringstream o;
            bontas_ir(o, fb, h, k.magyaraz, output);
            szoveg = o.str();
        }
    }
    e.jelentes = ki;
    if (!kiir(e.jelentes, e.hiba)) return false;
    // The file made is checked as an input of its own, under its own name.
    std::string nev = output;
    allapot_kezd(nev, "");
    konzol_semmi semmi;
    std::ostream csendes(&semmi);
    if (!allapot_tolt(std::move(ki), e.hiba) || !fuggoseg_beolvas(csendes, e.hiba)) return false;
    if (k.json) {
        e.verdikt = dokumentum_keszit(e.dokumentum, true, true);
        // The document ends "}\n": the part goes in before its last brace.
        e.dokumentum.resize(e.dokumentum.size() - 2);
        e.dokumentum += dok + "}\n";
        konzol << e.dokumentum << std::flush;
        return true;
    }
    konzol << szoveg;
    std::string().swap(szoveg);
    std::vector<int> bent;
    e.verdikt = orzes_ir(konzol, bent);
    veszteseg_ir(konzol, false);
    // A 3NF synthesis keeps every dependency whose names the schema holds.
    if (bcnf && !bent.empty())
        konzol << "a 3NF synthesis (--decompose=3nf) would keep " << (bent.size() == 1 ? "dependency " : "dependencies ")
               << szoveg_felsorol(bent, [](int d) { return std::to_string(d + 1); }) << '\n';
    // The whole schema is the input's: its keys and cover are --normal-forms' on the input.
    formak_ir(konzol, false, nullptr, 0, false);
    // The document that --json writes in place of all this; the page's says where the echo ends.
    if (adat) {
        dokumentum_keszit(e.dokumentum, true, true);
        e.dokumentum.resize(e.dokumentum.size() - 2);
        e.dokumentum += dok;
        if (k.lapnak)
            e.dokumentum += ",\"reading_end\":" + std::to_string(e.olvasas_vege) + ",\"echo_end\":" + std::to_string(e.visszhang_vege);
        e.dokumentum += "}\n";
    }
    return true;
}
