// One run of the check on an input in memory.

#include "driver/futtat.h"

#include <new>
#include <vector>

#include "driver/bontas.h"
#include "driver/dokumentum.h"
#include "driver/formak.h"
#include "driver/konzol.h"
#include "driver/jelentes.h"
#include "driver/kotegsor.h"
#include "driver/lapdok.h"
#include "driver/bizonyitek.h"
#include "driver/magyarazat.h"
#include "driver/mutat.h"
#include "driver/uzenet.h"
#include "driver/veszteseg.h"
#include "engine/fo_e.h"
#include "model/fuggoseg.h"
#include "model/allapot.h"
#include "model/olvaso.h"
#include "model/tabla.h"
#include "model/tankonyv.h"

namespace {

// Whether the run writes the batch's row in place of the echo and the rest; the batch's JSON
// line is the document --json writes.
bool csak_kotegsor(const kapcsolok& k) { return k.koteg && !k.json; }

// Where konzol stands in what it has written; 0 when it cannot tell.
std::size_t hol(std::ostream& konzol) {
    std::streamoff p = konzol.tellp();
    return p < 0 ? 0 : (std::size_t)p;
}

// Writes what comes after the echo, as k asks, and with adat makes the document that a run with
// --json has made already. Returns false, with the reason in e.hiba, when it does not fit in memory.
bool utana(const kapcsolok& k, std::ostream& konzol, futas_eredmeny& e, bool adat) {
    try {
        if (k.json || csak_kotegsor(k)) {
            konzol << e.dokumentum << std::flush;
            if (!adat) std::string().swap(e.dokumentum);
            return true;
        }
        if (k.magyaraz) magyarazat_ir(konzol, k.veszteseg, adat && k.lapnak ? &e.fejlecek : nullptr);
    } catch (const std::bad_alloc&) {
        e.hiba = {uzenet_memoria_magyarazat, input, 0, ""};
        return false;
    }
    // The page's document draws the schemas that the console's lines were written from.
    lapdok_korlat lap;
    lap.olvasas_vege = e.olvasas_vege;
    lap.visszhang_vege = e.visszhang_vege;
    lap.fejlecek = &e.fejlecek;
    lap.bizonyitandok = &k.bizonyitandok;
    std::vector<sema> semak;
    if (adat && k.lapnak) lap.semak = &semak;
    try {
        if (k.veszteseg) veszteseg_ir(konzol, k.magyaraz);
        if (k.formak) formak_ir(konzol, k.magyaraz, lap.semak ? &semak : nullptr, lap.lista, true, k.magyaraz && !k.bizonyitandok.empty());
        if (!k.bizonyitandok.empty()) bizonyitek_ir(konzol, k.bizonyitandok, k.magyaraz);
    } catch (const std::bad_alloc&) {
        e.hiba = {hibajel_teszt_memoria, input, 0, ""};
        return false;
    }
    // A document that only the caller wants fails nothing that the console would not.
    try {
        if (adat && !csak_kotegsor(k) && k.lapnak) lapdok_keszit(e.dokumentum, k.veszteseg, k.formak, lap);
        else if (adat && !csak_kotegsor(k)) dokumentum_keszit(e.dokumentum, k.veszteseg, k.formak, &k.bizonyitandok);
    } catch (const std::bad_alloc&) {
        std::string().swap(e.dokumentum);
    }
    return true;
}

// Writes the input as it was read from a textbook's notation, in the tool's own, before the echo.
void tankonyv_mutat(std::ostream& konzol, const std::string& sajat) {
    konzol << "read in the textbook notation as, in the tool's own:\n";
    std::size_t hely = 0;
    std::string szovegsor;
    while (hely < sajat.size()) {
        olvaso_szovegsor(sajat, hely, szovegsor);
        if (szovegsor.empty()) konzol << '\n';
        else konzol << "  " << mutat_nev(szovegsor) << '\n';
    }
    konzol << '\n';
}

// Reads the dependencies and tests them: for a document, once, as the document is made. Returns
// false, with the reason in hiba, when they cannot be read or tested.
bool teszt(const kapcsolok& k, std::ostream& konzol, bool& orzo, futas_eredmeny& e, hibajel& hiba) {
    if (!k.json && !csak_kotegsor(k)) return fo_e(konzol, orzo, hiba);
    try {
        if (csak_kotegsor(k)) {
            kotegsor s;
            if (!kotegsor_szamol(s, k.veszteseg, k.formak, hiba)) return false;
            orzo = s.orzo;
            e.dokumentum = kotegsor_szoveg(s, input, k.veszteseg, k.formak);
            return true;
        }
        if (!fuggoseg_beolvas(konzol, hiba)) return false;
        orzo = dokumentum_keszit(e.dokumentum, k.veszteseg, k.formak, &k.bizonyitandok);
    } catch (const std::bad_alloc&) {
        hiba = {hibajel_teszt_memoria, input, 0, ""};
        return false;
    }
    return true;
}

}  // namespace

namespace {

// The run itself, once it is started: returns false, with the reason in e.hiba, when it cannot
// complete.
bool fut(std::string bemenet, const kapcsolok& k, std::ostream& konzol, const futtat_jelentes& kiir, bool adat, futas_eredmeny& e) {
    konzol_semmi semmi;
    std::ostream csendes(&semmi);
    std::ostream& visszhang = k.json || csak_kotegsor(k) ? csendes : konzol;
    bool orzo = false;
    // Read in a textbook's notation, the input is checked in the tool's own form; the report still
    // copies the input's own bytes.
    std::string eredeti;
    try {
        if (k.tankonyv) {
            std::string sajat;
            if (!tankonyv_olvas(bemenet, input, sajat, e.hiba)) return false;
            eredeti.swap(bemenet);
            bemenet.swap(sajat);
            if (k.magyaraz && !k.json && !csak_kotegsor(k)) tankonyv_mutat(konzol, bemenet);
            if (k.lapnak) e.olvasas_vege = hol(konzol);
        }
        if (!allapot_tolt(std::move(bemenet), e.hiba)) return false;
        if (!k.bizonyitandok.empty() && !bizonyitek_nevek(k.bizonyitandok, e.hiba)) return false;
        if (k.bontas != bontas_mod::nincs) return bontas_fut(k, konzol, visszhang, kiir, e, adat);
        if (!teszt(k, visszhang, orzo, e, e.hiba)) return false;
        e.verdikt = orzo;
        if (k.lapnak) e.visszhang_vege = hol(konzol);
    } catch (const std::bad_alloc&) {
        e.hiba = {uzenet_memoria_olvasas, input, 0, ""};
        return false;
    }
    try {
        // The report is copied from the bytes the verdict was computed on, read once.
        e.jelentes = jelentes_szoveg(k.tankonyv ? eredeti : f.adat, orzo);
    } catch (const std::bad_alloc&) {
        e.hiba = {uzenet_memoria_jelentes, output, 0, ""};
        return false;
    }
    return kiir(e.jelentes, e.hiba) && utana(k, konzol, e, adat);
}

}  // namespace

futas_eredmeny futtat(const std::string& bemenet_nev, const std::string& jelentes_nev, std::string bemenet, const kapcsolok& k,
                      std::ostream& konzol, const futtat_jelentes& kiir, const futtat_uzenet& jelez, bool adat) {
    allapot_kezd(bemenet_nev, jelentes_nev);
    futas_eredmeny e;
    if (!fut(std::move(bemenet), k, konzol, kiir, adat, e)) {
        e.allapot = 1;
        jelez(e.hiba);
    }
    return e;
}
