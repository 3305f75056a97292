// Properties of a whole run, checked against the plain forms of the engine.

#include "fuzz/ellenoriz.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "driver/magyarazat.h"
#include "driver/jelentes.h"
#include "engine/fo_e.h"
#include "engine/lezar.h"
#include "engine/lista.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"
#include "tests/egyszeru.h"

namespace {

struct futas {
    bool ok;
    bool orzo;
    std::string echo, jelentes, magyarazat;
    hibajel hiba;
};

// One run in memory, with the explanation when magyaraz is set.
futas fut(const std::string& bemenet, bool magyaraz) {
    torol();
    input = "fuzz.txt";
    olvaso_memoriabol(f, bemenet);
    futas r{};
    std::ostringstream konzol;
    r.ok = feltolt(r.hiba) && fo_e(konzol, r.orzo, r.hiba);
    r.echo = konzol.str();
    if (r.ok) r.jelentes = jelentes_szoveg(f.adat, r.orzo);
    if (r.ok && magyaraz) {
        std::ostringstream m;
        magyarazat_ir(m);
        r.magyarazat = m.str();
    }
    return r;
}

// Checks an explanation: a line for every dependency in order, and lost ones exactly when the
// verdict is "not preserving". Returns the first fault, or "".
std::string magyarazat_jo(const std::string& szoveg, bool orzo) {
    std::istringstream folyam(szoveg);
    int kov = 1, elveszett = 0;
    bool verdikt = false;
    for (std::string szovegsor; std::getline(folyam, szovegsor);) {
        std::string eleje = "dependency " + std::to_string(kov) + ": ";
        if (szovegsor.rfind(eleje, 0) == 0) {
            if (szovegsor.compare(eleje.size(), 15, "not preserved: ") == 0) ++elveszett;
            else if (szovegsor.compare(eleje.size(), 11, "preserved: ") != 0) return "explanation line out of form: " + szovegsor;
            ++kov;
        } else if (szovegsor.rfind("verdict: ", 0) == 0) {
            verdikt = true;
            if ((szovegsor.rfind("verdict: nem ", 0) == 0) == orzo) return "explanation's verdict differs from the report's";
        }
    }
    if (kov != fuggszam + 1) return "explanation does not cover every dependency";
    if ((elveszett == 0) != orzo) return "explanation's lost dependencies disagree with the verdict";
    if (!verdikt) return "explanation without a verdict";
    return "";
}

// The report by its rules, written another way: CR LF becomes LF, a last line gets its LF.
std::string vart_masolat(const std::string& bemenet) {
    std::string masolat;
    for (std::size_t i = 0; i < bemenet.size(); ++i)
        if (!(bemenet[i] == '\r' && i + 1 < bemenet.size() && bemenet[i + 1] == '\n')) masolat += bemenet[i];
    if (!masolat.empty() && masolat.back() != '\n') masolat += '\n';
    return masolat + "\n";
}

bool visszhang_szovegsor_jo(const std::string& szovegsor) {
    // (number two blanks)+ " => " (number two blanks)+
    std::size_t nyil = szovegsor.find(" => ");
    if (nyil == std::string::npos) return false;
    auto oldal = [](const std::string& s) {
        if (s.empty()) return false;
        std::istringstream folyam(s);
        std::string szam;
        std::size_t hossz = 0;
        while (folyam >> szam) hossz += szam.size() + 2;
        return hossz == s.size() && s.compare(s.size() - 2, 2, "  ") == 0;
    };
    return oldal(szovegsor.substr(0, nyil)) && oldal(szovegsor.substr(nyil + 4));
}

}  // namespace

std::string ellenoriz(const std::string& bemenet) {
    futas r = fut(bemenet, false);
    // The bound of the test's work (see engine/bejaras.h), with the tests' factor.
    auto korlaton_belul = [] {
        fo_e_munka m = fo_e_mennyi();
        return (double)m.lepesek <= 8 * m.korlat;
    };
    if (r.ok && !korlaton_belul()) return "the test worked past its bound";
    if (!r.ok) {
        if (r.hiba.mi != "dependency has no \"->\"" || r.hiba.fajl != "fuzz.txt" || r.hiba.szovegsor < 1)
            return "unexpected error: " + r.hiba.mi;
        // The line named has no "-" before its last byte.
        long hanyadik = r.hiba.szovegsor;
        olvaso o;
        olvaso_memoriabol(o, bemenet);
        std::string szovegsor;
        for (long i = 0; i < hanyadik; ++i) olvaso_kovetkezo(o, szovegsor);
        if (szovegsor.empty() || szovegsor.find('-') < szovegsor.size() - 1) return "line " + std::to_string(hanyadik) + " has an arrow";
    } else {
        std::string vart = vart_masolat(bemenet) + verdikt_szovegsor(r.orzo);
        if (r.jelentes != vart) return "report is not the copy and the verdict";
    }
    if (std::count(r.echo.begin(), r.echo.end(), '\n') != fuggszam) return "echo lines differ from dependencies read";
    std::istringstream echo(r.echo);
    for (std::string szovegsor; std::getline(echo, szovegsor);)
        if (!visszhang_szovegsor_jo(szovegsor)) return "echo line out of format: " + szovegsor;
    for (const auto* oldalak : {&baltomb, &jobbtomb}) {
        if ((int)oldalak->size() != fuggszam) return "a side list's length differs from the dependencies read";
        for (int x : oldalak->elemek)
            if (x != -1 && (x < 1 || x >= ymax)) return "keres gave " + std::to_string(x);
    }
    if (r.ok && fuggszam <= 40 && xmax <= 20 && ymax <= 60 && r.orzo != egyszeru_megorzi())
        return "verdict differs from the plain test";
    // The operations on the lists read, against their plain forms, on the same markers call after
    // call.
    int n = std::min(fuggszam, 12);
    jelolo abenne, benne;
    for (int k = 0; k < n; ++k) {
        lista a = baltomb[k], ered;
        jelolo_urit(abenne);
        for (int x : a) jelolo_jelol(abenne, x);
        for (int i = 0; i <= std::min(xmax, 6); ++i) {
            metszet(ered, a, abenne, i);
            if (ered != egyszeru_metszet(a, i)) return "metszet differs from the plain scan";
        }
        lista b = jobbtomb[k];
        lezar(ered, benne, b);
        bool kicsi = fuggszam <= 40;
        lista egesz = kicsi ? egyszeru_lezar(b) : ered;
        if (!egyszeru_reszhalmaza(b, ered)) return "closure does not hold its argument";
        if (!egyszeru_reszhalmaza(ered, egesz) || !egyszeru_reszhalmaza(egesz, ered)) return "lezar differs from the plain closure";
        if (std::set<int>(ered.begin(), ered.end()).size() != ered.size()) return "lezar repeats an entry";
    }
    // A second run of the same bytes, explained: its echo and report are those of the first.
    futas masodik = fut(bemenet, true);
    if (masodik.ok && !korlaton_belul()) return "the explained test worked past its bound";
    if (masodik.ok != r.ok || masodik.echo != r.echo || masodik.hiba.mi != r.hiba.mi || masodik.hiba.szovegsor != r.hiba.szovegsor ||
        masodik.jelentes != r.jelentes)
        return "an explained run of the same bytes differs";
    return r.ok ? magyarazat_jo(masodik.magyarazat, r.orzo) : "";
}
