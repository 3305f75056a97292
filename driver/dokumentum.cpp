// The result as one JSON document, written as it goes.

#include "driver/dokumentum.h"

#include <algorithm>
#include <string>
#include <vector>

#include "driver/bizonyitek.h"
#include "driver/dokiro.h"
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

// A name: "name" as text, and "hex", its bytes, when they are not valid UTF-8.
std::string nev_mezoi(std::string_view nev) {
    // Returns bare fields without braces, so that a caller can put its own fields beside them in
    // the same object.
    std::string ki = "\"name\":" + dokiro_szoveg(nev);
    if (mutat_ervenyes(nev)) return ki;
    static const char szamjegyek[] = "0123456789abcdef";
    ki += ",\"hex\":\"";
    // Read as unsigned, so that the shift gives an index from 0 to 15: byte 0xE9 is written as e9.
    for (unsigned char b : nev) {
        ki += szamjegyek[b >> 4];
        ki += szamjegyek[b & 15];
    }
    return ki + "\"";
}

// Opens the document's object and leaves it open: the writers called after it add fields that
// start with a comma, and dokumentum_keszit closes it.
void fejlec_ir(dokiro& ki, bool formak) {
    ki << "{\"format\":\"dpcheck\",\"version\":1,\"input\":{" << nev_mezoi(input) << "},\"attributes\":[";
    // Row 0 of the table holds the attribute names, and columns count from 1, so the comma is due
    // from the second on.
    for (int c = 1; c < ymax; ++c) ki << (c > 1 ? "," : "") << "{\"number\":" << c << "," << nev_mezoi(tabla_cella(0, c)) << "}";
    ki << "],\"names_in_no_subschema\":[";
    std::vector<kivulallo> kivul = sorolo_kivulallok(f.adat);
    for (std::size_t i = 0; i < kivul.size(); ++i) {
        ki << (i ? "," : "") << "{" << nev_mezoi(kivul[i].nev) << ",\"dependencies\":";
        dokiro_szamok(ki, kivul[i].fuggok);
        ki << "}";
    }
    ki << "],\"subschemas\":[";
    // One store is shared by the tests of all the subschemas, while each gets a fresh sema for its
    // result.
    vetulet_tar t;
    for (int i = 1; i < xmax; ++i) {
        ki << (i > 1 ? "," : "") << "{\"number\":" << i << ",\"attributes\":";
        dokiro_szamok(ki, tabla.sorok[i]);
        if (formak) {
            sema s;
            sema_vizsgal(t, i, s);
            dokiro_forma(ki, s, true);
        }
        ki << "}";
    }
    ki << "]";
}

// Puts z's entries (columns 1..ymax-1 and -1) into rendezett in increasing order. A lost
// dependency's Z on a dense input holds much of the schema: counted over the columns then, in
// hany (all 0 before and after, one for each column and -1's at ymax), not sorted.
void rendez(const lista& z, lista& rendezett, std::vector<int>& hany) {
    rendezett.assign(z.begin(), z.end());
    if (16 * z.size() < (std::size_t)ymax) {
        std::sort(rendezett.begin(), rendezett.end());
        return;
    }
    hany.resize((std::size_t)ymax + 1);
    for (int a : z) ++hany[(std::size_t)(a < 1 ? ymax : a)];
    auto hova = rendezett.begin();
    for (; hany[(std::size_t)ymax] > 0; --hany[(std::size_t)ymax]) *hova++ = -1;
    for (int c = 1; c < ymax; ++c)
        for (; hany[(std::size_t)c] > 0; --hany[(std::size_t)c]) *hova++ = c;
}

// Writes the dependencies, testing them. Returns whether every one is preserved.
bool fuggosegek_ir(dokiro& ki) {
    ki << ",\"dependencies\":[";
    bool orzo = true;
    lista z;
    std::vector<int> hany;
    fo_e_magyaraz([&](int k, const nyom& m) {
        orzo = orzo && m.megorzott;
        ki << (k ? "," : "") << "{\"number\":" << k + 1 << ",\"left\":";
        dokiro_szamok(ki, baltomb[k]);
        ki << ",\"right\":";
        dokiro_szamok(ki, jobbtomb[k]);
        ki << ",\"preserved\":" << (m.megorzott ? "true" : "false");
        if (!m.megorzott) {
            rendez(m.z, z, hany);
            ki << ",\"z\":";
            dokiro_szamok(ki, z);
            ki << ",\"never_reached\":";
            dokiro_szamok(ki, m.hianyzo);
            // The example is told by Z alone, so that it does not grow with the attributes.
            ki << ",\"example\":{\"equal_on\":\"z\",\"t1\":\"x1\",\"t2\":\"x2\"}";
        }
        ki << "}";
    }, false, true);
    ki << "]";
    return orzo;
}

void uldozes_ir(dokiro& ki) {
    // Without a subschema there is no row to chase, so the answer is null with its reason, not
    // true or false.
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
    dokiro_szamok(ki, szamai);
    szamai.clear();
    for (int k : u.csonka) szamai.push_back(k + 1);
    ki << ",\"right_side_trimmed\":";
    dokiro_szamok(ki, szamai);
    // The chase can change rows × columns cells of an input of rows + columns names: the document
    // lists its steps and end cells only as far as they fit within a multiple of the input.
    const std::size_t keret = dokumentum_uldozes_keret(f.adat.size()), eleje = ki.puffer.size();
    std::size_t felsorolt = 0;
    ki << ",\"steps\":[";
    for (std::size_t i = 0; i < u.lepesek.size(); ++i) {
        // Taken before the comma, so that cutting back to it removes the whole step with its
        // separator and leaves the list valid.
        std::size_t lepes_eleje = ki.puffer.size();
        const uldoz_lepes& l = u.lepesek[i];
        // A step stores only where its changes begin; they end where the next step's begin, or at
        // the end of the list. With starts 0 and 3 and five changes in all, the steps own 0 to 2
        // and 3 to 4.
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
    // The count covers every step of the chase, including those cut from the list. A negative
    // csupa_a means that no row became complete.
    ki << "],\"step_count\":" << (long long)u.lepesek.size() << ",\"complete_row\":";
    if (u.csupa_a >= 0) ki << u.csupa_a;
    else ki << "null";
    // The end tableau: every cell that shares its symbol; all others hold their row's own.
    bool mind = dokiro_tablo(ki, u, eleje, keret);
    // Written if either list was cut, so a document without this field lists the chase whole.
    if (!mind || felsorolt < u.lepesek.size()) ki << ",\"not_listed\":" << dokiro_szoveg(dokumentum_uldozes_kimaradt(felsorolt, mind));
    ki << "}";
}

// The whole schema's part.
void egesz_ir(dokiro& ki) {
    sema s;
    vetulet_tar t;
    // Index 0 stands for the whole schema; fejlec_ir asks for the subschemas from 1 on.
    sema_vizsgal(t, 0, s);
    dokiro_egesz(ki, s);
}

}  // namespace

// Below about 105,000 bytes of input the fixed 1 MiB rules: 50,000 bytes allow 1,048,576, and
// 200,000 allow 2,000,000. The type is named because the two arguments differ in theirs.
std::size_t dokumentum_uldozes_keret(std::size_t bemenet) { return std::max<std::size_t>(10 * bemenet, 1 << 20); }

std::string dokumentum_uldozes_kimaradt(std::size_t felsorolt, bool cellak) {
    std::string ki = "a document lists at most ten times its input's bytes of the chase, or 1 MiB: ";
    ki += felsorolt == 0 ? "no step is listed" : "the steps after the first " + std::to_string(felsorolt) + " are not listed";
    return ki + (cellak ? "" : ", nor the end tableau's cells");
}

// A complete document by itself, with the same opening fields as a full one, so a reader can tell
// the two apart by the error field.
std::string dokumentum_hiba(const std::string& nev, const std::string& uzenet) {
    return "{\"format\":\"dpcheck\",\"version\":1,\"input\":{" + nev_mezoi(nev) + "},\"error\":" + dokiro_szoveg(uzenet) + "}\n";
}

bool dokumentum_keszit(std::string& dokumentum, bool veszteseg, bool formak, const std::vector<std::string>* bizonyitandok) {
    dokiro ki;
    fejlec_ir(ki, formak);
    bool orzo = fuggosegek_ir(ki);
    ki << ",\"preserving\":" << (orzo ? "true" : "false");
    if (veszteseg) uldozes_ir(ki);
    if (formak) egesz_ir(ki);
    if (bizonyitandok && !bizonyitandok->empty()) ki << bizonyitek_dok(*bizonyitandok);
    ki << "}\n";
    dokumentum = std::move(ki.puffer);
    return orzo;
}
