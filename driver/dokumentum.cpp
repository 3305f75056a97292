// The result as one JSON document, written as it goes.

#include "driver/dokumentum.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "driver/formak.h"
#include "driver/mutat.h"
#include "driver/sorolo.h"
#include "driver/veszteseg.h"
#include "engine/fo_e.h"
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

void fedes_ir(iro& ki, const helyi& g) {
    ki << '[';
    for (std::size_t d = 0; d < g.jobb.size(); ++d) {
        ki << (d ? "," : "") << "{\"left\":";
        oszlopok_ir(ki, g, g.bal[(int)d]);
        ki << ",\"right\":[" << g.oszlop[(std::size_t)g.jobb[d]] << "]}";
    }
    ki << ']';
}

// The keys, normal form and own dependencies of s, as fields that go on an object.
void forma_ir(iro& ki, const sema& s, bool fedessel) {
    ki << ",\"keys\":[";
    for (std::size_t i = 0; i < s.kulcs.lista.size(); ++i) {
        ki << (i ? "," : "");
        oszlopok_ir(ki, s.g, s.kulcs.lista[i]);
    }
    ki << "],\"keys_complete\":" << (s.kulcs.teljes ? "true" : "false") << ",\"normal_form\":";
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
    if (fedessel) {
        ki << ",\"cover\":";
        if (s.minimalis) fedes_ir(ki, s.g);
        else ki << "null";
    }
    if (!s.minimalis || !s.kulcs.teljes || nf.szint == 0) ki << ",\"not_decided\":" << dokumentum_szoveg(formak_nem_dontott());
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
            forma_ir(ki, s, true);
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
    ki << ",\"tableau\":{\"rows\":" << u.sordb << ",\"columns\":" << u.oszlopdb << ",\"shared\":[";
    const std::size_t cellak_eleje = ki.puffer.size() - 1;
    bool elso = true, mind = true;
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
            mind = false;
            break;
        }
    }
    if (mind) {
        ki << "]}";
    } else {
        ki.puffer.resize(cellak_eleje);
        ki << "null}";
    }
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

// The whole schema's keys, normal form and minimal cover, and what they leave out.
void egesz_ir(iro& ki) {
    std::vector<int> kihagyott, csonka;
    formak_kimaradt(kihagyott, csonka);
    for (int& k : kihagyott) ++k;
    for (int& k : csonka) ++k;
    ki << ",\"normal_forms\":{\"left_out\":";
    szamok_ir(ki, kihagyott);
    ki << ",\"right_side_trimmed\":";
    szamok_ir(ki, csonka);
    ki << '}';
    sema s;
    sema_vizsgal(0, s);
    forma_ir(ki, s, false);
    ki << ",\"cover\":";
    if (s.minimalis) fedes_ir(ki, s.g);
    else ki << "null";
}

bool dokumentum_keszit(std::string& dokumentum, bool veszteseg, bool formak) {
    iro ki;
    fejlec_ir(ki, formak);
    bool orzo = fuggosegek_ir(ki);
    ki << ",\"preserving\":" << (orzo ? "true" : "false");
    if (veszteseg) uldozes_ir(ki);
    if (formak) egesz_ir(ki);
    ki << "}\n";
    dokumentum = std::move(ki.puffer);
    return orzo;
}
