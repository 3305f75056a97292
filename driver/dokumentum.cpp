// The result as one JSON document, written as it goes.

#include "driver/dokumentum.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "driver/formak.h"
#include "driver/magyarazat.h"
#include "driver/mutat.h"
#include "driver/sorolo.h"
#include "driver/veszteseg.h"
#include "engine/fo_e.h"
#include "engine/jelolo.h"
#include "engine/sema.h"
#include "engine/uldoz.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"

namespace {

// The document as it is written, the numbers without a stream's formatting, which would cost
// more than the test.
struct iro {
    std::string puffer;
};

iro& operator<<(iro& w, std::string_view s) {
    w.puffer.append(s.data(), s.size());
    return w;
}

iro& operator<<(iro& w, const char* s) { return w << std::string_view(s); }
iro& operator<<(iro& w, const std::string& s) { return w << std::string_view(s); }
iro& operator<<(iro& w, char c) { return w << std::string_view(&c, 1); }

iro& operator<<(iro& w, long long x) {
    char szam[24];
    auto [vege, hiba] = std::to_chars(szam, szam + sizeof szam, x);
    (void)hiba;
    return w << std::string_view(szam, (std::size_t)(vege - szam));
}

iro& operator<<(iro& w, int x) { return w << (long long)x; }

// A name: "name" as text, and "hex", its bytes, when they are not valid UTF-8.
std::string nev_mezoi(std::string_view nev) {
    std::string ki = "\"name\":" + dokumentum_szoveg(nev);
    if (mutat_ervenyes(nev)) return ki;
    static const char szamjegyek[] = "0123456789abcdef";
    ki += ",\"hex\":\"";
    for (unsigned char b : nev) {
        ki += szamjegyek[b >> 4];
        ki += szamjegyek[b & 15];
    }
    return ki + "\"";
}

template <class L>
void szamok_ir(iro& ki, const L& l) {
    ki << '[';
    bool elso = true;
    for (int x : l) {
        ki << (elso ? "" : ",") << x;
        elso = false;
    }
    ki << ']';
}

// The columns of local attributes of g.
template <class L>
void oszlopok_ir(iro& ki, const helyi& g, const L& x) {
    ki << '[';
    bool elso = true;
    for (int a : x) {
        ki << (elso ? "" : ",") << g.oszlop[(std::size_t)a];
        elso = false;
    }
    ki << ']';
}

// The first legfeljebb of the cover of g.
void fedes_ir(iro& ki, const helyi& g, std::size_t legfeljebb = SIZE_MAX) {
    ki << '[';
    for (std::size_t d = 0; d < g.jobb.size() && d < legfeljebb; ++d) {
        ki << (d ? "," : "") << "{\"left\":";
        oszlopok_ir(ki, g, g.bal[(int)d]);
        ki << ",\"right\":[" << g.oszlop[(std::size_t)g.jobb[d]] << "]}";
    }
    ki << ']';
}

// The keys, normal form and own dependencies of s, as fields that go on an object; for the page,
// the first of its keys, counted, and no cover.
void forma_ir(iro& ki, const sema& s, bool fedessel, const dokumentum_lap* lap) {
    ki << ",\"keys\":[";
    for (std::size_t i = 0; i < s.kulcs.lista.size() && (!lap || i < lap->kulcsok); ++i) {
        ki << (i ? "," : "");
        oszlopok_ir(ki, s.g, s.kulcs.lista[i]);
    }
    if (lap) ki << "],\"key_count\":" << (long long)s.kulcs.lista.size();
    else ki << "]";
    ki << ",\"keys_complete\":" << (s.kulcs.teljes ? "true" : "false") << ",\"normal_form\":";
    const normalforma& nf = s.nf;
    if (nf.szint == 0) ki << "null";
    else ki << '"' << formak_nev(nf) << '"';
    ki << ",\"breaks\":";
    if (nf.szint == 0 || nf.szint == 4) {
        ki << "null";
    } else {
        static const char* const okai[] = {"", "left side is not a superkey", "right side is not prime", "left side is part of a key"};
        ki << "{\"left\":";
        oszlopok_ir(ki, s.g, nf.bal);
        ki << ",\"right\":[" << s.g.oszlop[(std::size_t)nf.jobb] << "],\"reason\":\"" << okai[(int)nf.ok] << '"';
        if (nf.ok == normalforma_ok::kulcs_resze) {
            ki << ",\"key\":";
            oszlopok_ir(ki, s.g, s.kulcs.lista[(std::size_t)nf.kulcs]);
        }
        ki << '}';
    }
    if (fedessel && !lap) {
        ki << ",\"cover\":";
        if (s.minimalis) fedes_ir(ki, s.g);
        else ki << "null";
    }
    if (!s.minimalis || !s.kulcs.teljes || nf.szint == 0) ki << ",\"not_decided\":" << dokumentum_szoveg(formak_nem_dontott());
}

// The page draws names as the explanation writes them, and each dependency's names in no
// subschema with the dependency.
void lap_fejlec_ir(iro& ki, bool formak, const dokumentum_lap& lap) {
    ki << "{\"attributes\":[";
    for (int c = 1; c < ymax; ++c) ki << (c > 1 ? "," : "") << "{\"number\":" << c << ",\"name\":" << dokumentum_szoveg(mutat_szo(tabla_cella(0, c))) << "}";
    ki << "],\"attribute_count\":" << ymax - 1 << ",\"subschema_count\":" << xmax - 1 << ",\"subschemas\":[";
    for (int i = 1; i < xmax && (std::size_t)i <= lap.lista; ++i) {
        ki << (i > 1 ? "," : "") << "{\"number\":" << i << ",\"attributes\":";
        szamok_ir(ki, tabla.sorok[i]);
        if (formak && lap.semak && (std::size_t)i < lap.semak->size()) {
            forma_ir(ki, (*lap.semak)[(std::size_t)i], false, &lap);
        } else if (formak) {
            sema s;
            sema_vizsgal(i, s);
            forma_ir(ki, s, false, &lap);
        }
        ki << "}";
    }
    ki << "]";
}

void fejlec_ir(iro& ki, bool formak) {
    ki << "{\"format\":\"dpcheck\",\"version\":1,\"input\":{" << nev_mezoi(input) << "},\"attributes\":[";
    for (int c = 1; c < ymax; ++c) ki << (c > 1 ? "," : "") << "{\"number\":" << c << "," << nev_mezoi(tabla_cella(0, c)) << "}";
    ki << "],\"names_in_no_subschema\":[";
    std::vector<kivulallo> kivul = sorolo_kivulallok(f.adat);
    for (std::size_t i = 0; i < kivul.size(); ++i) {
        ki << (i ? "," : "") << "{" << nev_mezoi(kivul[i].nev) << ",\"dependencies\":";
        szamok_ir(ki, kivul[i].fuggok);
        ki << "}";
    }
    ki << "],\"subschemas\":[";
    for (int i = 1; i < xmax; ++i) {
        ki << (i > 1 ? "," : "") << "{\"number\":" << i << ",\"attributes\":";
        szamok_ir(ki, tabla.sorok[i]);
        if (formak) {
            sema s;
            sema_vizsgal(i, s);
            forma_ir(ki, s, true, nullptr);
        }
        ki << "}";
    }
    ki << "]";
}

// Writes the dependencies, testing them. Returns whether every one is preserved.
bool fuggosegek_ir(iro& ki) {
    ki << ",\"dependencies\":[";
    bool orzo = true;
    fo_e_magyaraz([&](int k, const nyom& m) {
        orzo = orzo && m.megorzott;
        ki << (k ? "," : "") << "{\"number\":" << k + 1 << ",\"left\":";
        szamok_ir(ki, baltomb[k]);
        ki << ",\"right\":";
        szamok_ir(ki, jobbtomb[k]);
        ki << ",\"preserved\":" << (m.megorzott ? "true" : "false");
        if (!m.megorzott) {
            lista z = m.z;
            std::sort(z.begin(), z.end());
            ki << ",\"z\":";
            szamok_ir(ki, z);
            ki << ",\"never_reached\":";
            szamok_ir(ki, m.hianyzo);
            // The example is told by Z alone, so that it does not grow with the attributes.
            ki << ",\"example\":{\"equal_on\":\"z\",\"t1\":\"x1\",\"t2\":\"x2\"}";
        }
        ki << "}";
    }, false, true);
    ki << "]";
    return orzo;
}

// The names of a dependency's side, as the explanation writes them.
std::string oldal_szovege(const lista& oldal) {
    std::string ki;
    for (std::size_t i = 0; i < oldal.size(); ++i) ki += (i ? ", " : "") + mutat_szo(tabla_cella(0, oldal[i]));
    return ki;
}

// The lost dependencies as the page draws them, the first lap.lista of them: their sides and
// what Z never reached as the explanation writes them, with their names in no subschema; for a
// schema small enough to draw, Z for the example and the attributes to mark in the grid. As in
// the explanation with examples, only a small schema's lost dependencies walk to their own Z.
bool lap_fuggosegek_ir(iro& ki, const dokumentum_lap& lap) {
    const bool kicsi = ymax - 1 <= (int)lap.cellak && xmax - 1 <= (int)lap.cellak;
    // A name in no subschema is -1 in the sides: its names are read again from its line.
    const bool negyes = std::find(baltomb.elemek.begin(), baltomb.elemek.end(), -1) != baltomb.elemek.end() ||
                        std::find(jobbtomb.elemek.begin(), jobbtomb.elemek.end(), -1) != jobbtomb.elemek.end();
    sorolo sorok{f.adat, 0, std::string()};
    if (negyes) sorolo_indit(sorok);
    ki << ",\"dependency_count\":" << fuggszam << ",\"dependencies\":[";
    std::size_t elveszett = 0;
    jelolo jeloltek;
    jelolo_meret(jeloltek, ymax);
    fo_e_magyaraz([&](int k, const nyom& m) {
        nevsor n;
        if (negyes) n = sorolo_kovetkezo(sorok);
        if (m.megorzott) return;
        for (const auto* oldal : {&baltomb, &jobbtomb})
            for (int x : (*oldal)[k])
                if (x >= 1) jelolo_jelol(jeloltek, x);
        if (elveszett++ >= lap.lista) return;
        std::vector<std::string> bal_kivul, jobb_kivul;
        std::string oldalak;
        if (negyes) {
            bal_kivul = sorolo_kivuliek(n.bal);
            jobb_kivul = sorolo_kivuliek(n.jobb);
            oldalak = magyarazat_nevsor(n.bal) + " -> " + magyarazat_nevsor(n.jobb);
        } else {
            oldalak = oldal_szovege(baltomb[k]) + " -> " + oldal_szovege(jobbtomb[k]);
        }
        ki << (elveszett > 1 ? "," : "") << "{\"number\":" << k + 1 << ",\"text\":" << dokumentum_szoveg(oldalak)
           << ",\"never_reached\":" << dokumentum_szoveg(magyarazat_halmaz(m.hianyzo, jobb_kivul));
        if (kicsi) {
            lista z = m.z;
            std::sort(z.begin(), z.end());
            bool kivul_z = !z.empty() && z.front() == -1;
            if (kivul_z) z.erase(z.begin());
            ki << ",\"z\":";
            szamok_ir(ki, z);
            lista zben = z;
            if (kivul_z) zben.push_back(-1);
            ki << ",\"z_text\":" << dokumentum_szoveg(magyarazat_halmaz(zben, bal_kivul)) << ",\"outside_in_z\":" << (kivul_z ? "true" : "false") << ",\"outside\":[";
            // The example's columns after the schema's: the dependency's names in no subschema.
            std::vector<std::string> kivul = bal_kivul;
            for (const std::string& nev : jobb_kivul)
                if (std::find(kivul.begin(), kivul.end(), nev) == kivul.end()) kivul.push_back(nev);
            for (std::size_t i = 0; i < kivul.size(); ++i) ki << (i ? "," : "") << dokumentum_szoveg(mutat_szo(kivul[i]));
            ki << "]";
        }
        ki << "}";
    }, false, kicsi);
    ki << "],\"lost_count\":" << (long long)elveszett;
    if (kicsi) {
        lista jelolt;
        for (int c = 1; c < ymax; ++c)
            if (jelolo_jelolt(jeloltek, c)) jelolt.push_back(c);
        ki << ",\"lost_attributes\":";
        szamok_ir(ki, jelolt);
    }
    return elveszett == 0;
}

// The end tableau: every cell that shares its symbol; all others hold their row's own. The cells
// are null when the chase's part of the document, from eleje, would pass keret bytes with them.
// Returns whether they were listed.
bool tablo_ir(iro& ki, const uldozes& u, std::size_t eleje, std::size_t keret) {
    ki << ",\"tableau\":{\"rows\":" << u.sordb << ",\"columns\":" << u.oszlopdb << ",\"shared\":[";
    const std::size_t cellak_eleje = ki.puffer.size() - 1;
    bool elso = true;
    lista sorai;
    for (const uldoz_osztaly& o : u.osztalyok) {
        if (o.sorai.empty()) continue;
        sorai = o.sorai;
        std::sort(sorai.begin(), sorai.end());
        ki << (elso ? "" : ",") << "{\"attribute\":" << o.oszlop << ",\"symbol\":\"" << veszteseg_jel(o.jel) << "\",\"rows\":";
        szamok_ir(ki, sorai);
        ki << "}";
        elso = false;
        if (ki.puffer.size() - eleje > keret) {
            ki.puffer.resize(cellak_eleje);
            ki << "null}";
            return false;
        }
    }
    ki << "]}";
    return true;
}

// The first legfeljebb of the dependency numbers l (from 0), as "nev":[...], then "nev_count";
// a comma before them unless elso.
void elso_szamok_ir(iro& ki, const char* nev, const std::vector<int>& l, std::size_t legfeljebb, bool elso = false) {
    ki << (elso ? "\"" : ",\"") << nev << "\":[";
    for (std::size_t i = 0; i < l.size() && i < legfeljebb; ++i) ki << (i ? "," : "") << l[i] + 1;
    ki << "],\"" << nev << "_count\":" << (long long)l.size();
}

// The lossless join as the page draws it: the tableau and its steps only when it is small enough
// to draw, chased then to its end; a larger one is chased only until the answer is known.
void lap_uldozes_ir(iro& ki, const dokumentum_lap& lap) {
    if (xmax <= 1) {
        ki << ",\"lossless\":null,\"chase\":null";
        return;
    }
    const bool kicsi = ymax - 1 <= (int)lap.cellak && xmax - 1 <= (int)lap.cellak;
    uldozes u;
    uldoz_indit(u, kicsi);
    bool van = uldoz_fut(u, kicsi);
    ki << ",\"lossless\":" << (van ? "true" : "false") << ",\"chase\":{";
    ki << "\"complete_row\":";
    if (u.teljes >= 0) ki << u.teljes;
    else ki << "null";
    elso_szamok_ir(ki, "left_out", u.kihagyott, lap.lista);
    elso_szamok_ir(ki, "right_side_trimmed", u.csonka, lap.lista);
    if (!kicsi) {
        ki << ",\"steps\":[],\"step_count\":null,\"tableau\":{\"rows\":" << u.sordb << ",\"columns\":" << u.oszlopdb
           << ",\"shared\":null}}";
        return;
    }
    ki << ",\"steps\":[";
    for (std::size_t i = 0; i < u.lepesek.size() && i < lap.lista; ++i) ki << (i ? "," : "") << dokumentum_szoveg(veszteseg_lepes(u, i));
    ki << "],\"step_count\":" << (long long)u.lepesek.size();
    tablo_ir(ki, u, ki.puffer.size(), SIZE_MAX);
    ki << "}";
}

void uldozes_ir(iro& ki) {
    if (xmax <= 1) {
        ki << ",\"lossless\":null,\"lossless_reason\":\"no subschemas\"";
        return;
    }
    uldozes u;
    uldoz_indit(u, true);
    bool van = uldoz_fut(u, true);
    ki << ",\"lossless\":" << (van ? "true" : "false") << ",\"chase\":{\"left_out\":";
    lista szamai;
    for (int k : u.kihagyott) szamai.push_back(k + 1);
    szamok_ir(ki, szamai);
    szamai.clear();
    for (int k : u.csonka) szamai.push_back(k + 1);
    ki << ",\"right_side_trimmed\":";
    szamok_ir(ki, szamai);
    // The chase can change rows × columns cells of an input of rows + columns names: the document
    // lists its steps and end cells only as far as they fit within a multiple of the input.
    const std::size_t keret = dokumentum_uldozes_keret(f.adat.size()), eleje = ki.puffer.size();
    std::size_t felsorolt = 0;
    ki << ",\"steps\":[";
    for (std::size_t i = 0; i < u.lepesek.size(); ++i) {
        std::size_t lepes_eleje = ki.puffer.size();
        const uldoz_lepes& l = u.lepesek[i];
        std::size_t vege = i + 1 < u.lepesek.size() ? u.lepesek[i + 1].eleje : u.valtozasok.size();
        ki << (i ? "," : "") << "{\"dependency\":" << l.fugg + 1 << ",\"rows\":[" << l.sor1 << "," << l.sor2 << "],\"changes\":[";
        for (std::size_t j = l.eleje; j < vege; ++j) {
            const uldoz_valtozas& v = u.valtozasok[j];
            ki << (j > l.eleje ? "," : "") << "{\"attribute\":" << v.oszlop << ",\"from\":\"" << veszteseg_jel(v.regi) << "\",\"to\":\""
               << veszteseg_jel(v.uj) << "\"}";
        }
        ki << "]}";
        if (ki.puffer.size() - eleje > keret) {
            ki.puffer.resize(lepes_eleje);
            break;
        }
        ++felsorolt;
    }
    ki << "],\"step_count\":" << (long long)u.lepesek.size() << ",\"complete_row\":";
    if (u.teljes >= 0) ki << u.teljes;
    else ki << "null";
    // The end tableau: every cell that shares its symbol; all others hold their row's own.
    bool mind = tablo_ir(ki, u, eleje, keret);
    if (!mind || felsorolt < u.lepesek.size()) ki << ",\"not_listed\":" << dokumentum_szoveg(dokumentum_uldozes_kimaradt(felsorolt, mind));
    ki << "}";
}

}  // namespace

std::size_t dokumentum_uldozes_keret(std::size_t bemenet) { return std::max<std::size_t>(10 * bemenet, 1 << 20); }

std::string dokumentum_uldozes_kimaradt(std::size_t felsorolt, bool cellak) {
    std::string ki = "a document lists at most ten times its input's bytes of the chase, or 1 MiB: ";
    ki += felsorolt == 0 ? "no step is listed" : "the steps after the first " + std::to_string(felsorolt) + " are not listed";
    return ki + (cellak ? "" : ", nor the end tableau's cells");
}

std::string dokumentum_szoveg(std::string_view s) {
    static const char szamjegyek[] = "0123456789abcdef";
    // Most names are printable ASCII with nothing to escape.
    if (std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }))
        return "\"" + std::string(s) + "\"";
    std::string ki = "\"";
    for (char c : mutat_utf8(s)) {
        unsigned char b = (unsigned char)c;
        if (c == '"' || c == '\\') {
            ki += '\\';
            ki += c;
        } else if (b < 0x20) {
            ki += "\\u00";
            ki += szamjegyek[b >> 4];
            ki += szamjegyek[b & 15];
        } else {
            ki += c;
        }
    }
    return ki + "\"";
}

std::string dokumentum_hiba(const std::string& nev, const std::string& uzenet) {
    return "{\"format\":\"dpcheck\",\"version\":1,\"input\":{" + nev_mezoi(nev) + "},\"error\":" + dokumentum_szoveg(uzenet) + "}\n";
}

// The whole schema's keys, normal form and minimal cover, and what they leave out; for the page,
// the first of each list, counted.
void egesz_ir(iro& ki, const dokumentum_lap* lap) {
    std::vector<int> kihagyott, csonka;
    formak_kimaradt(kihagyott, csonka);
    ki << ",\"normal_forms\":{";
    if (lap) {
        elso_szamok_ir(ki, "left_out", kihagyott, lap->lista, true);
        elso_szamok_ir(ki, "right_side_trimmed", csonka, lap->lista);
    } else {
        for (int& k : kihagyott) ++k;
        for (int& k : csonka) ++k;
        ki << "\"left_out\":";
        szamok_ir(ki, kihagyott);
        ki << ",\"right_side_trimmed\":";
        szamok_ir(ki, csonka);
    }
    ki << '}';
    sema vizsgalt;
    const bool megvan = lap && lap->semak && !lap->semak->empty();
    if (!megvan) sema_vizsgal(0, vizsgalt);
    const sema& s = megvan ? (*lap->semak)[0] : vizsgalt;
    forma_ir(ki, s, false, lap);
    ki << ",\"cover\":";
    if (!s.minimalis) ki << "null";
    else if (!lap) fedes_ir(ki, s.g);
    else {
        fedes_ir(ki, s.g, lap->lista);
        ki << ",\"cover_count\":" << (long long)s.g.jobb.size();
    }
}

bool dokumentum_keszit(std::string& dokumentum, bool veszteseg, bool formak, const dokumentum_lap* lap) {
    iro ki;
    bool orzo;
    if (lap) {
        lap_fejlec_ir(ki, formak, *lap);
        orzo = lap_fuggosegek_ir(ki, *lap);
    } else {
        fejlec_ir(ki, formak);
        orzo = fuggosegek_ir(ki);
    }
    ki << ",\"preserving\":" << (orzo ? "true" : "false");
    if (veszteseg && lap) lap_uldozes_ir(ki, *lap);
    else if (veszteseg) uldozes_ir(ki);
    if (formak) egesz_ir(ki, lap);
    ki << "}\n";
    dokumentum = std::move(ki.puffer);
    return orzo;
}
