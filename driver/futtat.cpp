// One run of the check on an input in memory.

#include "driver/futtat.h"

#include <new>
#include <sstream>

#include "driver/dokumentum.h"
#include "driver/jelentes.h"
#include "driver/magyarazat.h"
#include "driver/uzenet.h"
#include "driver/veszteseg.h"
#include "engine/fo_e.h"
#include "model/allapot.h"
#include "model/olvaso.h"
#include "model/tabla.h"

namespace {

// A stream that takes everything and keeps nothing: the echo of a run that writes a document.
struct semmi_puffer : std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Writes what comes after the echo, as k asks. Returns false, having said so, when it does not
// fit in memory.
bool utana(const futtatas& k, bool orzo, std::ostream& konzol, futas_eredmeny& e, bool adat) {
    try {
        if (adat) {
            std::ostringstream d;
            dokumentum_ir(d, orzo, k.veszteseg);
            e.dokumentum = d.str();
            if (k.json) konzol << e.dokumentum << std::flush;
        } else if (k.json) {
            dokumentum_ir(konzol, orzo, k.veszteseg);
            konzol.flush();
        }
        if (k.json) return true;
        if (k.magyaraz) magyarazat_ir(konzol, k.veszteseg);
        if (k.veszteseg) veszteseg_ir(konzol, k.magyaraz);
    } catch (const std::bad_alloc&) {
        uzenet_jelez({uzenet_memoria_magyarazat, input, 0, ""});
        return false;
    }
    return true;
}

}  // namespace

futas_eredmeny futtat(std::string bemenet, const futtatas& k, std::ostream& konzol, const futtat_jelentes& kiir, bool adat) {
    futas_eredmeny e;
    semmi_puffer semmi;
    std::ostream csendes(&semmi);
    std::ostream& visszhang = k.json ? csendes : konzol;
    hibajel hiba;
    bool orzo = false;
    try {
        olvaso_memoriabol(f, std::move(bemenet));
        if (!feltolt(hiba) || !fo_e(visszhang, orzo, hiba)) {
            e.hiba = hiba;
            uzenet_jelez(hiba);
            e.allapot = 1;
            return e;
        }
    } catch (const std::bad_alloc&) {
        e.hiba = {uzenet_memoria_olvasas, input, 0, ""};
        uzenet_jelez(e.hiba);
        e.allapot = 1;
        return e;
    }
    try {
        // The report is copied from the bytes the verdict was computed on, read once.
        e.jelentes = jelentes_szoveg(f.adat, orzo);
    } catch (const std::bad_alloc&) {
        uzenet_jelez({uzenet_memoria_jelentes, output, 0, ""});
        e.allapot = 1;
        return e;
    }
    if (!kiir(e.jelentes)) {
        e.allapot = 1;
        return e;
    }
    if (!utana(k, orzo, konzol, e, adat)) e.allapot = 1;
    return e;
}
