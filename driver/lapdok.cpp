// The page's document, what the page draws of a result and no more.

#include "driver/lapdok.h"

#include <algorithm>
#include <string>
#include <vector>

#include "driver/bizonyitek.h"
#include "driver/dokiro.h"
#include "driver/magyarazat.h"
#include "driver/mutat.h"
#include "driver/sorolo.h"
#include "driver/szoveg.h"
#include "driver/veszteseg.h"
#include "engine/fo_e.h"
#include "engine/jelolo.h"
#include "engine/uldoz.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"

namespace {

// Whether the schema is small enough for the page to draw its tables.
bool kicsi(const lapdok_korlat& lap) { return ymax - 1 <= (int)lap.cellak && xmax - 1 <= (int)lap.cellak; }

// Schema sor (0: the whole schema) as formak_ir examined it, or, when it did not keep it,
// examined now into tarolo with t.
const sema& vizsgalt_sema(const lapdok_korlat& lap, vetulet_tar& t, int sor, sema& tarolo) {
    if (lap.semak && (std::size_t)sor < lap.semak->size()) return (*lap.semak)[(std::size_t)sor];
    sema_vizsgal(t, sor, tarolo);
    return tarolo;
}

// The page draws names as the explanation writes them, and each dependency's names in no
// subschema with the dependency.
void fejlec_ir(dokiro& ki, bool formak, const lapdok_korlat& lap) {
    ki << "{\"attributes\":[";
    for (int c = 1; c < ymax; ++c) ki << (c > 1 ? "," : "") << "{\"number\":" << c << ",\"name\":" << dokiro_szoveg(mutat_szo(tabla_cella(0, c))) << "}";
    ki << "],\"attribute_count\":" << ymax - 1 << ",\"subschema_count\":" << xmax - 1 << ",\"subschemas\":[";
    vetulet_tar t;
    for (int i = 1; i < xmax && (std::size_t)i <= lap.lista; ++i) {
        ki << (i > 1 ? "," : "") << "{\"number\":" << i << ",\"attributes\":";
        dokiro_szamok(ki, tabla.sorok[i]);
        sema tarolo;
        if (formak) dokiro_forma(ki, vizsgalt_sema(lap, t, i, tarolo), false, lap.kulcsok);
        ki << "}";
    }
    ki << "]";
}

// Writes the Z of a lost dependency's walk, m, for the example that the page draws: Z's numbers
// and text, whether it holds the names in no subschema (-1), and the example's columns after the
// schema's, the dependency's names in no subschema, bal_kivul on its left and jobb_kivul on its right.
void pelda_ir(dokiro& ki, const nyom& m, const std::vector<std::string>& bal_kivul, const std::vector<std::string>& jobb_kivul) {
    lista z = m.z;
    std::sort(z.begin(), z.end());
    bool kivul_z = !z.empty() && z.front() == -1;
    if (kivul_z) z.erase(z.begin());
    ki << ",\"z\":";
    dokiro_szamok(ki, z);
    lista zben = z;
    if (kivul_z) zben.push_back(-1);
    ki << ",\"z_text\":" << dokiro_szoveg(magyarazat_halmaz(zben, bal_kivul)) << ",\"outside_in_z\":" << (kivul_z ? "true" : "false") << ",\"outside\":[";
    std::vector<std::string> kivul = bal_kivul;
    for (const std::string& nev : jobb_kivul)
        if (std::find(kivul.begin(), kivul.end(), nev) == kivul.end()) kivul.push_back(nev);
    for (std::size_t i = 0; i < kivul.size(); ++i) ki << (i ? "," : "") << dokiro_szoveg(mutat_szo(kivul[i]));
    ki << "]";
}

// Writes lost dependency k, its walk m and its names n (read again from its line when negyes, as
// a name in no subschema is -1 in the sides), as the page draws it, with where its heading starts
// in the console's bytes when it was explained (hol, else 0); with rajzolt its example's Z too.
void elveszett_ir(dokiro& ki, int k, const nyom& m, const nevsor& n, bool negyes, bool rajzolt, bool elso, std::size_t hol) {
    std::vector<std::string> bal_kivul, jobb_kivul;
    std::string oldalak;
    if (negyes) {
        bal_kivul = sorolo_kivuliek(n.bal);
        jobb_kivul = sorolo_kivuliek(n.jobb);
        oldalak = szoveg_szavak(n.bal) + " -> " + szoveg_szavak(n.jobb);
    } else {
        oldalak = szoveg_nevek(baltomb[k]) + " -> " + szoveg_nevek(jobbtomb[k]);
    }
    ki << (elso ? "" : ",") << "{\"number\":" << k + 1 << ",\"text\":" << dokiro_szoveg(oldalak)
       << ",\"never_reached\":" << dokiro_szoveg(magyarazat_halmaz(m.hianyzo, jobb_kivul));
    if (hol) ki << ",\"explanation_at\":" << (long long)hol;
    if (rajzolt) pelda_ir(ki, m, bal_kivul, jobb_kivul);
    ki << "}";
}

// The lost dependencies as the page draws them, the first lap.lista of them: their sides and
// what Z never reached as the explanation writes them, with their names in no subschema; for a
// schema small enough to draw, Z for the example and the attributes to mark in the grid. As in
// the explanation with examples, only a small schema's lost dependencies walk to their own Z.
bool fuggosegek_ir(dokiro& ki, const lapdok_korlat& lap) {
    const bool rajzolt = kicsi(lap);
    const bool negyes = fuggoseg_van_kivul();
    sorolo sorok{f.adat, 0, std::string()};
    if (negyes) sorolo_indit(sorok);
    ki << ",\"dependency_count\":" << fuggszam << ",\"dependencies\":[";
    std::size_t elveszett = 0;
    jelolo jeloltek;
    jelolo_meret(jeloltek, ymax);
    std::size_t fejlec = 0;  // the next heading of lap.fejlecek
    auto hol = [&](int k) {
        const auto* f = lap.fejlecek;
        while (f && fejlec < f->size() && (*f)[fejlec].first < k) ++fejlec;
        return f && fejlec < f->size() && (*f)[fejlec].first == k ? (*f)[fejlec].second : 0;
    };
    fo_e_magyaraz([&](int k, const nyom& m) {
        nevsor n;
        if (negyes) n = sorolo_kovetkezo(sorok);
        if (m.megorzott) return;
        for (const auto* oldal : {&baltomb, &jobbtomb})
            for (int x : (*oldal)[k])
                if (x >= 1) jelolo_jelol(jeloltek, x);
        if (elveszett++ < lap.lista) elveszett_ir(ki, k, m, n, negyes, rajzolt, elveszett == 1, hol(k));
    }, false, rajzolt);
    ki << "],\"lost_count\":" << (long long)elveszett;
    if (rajzolt) {
        lista jelolt;
        for (int c = 1; c < ymax; ++c)
            if (jelolo_jelolt(jeloltek, c)) jelolt.push_back(c);
        ki << ",\"lost_attributes\":";
        dokiro_szamok(ki, jelolt);
    }
    return elveszett == 0;
}

// The lossless join as the page draws it: the tableau and its steps only when it is small enough
// to draw, chased then to its end; a larger one is chased only until the answer is known.
void uldozes_ir(dokiro& ki, const lapdok_korlat& lap) {
    if (xmax <= 1) {
        ki << ",\"lossless\":null,\"chase\":null";
        return;
    }
    const bool rajzolt = kicsi(lap);
    uldozes u;
    uldoz_indit(u, rajzolt);
    bool van = uldoz_fut(u, rajzolt);
    ki << ",\"lossless\":" << (van ? "true" : "false") << ",\"chase\":{";
    ki << "\"complete_row\":";
    if (u.csupa_a >= 0) ki << u.csupa_a;
    else ki << "null";
    dokiro_elso_szamok(ki, "left_out", u.kihagyott, lap.lista);
    dokiro_elso_szamok(ki, "right_side_trimmed", u.csonka, lap.lista);
    if (!rajzolt) {
        ki << ",\"steps\":[],\"step_count\":null,\"tableau\":{\"rows\":" << u.sordb << ",\"columns\":" << u.oszlopdb
           << ",\"shared\":null}}";
        return;
    }
    ki << ",\"steps\":[";
    for (std::size_t i = 0; i < u.lepesek.size() && i < lap.lista; ++i) ki << (i ? "," : "") << dokiro_szoveg(veszteseg_lepes(u, i));
    ki << "],\"step_count\":" << (long long)u.lepesek.size();
    dokiro_tablo(ki, u, ki.puffer.size(), SIZE_MAX);
    ki << "}";
}

}  // namespace

bool lapdok_keszit(std::string& dokumentum, bool veszteseg, bool formak, const lapdok_korlat& lap) {
    dokiro ki;
    fejlec_ir(ki, formak, lap);
    ki << ",\"reading_end\":" << (long long)lap.olvasas_vege << ",\"echo_end\":" << (long long)lap.visszhang_vege;
    bool orzo = fuggosegek_ir(ki, lap);
    ki << ",\"preserving\":" << (orzo ? "true" : "false");
    if (veszteseg) uldozes_ir(ki, lap);
    sema tarolo;
    vetulet_tar t;
    if (formak) dokiro_egesz(ki, vizsgalt_sema(lap, t, 0, tarolo), lap.lista, lap.kulcsok);
    if (lap.bizonyitandok && !lap.bizonyitandok->empty()) ki << bizonyitek_dok(*lap.bizonyitandok);
    ki << "}\n";
    dokumentum = std::move(ki.puffer);
    return orzo;
}
