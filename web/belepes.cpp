// The page's engine: one run of the console tool on bytes handed over by the page, with its
// standard output, standard error and report kept in memory for the page to read.

#include <emscripten.h>

#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>

#include "driver/vizsgalat.h"
#include "driver/uzenet.h"
#include "model/allapot.h"
#include "model/olvaso.h"

namespace {

// Tells the page how far the output has got; the page throttles what it shows.
EM_JS(void, belepes_halad, (double sorok, double bajtok), {
    if (Module["onProgress"]) Module["onProgress"](sorok, bajtok);
});

// Standard output of a run: kept whole, with its line count reported as it grows.
struct szamlalo_puffer : std::streambuf {
    std::string adat;
    double sorok = 0;
    double jelzett = 0;  // the line count last reported

protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return traits_type::not_eof(c);
        adat += (char)c;
        if (c == '\n') szamol(1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        adat.append(s, (std::size_t)n);
        double uj = 0;
        for (std::streamsize i = 0; i < n; ++i) uj += s[i] == '\n';
        szamol(uj);
        return n;
    }

private:
    void szamol(double uj) {
        sorok += uj;
        if (sorok - jelzett >= 4096) {
            jelzett = sorok;
            belepes_halad(sorok, (double)adat.size());
        }
    }
};

szamlalo_puffer ki;            // standard output of the last run
std::stringbuf hibak;          // standard error of the last run
std::string jelentes;          // the report of the last run
bool van_jelentes = false;     // the last run wrote a report

void urit(std::string& s) { std::string().swap(s); }

}  // namespace

extern "C" {

// Runs `dpcheck [--explain] NAME report.txt` on the n bytes at adat, nev being NAME. Returns the
// exit status; the outputs are read with belepes_kimenet and belepes_hossz until the next run.
EMSCRIPTEN_KEEPALIVE int belepes_fut(const char* adat, std::size_t n, const char* nev, int magyaraz) {
    urit(ki.adat);
    ki.sorok = ki.jelzett = 0;
    hibak.str(std::string());
    urit(jelentes);
    van_jelentes = false;
    std::ostream konzol(&ki);
    std::streambuf* regi = std::cerr.rdbuf(&hibak);
    int allapot = 0;
    try {
        torol();
        input = nev;
        output = "report.txt";
        olvaso_memoriabol(f, std::string(adat, n));
        hibajel hiba;
        if (!vizsgalat_fut(konzol, jelentes, hiba)) {
            urit(jelentes);
            uzenet_jelez(hiba);
            allapot = 1;
        } else {
            van_jelentes = true;
            if (magyaraz && !vizsgalat_magyaraz(konzol)) allapot = 1;
        }
    } catch (const std::bad_alloc&) {
        // Only the copy of the input can fail here: the console tool's message for it.
        uzenet_jelez({uzenet_memoria_olvasas, input, 0, ""});
        allapot = 1;
    }
    std::cerr.rdbuf(regi);
    torol();
    return allapot;
}

// The bytes of the last run's output: 0 standard output, 1 standard error, 2 the report.
EMSCRIPTEN_KEEPALIVE const char* belepes_kimenet(int melyik) {
    static std::string hibak_szoveg;
    if (melyik == 0) return ki.adat.data();
    if (melyik == 1) return (hibak_szoveg = hibak.str()).data();
    return jelentes.data();
}

// The length of that output; -1 for a report that was not written.
EMSCRIPTEN_KEEPALIVE double belepes_hossz(int melyik) {
    if (melyik == 0) return (double)ki.adat.size();
    if (melyik == 1) return (double)hibak.str().size();
    return van_jelentes ? (double)jelentes.size() : -1;
}

}  // extern "C"
