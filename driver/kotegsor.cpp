// One input's row in a batch run.

#include "driver/kotegsor.h"

#include <sstream>

#include "driver/formak.h"
#include "driver/konzol.h"
#include "driver/mutat.h"
#include "engine/fo_e.h"
#include "engine/sema.h"
#include "engine/uldoz.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"

namespace {

// A cell of the table: nothing in it moves the text, no tab or line end splits the row, and a
// backslash is doubled, so that a name's own "\x01" is not shown as the byte 0x01 is.
std::string cella(const std::string& s) { return mutat_nev(s, '\\'); }

}  // namespace

// Returns false before s is touched when the dependencies can't be read, so a failed input leaves
// no half-filled row.
bool kotegsor_szamol(kotegsor& s, bool veszteseg, bool formak, hibajel& hiba) {
    konzol_semmi semmi;
    std::ostream csendes(&semmi);
    if (!fuggoseg_beolvas(csendes, hiba)) return false;
    // Attributes and subschemas are numbered from 1, and ymax and xmax are one past the last: with
    // ymax at 5 the table has 4 attributes.
    s.attributumok = ymax - 1;
    s.semak = xmax - 1;
    s.fuggosegek = fuggszam;
    s.elvesztek.clear();
    // The walk counts dependencies from 0 and the row from 1, so a lost k of 2 is listed as 3.
    fo_e_magyaraz([&](int k, const nyom& m) {
        if (!m.megorzott) s.elvesztek.push_back(k + 1);
    }, false, false);
    s.orzo = s.elvesztek.empty();
    if (veszteseg) {
        if (xmax <= 1) {
            s.veszteseg = kotegsor_veszteseg::nincs_sema;
        } else {
            uldozes u;
            uldoz_indit(u, false);
            s.veszteseg = uldoz_fut(u, false) ? kotegsor_veszteseg::igen : kotegsor_veszteseg::nem;
        }
    }
    s.formak.clear();
    // One store serves every subschema's examination in the loop below.
    vetulet_tar t;
    if (formak)
        for (int i = 1; i < xmax; ++i) {
            sema vizsgalt;
            sema_vizsgal(t, i, vizsgalt);
            s.formak.push_back(vizsgalt.nf.szint);
        }
    return true;
}

std::string kotegsor_fejlec(bool veszteseg, bool formak) {
    return std::string("file\tattributes\tsubschemas\tdependencies\tpreserving\tlost") + (veszteseg ? "\tlossless" : "") +
           (formak ? "\tnormal_forms" : "") + "\terror\n";
}

// The flags must be those given to kotegsor_szamol and kotegsor_fejlec, or the cells won't line up
// with the header.
std::string kotegsor_szoveg(const kotegsor& s, const std::string& nev, bool veszteseg, bool formak) {
    std::string ki = cella(nev) + '\t' + std::to_string(s.attributumok) + '\t' + std::to_string(s.semak) + '\t' +
                     std::to_string(s.fuggosegek) + '\t' + (s.orzo ? "yes" : "no") + '\t';
    for (std::size_t i = 0; i < s.elvesztek.size(); ++i) ki += (i ? "," : "") + std::to_string(s.elvesztek[i]);
    if (veszteseg) {
        ki += '\t';
        // Any value but igen and nem falls to the last text, nincs_kerve too.
        ki += s.veszteseg == kotegsor_veszteseg::igen ? "yes" : s.veszteseg == kotegsor_veszteseg::nem ? "no" : "no subschemas";
    }
    if (formak) {
        ki += '\t';
        for (std::size_t i = 0; i < s.formak.size(); ++i) {
            normalforma nf;
            nf.szint = s.formak[i];
            ki += (i ? "," : "");
            // A szint of 0 has no name to look up; it means the form was not decided.
            ki += nf.szint ? formak_nev(nf) : "not decided";
        }
    }
    // The last tab opens the error cell, empty for an input that was checked.
    return ki + "\t\n";
}

std::string kotegsor_hiba(const std::string& nev, const std::string& uzenet, bool veszteseg, bool formak) {
    // Five tabs end the name's cell and leave attributes to lost empty, the fifth closing
    // preserving; each option asked for adds one more.
    std::string ki = cella(nev) + "\t\t\t\t\t";
    if (veszteseg) ki += '\t';
    if (formak) ki += '\t';
    return ki + '\t' + cella(uzenet) + '\n';
}
