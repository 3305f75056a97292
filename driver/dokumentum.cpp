// The result as one JSON document, written as it goes.

#include "driver/dokumentum.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "driver/mutat.h"
#include "driver/sorolo.h"
#include "driver/veszteseg.h"
#include "engine/fo_e.h"
#include "engine/uldoz.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"

namespace {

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
void szamok_ir(std::ostream& ki, const L& l) {
    ki << '[';
    bool elso = true;
    for (int x : l) {
        ki << (elso ? "" : ",") << x;
        elso = false;
    }
    ki << ']';
}

void fejlec_ir(std::ostream& ki) {
    ki << "{\"format\":\"dpcheck\",\"version\":1,\"input\":{" << nev_mezoi(input) << "},\"attributes\":[";
    for (int c = 1; c < ymax; ++c) ki << (c > 1 ? "," : "") << "{\"number\":" << c << "," << nev_mezoi(tabla_cella(0, c)) << "}";
    ki << "],\"names_in_no_subschema\":[";
    std::vector<std::string> kivul;
    std::map<std::string, std::vector<int>> hasznalja;
    sorolo s{f.adat, 0, std::string()};
    sorolo_indit(s);
    for (int k = 0; k < fuggszam; ++k) {
        nevsor n = sorolo_kovetkezo(s);
        for (const auto* oldal : {&n.bal, &n.jobb})
            for (const std::string& nev : sorolo_kivuliek(*oldal)) {
                std::vector<int>& hol = hasznalja[nev];
                if (hol.empty()) kivul.push_back(nev);
                if (hol.empty() || hol.back() != k + 1) hol.push_back(k + 1);
            }
    }
    for (std::size_t i = 0; i < kivul.size(); ++i) {
        ki << (i ? "," : "") << "{" << nev_mezoi(kivul[i]) << ",\"dependencies\":";
        szamok_ir(ki, hasznalja[kivul[i]]);
        ki << "}";
    }
    ki << "],\"subschemas\":[";
    for (int i = 1; i < xmax; ++i) {
        ki << (i > 1 ? "," : "") << "{\"number\":" << i << ",\"attributes\":";
        szamok_ir(ki, tabla.sorok[i]);
        ki << "}";
    }
    ki << "]";
}

void fuggosegek_ir(std::ostream& ki) {
    ki << ",\"dependencies\":[";
    std::vector<char> zben((std::size_t)std::max(ymax, 1), 0);
    fo_e_magyaraz([&](int k, const nyom& m) {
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
            // The example: two tuples that agree on Z's attributes and differ on all others.
            for (int x : z)
                if (x >= 1) zben[(std::size_t)x] = 1;
            lista egyezik, kulonbozik;
            for (int c = 1; c < ymax; ++c) (zben[(std::size_t)c] ? egyezik : kulonbozik).push_back(c);
            for (int x : z)
                if (x >= 1) zben[(std::size_t)x] = 0;
            ki << ",\"example\":{\"agree\":";
            szamok_ir(ki, egyezik);
            ki << ",\"differ\":";
            szamok_ir(ki, kulonbozik);
            ki << "}";
        }
        ki << "}";
    });
    ki << "]";
}

void uldozes_ir(std::ostream& ki) {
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
    ki << ",\"steps\":[";
    for (std::size_t i = 0; i < u.lepesek.size(); ++i) {
        const uldoz_lepes& l = u.lepesek[i];
        std::size_t vege = i + 1 < u.lepesek.size() ? u.lepesek[i + 1].eleje : u.valtozasok.size();
        ki << (i ? "," : "") << "{\"dependency\":" << l.fugg + 1 << ",\"rows\":[" << l.sor1 << "," << l.sor2 << "],\"changes\":[";
        for (std::size_t j = l.eleje; j < vege; ++j) {
            const uldoz_valtozas& v = u.valtozasok[j];
            ki << (j > l.eleje ? "," : "") << "{\"attribute\":" << v.oszlop << ",\"from\":\"" << veszteseg_jel(v.regi) << "\",\"to\":\""
               << veszteseg_jel(v.uj) << "\"}";
        }
        ki << "]}";
    }
    ki << "],\"complete_row\":";
    if (u.teljes >= 0) ki << u.teljes;
    else ki << "null";
    // The end tableau: every cell that shares its symbol; all others hold their row's own.
    ki << ",\"tableau\":{\"rows\":" << u.sordb << ",\"columns\":" << u.oszlopdb << ",\"shared\":[";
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
    }
    ki << "]}}";
}

}  // namespace

std::string dokumentum_szoveg(std::string_view s) {
    static const char szamjegyek[] = "0123456789abcdef";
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

void dokumentum_ir(std::ostream& ki, bool orzo, bool veszteseg) {
    fejlec_ir(ki);
    fuggosegek_ir(ki);
    ki << ",\"preserving\":" << (orzo ? "true" : "false");
    if (veszteseg) uldozes_ir(ki);
    ki << "}\n";
}
