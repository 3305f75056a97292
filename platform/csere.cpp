// Replacing the report file whole: what both platforms share.

#include "platform/csere_kozos.h"

#include <cerrno>

#include "platform/fajl.h"

int csere_irj(std::FILE* fajl, const std::string& szoveg) {
    int hibakod = 0;
    if (std::fwrite(szoveg.data(), 1, szoveg.size(), fajl) != szoveg.size()) hibakod = fajl_hibakod();
    if (std::fflush(fajl) != 0 && !hibakod) hibakod = fajl_hibakod();
    // Runs even after a failed write or flush, so the caller must not use fajl again; an earlier
    // error code wins over this one.
    if (std::fclose(fajl) != 0 && !hibakod) hibakod = fajl_hibakod();
    return hibakod;
}

int csere_kozvetlenul(const std::string& nev, const std::string& szoveg) {
    std::FILE* fajl = fajl_nyit(nev, "w");
    if (!fajl) return errno;
    int hibakod = csere_irj(fajl, szoveg);
    // csere_irj has closed the stream by now, even on failure, so only the partial file is left to
    // remove.
    if (hibakod && fajl_sima(nev)) fajl_eltavolit(nev);
    return hibakod;
}
