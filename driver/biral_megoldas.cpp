// An exercise's answer key, written as an answer: every claim the tool decides, each a line.

#include <sstream>

#include "driver/biral_belso.h"
#include "driver/formak.h"
#include "driver/szoveg.h"
#include "engine/felbontas.h"
#include "engine/vetulet.h"

namespace {

// Writes an answer key as lines of claims, taking most of them from what b already holds: the lost
// dependencies first, then each subschema, then the whole schema. What could not be decided
// becomes a line starting with #, a comment in the answer's form, so that it is not read as a
// claim. The two decompositions are the exception: they are computed here from the exercise
// loaded, so biral_megoldas needs the globals still to hold the exercise of b.
std::string nev(const biral_alap& b, int oszlop) { return valasz_nev(b.nevek[(std::size_t)oszlop]); }

// Returns s's own attributes x as an answer writes them, "A, B".
std::string nevei(const biral_alap& b, const helyi& g, const halmaz& x) {
    return szoveg_felsorol(x, [&](int a) { return nev(b, g.oszlop[(std::size_t)a]); });
}

// Writes the claims about schema s, the whole schema when sor is 0.
void semat_ir(std::ostream& ki, const biral_alap& b, const sema& s, int sor) {
    std::string utana = sor ? " R" + std::to_string(sor) : std::string();
    // A list of keys cut short would be a wrong claim, so keys are written only when the list is
    // complete.
    if (s.fedes && s.kulcs.teljes) {
        ki << "keys" << utana << ": ";
        for (std::size_t i = 0; i < s.kulcs.lista.size(); ++i) ki << (i ? ", " : "") << "{" << nevei(b, s.g, s.kulcs.lista[i]) << "}";
        ki << '\n';
    } else {
        ki << "# keys" << utana << ": " << formak_nem_dontott() << '\n';
    }
    if (s.nf.szint) {
        ki << "normal form" << utana << ": " << formak_nev(s.nf) << '\n';
        // Indexed by the level reached, it gives the next form up: level 2 is followed by 3NF.
        // Level 4 is BCNF and has no next one, hence the test below.
        static const char* const kovetkezo[] = {"", "2NF", "3NF", "BCNF"};
        if (s.nf.szint < 4) ki << "#   not " << kovetkezo[s.nf.szint] << ": " << formak_miert(s) << '\n';
    } else {
        ki << "# normal form" << utana << ": " << formak_nem_dontott() << '\n';
    }
    // The dependencies in s.g are written as a cover only when they were made minimal. The cover
    // is the last claim of a schema, so returning skips nothing else.
    if (!s.minimalis) {
        ki << "# cover" << utana << ": " << formak_nem_dontott() << '\n';
        return;
    }
    ki << "cover" << utana << ": ";
    // An empty cover still needs a word after the colon, as no dependencies is an answer too.
    if (s.g.jobb.empty()) ki << "none";
    for (std::size_t d = 0; d < s.g.jobb.size(); ++d) {
        halmaz x(s.g.bal[(int)d].begin(), s.g.bal[(int)d].end());
        ki << (d ? "; " : "") << nevei(b, s.g, x) << " -> " << nev(b, s.g.oszlop[(std::size_t)s.g.jobb[d]]);
    }
    ki << '\n';
}

// Writes the decomposition made by bcnf or 3NF synthesis of the exercise loaded.
void felbontast_ir(std::ostream& ki, const biral_alap& b, bool bcnf) {
    helyi h;
    // Takes the whole schema from the run's globals, not from b.
    vetulet_egesz(h);
    if (h.k == 0) {
        ki << "# decomposition " << (bcnf ? "BCNF" : "3NF") << ": none, as the schema has no attributes\n";
        return;
    }
    felbontas f;
    if (bcnf) felbontas_bcnf(h, f);
    else felbontas_3nf(h, f);
    ki << "decomposition " << (bcnf ? "BCNF" : "3NF") << ": ";
    for (std::size_t i = 0; i < f.reszek.size(); ++i) ki << (i ? ", " : "") << "R" << i + 1 << "(" << nevei(b, h, f.reszek[i].attr) << ")";
    ki << '\n';
}

}  // namespace

std::string biral_megoldas(const biral_alap& b) {
    std::ostringstream ki;
    std::string elvesztek;
    // Numbered from 1, as biral_felbontas numbers the lost ones in its reasons.
    for (std::size_t k = 0; k < b.elveszett.size(); ++k)
        if (b.elveszett[k]) elvesztek += (elvesztek.empty() ? "" : ", ") + std::to_string(k + 1);
    ki << "# verdict: " << (elvesztek.empty() ? "függőségőrző (preserving)" : "nem függőségőrző (not preserving)") << '\n';
    ki << "preserving: " << (elvesztek.empty() ? "yes" : "no") << '\n';
    ki << "lost: " << (elvesztek.empty() ? "none" : elvesztek) << '\n';
    for (std::size_t k = 0; k < b.elveszett.size(); ++k)
        if (b.elveszett[k]) ki << "#   dependency " << k + 1 << ": " << b.fuggszoveg[k] << ", Z = " << b.zje[k] << '\n';
    // -1 stands for an exercise without subschemas, where there is no join to claim anything
    // about.
    if (b.veszteseg >= 0) ki << "lossless: " << (b.veszteseg ? "yes" : "no") << '\n';
    // semak[0] is the whole schema and is written after the subschemas, so this loop starts at 1.
    for (std::size_t sor = 1; sor < b.semak.size(); ++sor) semat_ir(ki, b, b.semak[sor], (int)sor);
    semat_ir(ki, b, b.semak[0], 0);
    felbontast_ir(ki, b, false);
    felbontast_ir(ki, b, true);
    return ki.str();
}
