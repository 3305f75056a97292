// Properties of a whole run, checked against the plain forms of the engine.

#include "fuzz/ellenoriz.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "driver/biral.h"
#include "driver/bizonyitek.h"
#include "driver/bontas.h"
#include "driver/feladat.h"
#include "driver/futtat.h"
#include "driver/kapcsolok.h"
#include "driver/pontoz.h"
#include "engine/bejaras.h"
#include "engine/bizonyitas.h"
#include "engine/uldoz.h"
#include "engine/fo_e.h"
#include "engine/lezar.h"
#include "engine/lista.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"
#include "model/tankonyv.h"
#include "model/valasz.h"
#include "tests/egyszeru.h"

namespace {

struct futas {
    bool ok;
    bool orzo;
    std::string echo, jelentes, magyarazat;
    hibajel hiba;
};

// One run in memory as k asks, through the entry that every caller uses; the run's messages are
// kept in the result, not printed.
futas fut(const std::string& bemenet, const kapcsolok& k) {
    futas r{};
    std::ostringstream konzol;
    futas_eredmeny e = futtat("fuzz.txt", "report.txt", bemenet, k, konzol, [&](std::string& s, hibajel&) {
        r.jelentes = s;
        return true;
    }, [](const hibajel&) {});
    r.ok = e.allapot == 0;
    r.hiba = e.hiba;
    // The report's last line is the verdict.
    auto vegzodik = [&](const std::string& v) { return r.jelentes.size() >= v.size() && r.jelentes.compare(r.jelentes.size() - v.size(), v.size(), v) == 0; };
    r.orzo = r.ok && !vegzodik(verdikt_szovegsor(false)) && vegzodik(verdikt_szovegsor(true));
    // The echo is a line for each dependency read; the rest is what came after it.
    std::string ki = konzol.str();
    std::size_t hol = 0;
    for (int i = 0; i < fuggszam && hol != std::string::npos; ++i) hol = ki.find('\n', hol) + 1;
    if (k.json || k.koteg) hol = 0;
    r.echo = ki.substr(0, hol);
    r.magyarazat = ki.substr(hol);
    return r;
}

// A run asked for by name: nevek are the names of options, each as the page gives it.
kapcsolok kerve(std::initializer_list<const char*> nevek) {
    kapcsolok k;
    std::string szoveg, hiba;
    for (const char* nev : nevek) szoveg += std::string(nev) + "\n";
    if (!kapcsolo_szovegbol(szoveg, kapcsolo_lap, k, hiba)) std::abort();
    return k;
}

futas fut(const std::string& bemenet, bool magyaraz) { return fut(bemenet, magyaraz ? kerve({"explain"}) : kapcsolok()); }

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

// Checks the runs with --lossless and --json --lossless against the first run r: the same echo,
// report and failure; a lossless-join verdict that the chase of the whole tableau gives, on small
// inputs; and a document that a parser reads, with the first run's verdict and dependencies.
std::string dokumentum_jo(const std::string& bemenet, const futas& r) {
    futas v = fut(bemenet, kerve({"lossless"}));
    if (v.ok != r.ok || v.echo != r.echo || v.jelentes != r.jelentes) return "a run with --lossless differs";
    double munka = 0, korlat = 0;
    bool teljes = false;
    if (r.ok) {
        uldozes u;
        uldoz_indit(u, false);
        bool van = uldoz_fut(u, false);
        munka = (double)u.munka;
        korlat = uldoz_korlat(u);
        std::string vart = xmax <= 1 ? "lossless join: no subschemas\n" : van ? "lossless join: yes\n" : "lossless join: no\n";
        if (v.magyarazat.size() < vart.size() || v.magyarazat.compare(v.magyarazat.size() - vart.size(), vart.size(), vart) != 0)
            return "--lossless does not end with its verdict";
        if (xmax <= 12 && ymax <= 12 && fuggszam <= 40) {
            egyszeru_tablo(teljes);
            if (teljes != van) return "lossless join differs from the chase of the whole tableau";
        }
    }
    if (munka > 8 * korlat) return "the chase worked past its bound";
    futas j = fut(bemenet, kerve({"lossless", "json"}));
    if (j.ok != r.ok || !j.echo.empty() || j.jelentes != r.jelentes) return "a run with --json differs";
    if (!r.ok) return j.magyarazat.empty() ? "" : "a failed run wrote a document";
    nlohmann::json d;
    try {
        d = nlohmann::json::parse(j.magyarazat);
    } catch (const nlohmann::json::exception& e) {
        return std::string("the document does not parse: ") + e.what();
    }
    if (d["format"] != "dpcheck" || d["version"] != 1) return "the document's form is not named";
    if (d["preserving"] != r.orzo) return "the document's verdict differs from the report's";
    if ((int)d["dependencies"].size() != fuggszam || (int)d["attributes"].size() != ymax - 1 || (int)d["subschemas"].size() != xmax - 1)
        return "the document's lists differ from the input";
    bool mind = true;
    for (const auto& dep : d["dependencies"]) mind = mind && dep["preserved"] == true;
    if (mind != r.orzo) return "the document's dependencies disagree with its verdict";
    return "";
}

// Checks the runs with --normal-forms and --json --normal-forms against the first run r: the same
// echo, report and failure; a console section that ends with the cover, and a document that a
// parser reads, with a normal form or the budget's word for every subschema.
std::string formak_jo(const std::string& bemenet, const futas& r) {
    futas v = fut(bemenet, kerve({"normal-forms"}));
    if (v.ok != r.ok || v.echo != r.echo || v.jelentes != r.jelentes) return "a run with --normal-forms differs";
    if (!r.ok) return v.magyarazat.empty() ? "" : "a failed run wrote the normal forms";
    if (v.magyarazat.compare(0, 14, "\nnormal forms:") != 0 || v.magyarazat.find("\na minimal cover of the dependencies") == std::string::npos)
        return "--normal-forms is not in its form";
    futas j = fut(bemenet, kerve({"json", "normal-forms"}));
    if (j.ok != r.ok || j.jelentes != r.jelentes) return "a run with --json --normal-forms differs";
    nlohmann::json d;
    try {
        d = nlohmann::json::parse(j.magyarazat);
    } catch (const nlohmann::json::exception& e) {
        return std::string("the document with normal forms does not parse: ") + e.what();
    }
    if (d["preserving"] != r.orzo) return "the document's verdict differs from the report's";
    for (const auto& t : d["subschemas"]) {
        if (!t.contains("normal_form") || !t.contains("keys") || !t.contains("cover")) return "a subschema without its normal form";
        if (t["normal_form"].is_null() && !t.contains("not_decided")) return "a normal form neither decided nor said not to be";
    }
    if (!d.contains("cover") || !d.contains("normal_form")) return "the document lacks the whole schema's normal form";
    return "";
}


// The same bytes read in the textbook notation: refused with the line and character at fault, or
// read as a form of the tool's own that reads and checks as the run in the textbook notation does,
// with the textbook's bytes in the report. And the batch row of the plain run: its verdict.
std::string tankonyv_jo(const std::string& bemenet, const futas& r) {
    std::string sajat;
    hibajel hiba;
    bool olvasott = tankonyv_olvas(bemenet, "fuzz.txt", sajat, hiba);
    futas t = fut(bemenet, kerve({"notation=textbook"}));
    if (!olvasott) {
        if (hiba.fajl != "fuzz.txt" || hiba.sorszam < 1 || hiba.oszlop < 1 || hiba.mi.empty()) return "a textbook line refused without where";
        if (t.ok || t.hiba.mi != hiba.mi) return "a textbook run of a refused input went on";
    } else {
        futas s = fut(sajat, false);
        if (!s.ok) return "the tool's own form of a textbook input does not read: " + s.hiba.mi;
        if (!t.ok || t.echo != s.echo || t.orzo != s.orzo) return "the textbook run differs from the run of its own form";
        if (t.jelentes != vart_masolat(bemenet) + verdikt_szovegsor(t.orzo)) return "the textbook run's report is not the input's copy";
    }
    futas kotegsoros = fut(bemenet, kerve({"batch"}));
    if (kotegsoros.ok != r.ok) return "the batch row's run ended otherwise";
    if (r.ok && kotegsoros.magyarazat.find(r.orzo ? "\tyes\t" : "\tno\t") == std::string::npos) return "the batch row's verdict differs";
    return "";
}

// Whether every subschema's normal form in the lines of --normal-forms is one of formak, or not
// decided.
bool formai(const std::string& szoveg, std::initializer_list<const char*> formak) {
    std::istringstream sorok(szoveg);
    for (std::string szovegsor; std::getline(sorok, szovegsor);) {
        if (szovegsor.rfind("the whole schema", 0) == 0) return true;
        if (szovegsor.rfind("  normal form: ", 0) != 0 || szovegsor.find("not decided") != std::string::npos) continue;
        std::string forma = szovegsor.substr(15, szovegsor.find(',') == std::string::npos ? std::string::npos : szovegsor.find(',') - 15);
        if (std::none_of(formak.begin(), formak.end(), [&](const char* f) { return forma == f; })) return false;
    }
    return true;
}

// Checks the decompositions of bemenet against r, its plain run: the same echo and failure, the
// same file on a second run, and a file that reads back lossless, with every subschema in the
// form its method promises and, by synthesis, every dependency preserved whose names a subschema
// holds.
std::string bontas_jo(const std::string& bemenet, const futas& r) {
    for (const char* mod : {"decompose=3nf", "decompose=bcnf"}) {
        futas b = fut(bemenet, kerve({mod}));
        // A subschema whose every name ends in a carriage return has no line to be written as.
        if (r.ok && !b.ok && b.hiba.mi == bontas_uzenet) continue;
        if (b.ok != r.ok || b.echo != r.echo || b.hiba.mi != r.hiba.mi) return std::string("a run with --") + mod + " differs";
        if (!r.ok) continue;
        if (fut(bemenet, kerve({mod})).jelentes != b.jelentes) return std::string("--") + mod + " made another file the second time";
        futas o = fut(b.jelentes, kerve({"lossless", "normal-forms"}));
        if (!o.ok) return std::string("the file of --") + mod + " does not read back: " + o.hiba.mi;
        if (xmax > 1 && ("\n" + o.magyarazat).find("\nlossless join: yes\n") == std::string::npos) return std::string("--") + mod + " made a lossy join";
        bool bcnf = mod[10] == 'b';
        if (!(bcnf ? formai(o.magyarazat, {"BCNF"}) : formai(o.magyarazat, {"BCNF", "3NF"}))) return std::string("--") + mod + " made a subschema below its form";
        if (!bcnf && !o.orzo && !fuggoseg_van_kivul()) return "the 3NF synthesis lost a dependency";
    }
    return "";
}

// Checks r, a plain run of bemenet: its error or its report, its echo, and the side lists read.
// Returns the first fault, or "".
std::string futas_jo(const std::string& bemenet, const futas& r) {
    if (!r.ok) {
        if (r.hiba.mi != "dependency has no \"->\"" || r.hiba.fajl != "fuzz.txt" || r.hiba.sorszam < 1)
            return "unexpected error: " + r.hiba.mi;
        // The line named has no "-" before its last byte.
        long hanyadik = r.hiba.sorszam;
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
    return "";
}

// Checks the operations on the lists read against their plain forms, on the same markers call
// after call. Returns the first fault, or "".
std::string listak_jok() {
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
    return "";
}

// The bytes as an answer file to a fixed exercise: every claim judged once, the score within its
// maximum, the document valid JSON. And the input as an exercise: no claim of its key, as an
// answer, is wrong, wherever every name can be written in an answer.
std::string valasz_jo(const std::string& bemenet, const futas& r) {
    static const std::string rogzitett = [] {
        feladat e;
        std::string miert;
        feladat_sorbol("seed 2026, draw 6: 7 attributes, 3 subschemas, 6 dependencies", e, miert);
        return e.szoveg;
    }();
    biral_alap b;
    hibajel hiba;
    if (!biral_alapoz(rogzitett, b, hiba)) return "the fixed exercise does not load";
    valasz v;
    valasz_olvas(bemenet, v);
    pontozas p;
    pontoz(v, b, nullptr, p);
    if (p.allitasok.size() != v.allitasok.size()) return "a grading with other claims than the answer's";
    if (p.pontszam > p.legtobb) return "a score above its maximum";
    std::string dok = pontoz_json(p);
    if (!nlohmann::json::accept(dok)) return "a grading's document that is not JSON";
    if (!r.ok) return "";
    biral_alap sajat;
    if (!biral_alapoz(bemenet, sajat, hiba)) return "an input that a run reads is no exercise";
    for (std::size_t c = 1; c < sajat.nevek.size(); ++c) {
        const std::string& nev = sajat.nevek[c];
        std::size_t hol = 0;
        // What an answer cannot write: no name, a quote in a name, bytes that are not UTF-8.
        if (nev.empty() || nev.find('"') != std::string::npos || !tankonyv_utf8(nev, hol)) return "";
    }
    // Each dependency read follows from them all: its derivation checks, as written and by the axioms alone.
    std::vector<bizonyitas_fugg> adottak;
    std::vector<int> szamuk;
    biral_vettek(adottak, szamuk);
    for (std::size_t d = 0; d < adottak.size() && d < 8; ++d) {
        bizonyitas p2;
        bizonyit(ymax - 1, adottak, adottak[d].bal, adottak[d].jobb, p2);
        if (!p2.kovetkezik) return "a dependency read does not follow from them";
        std::size_t hol = 0;
        if (bizonyitas_ellenoriz(adottak, p2.sorok, adottak[d], hol) != bizonyitas_hiba::nincs) return "a derivation that does not check";
        if (p2.sorok.size() > bizonyitas_legfeljebb(p2.tuzelt)) return "a derivation past its bound";
        bizonyitas_kifejt(p2);
        if (bizonyitas_ellenoriz(adottak, p2.sorok, adottak[d], hol) != bizonyitas_hiba::nincs) return "a derivation by the axioms that does not check";
    }
    valasz kv;
    valasz_olvas(biral_megoldas(sajat), kv);
    pontoz(kv, sajat, nullptr, p);
    // A claim of the key that the grader cannot decide (a decomposition that no input can hold) is
    // not graded; none is wrong.
    for (const pontozott& q : p.allitasok)
        if (q.itelet.itelet == biralat_fajta::rossz) return "a claim of the input's key is wrong: " + q.azonosito + ": " + q.itelet.ok;
    return "";
}

// Whether the last test worked within its bound (see engine/bejaras.h), with the tests' factor.
bool korlaton_belul() {
    fo_e_munka m = fo_e_mennyi();
    return (double)m.lepesek <= 8 * m.korlat;
}

// Checks the same bytes with every kept Z that took ends whole kept by naming them and the walk's
// parts built at once, as large and long tests have them, against the first run r: the same echo
// and report, a sound explanation, and the same document.
std::string nevvel_jo(const std::string& bemenet, const futas& r) {
    futas j = fut(bemenet, kerve({"json"}));
    std::size_t volt = bejaras_egeszben;
    bejaras_egeszben = 0;
    bejaras_reszek_elore = true;
    futas v = fut(bemenet, false);
    bool belul = !v.ok || korlaton_belul();
    futas m = fut(bemenet, true);
    belul = belul && (!m.ok || korlaton_belul());
    futas nj = fut(bemenet, kerve({"json"}));
    bejaras_egeszben = volt;
    bejaras_reszek_elore = false;
    if (!belul) return "the test with Zs kept by name worked past its bound";
    if (v.ok != r.ok || v.echo != r.echo || v.jelentes != r.jelentes || m.jelentes != r.jelentes)
        return "a run with Zs kept by name differs";
    if (nj.magyarazat != j.magyarazat) return "the document with Zs kept by name differs";
    return r.ok ? magyarazat_jo(m.magyarazat, r.orzo) : "";
}

}  // namespace

std::string ellenoriz(const std::string& bemenet) {
    futas r = fut(bemenet, false);
    if (r.ok && !korlaton_belul()) return "the test worked past its bound";
    std::string hiba = futas_jo(bemenet, r);
    if (hiba.empty()) hiba = listak_jok();
    if (!hiba.empty()) return hiba;
    // A second run of the same bytes, explained: its echo and report are those of the first.
    futas masodik = fut(bemenet, true);
    if (masodik.ok && !korlaton_belul()) return "the explained test worked past its bound";
    if (masodik.ok != r.ok || masodik.echo != r.echo || masodik.hiba.mi != r.hiba.mi || masodik.hiba.sorszam != r.hiba.sorszam ||
        masodik.jelentes != r.jelentes)
        return "an explained run of the same bytes differs";
    if (r.ok) hiba = magyarazat_jo(masodik.magyarazat, r.orzo);
    if (hiba.empty()) hiba = dokumentum_jo(bemenet, r);
    if (hiba.empty()) hiba = formak_jo(bemenet, r);
    if (hiba.empty()) hiba = bontas_jo(bemenet, r);
    if (hiba.empty()) hiba = valasz_jo(bemenet, r);
    if (hiba.empty()) hiba = nevvel_jo(bemenet, r);
    return hiba.empty() ? tankonyv_jo(bemenet, r) : hiba;
}
