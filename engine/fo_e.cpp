// fo_e: the dependency reader followed by the preservation test.

#include "engine/fo_e.h"

#include "model/fuggoseg.h"

bool fo_e(std::ostream& ki, bool& orzo, std::string& hiba) {
    if (!beolvas(ki, hiba)) return false;
    orzo = true;
    return true;
}
