// One check of an input already in memory.

#include "driver/vizsgalat.h"

#include <new>

#include "driver/jelentes.h"
#include "driver/magyarazat.h"
#include "driver/uzenet.h"
#include "engine/fo_e.h"
#include "model/allapot.h"
#include "model/olvaso.h"
#include "model/tabla.h"

bool vizsgalat_fut(std::ostream& konzol, std::string& jelentes, hibajel& hiba) {
    bool orzo = false;
    try {
        if (!feltolt(hiba) || !fo_e(konzol, orzo, hiba)) return false;
    } catch (const std::bad_alloc&) {
        hiba = {uzenet_memoria_olvasas, input, 0, ""};
        return false;
    }
    try {
        // The report is copied from the bytes the verdict was computed on, read once.
        jelentes = jelentes_szoveg(f.adat, orzo);
    } catch (const std::bad_alloc&) {
        hiba = {uzenet_memoria_jelentes, output, 0, ""};
        return false;
    }
    return true;
}

bool vizsgalat_magyaraz(std::ostream& konzol) {
    try {
        magyarazat_ir(konzol);
    } catch (const std::bad_alloc&) {
        uzenet_jelez({uzenet_memoria_magyarazat, input, 0, ""});
        return false;
    }
    return true;
}
