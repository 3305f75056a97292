// The dependency list: the reader of the dependency section, and the echo of each dependency.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "model/oldal.h"
#include "model/hibajel.h"

extern oldalak baltomb;     // left sides, in input order: written by the dependency reader
extern oldalak jobbtomb;    // right sides, alongside baltomb
extern int fuggszam;        // dependencies read: written by the dependency reader
extern unsigned long fuggvaltozas;  // changes of the dependency list so far: bumped by every writer of it

// Returns l as a side to read.
oldal fuggoseg_nezet(const lista& l);

// Returns whether side x names what no subschema holds (-1). A dependency whose left side does
// is left out of the analyses beyond the preservation test, and such a name is dropped from a
// right side.
inline bool fuggoseg_kivul(oldal x) {
    for (int a : x)
        if (a == -1) return true;
    return false;
}

// Returns whether any side of the dependencies read names what no subschema holds.
inline bool fuggoseg_van_kivul() {
    return fuggoseg_kivul(fuggoseg_nezet(baltomb.elemek)) || fuggoseg_kivul(fuggoseg_nezet(jobbtomb.elemek));
}

// Returns where the arrow of the dependency line szovegsor begins: its first "-" before the last byte;
// npos when there is none.
std::size_t fuggoseg_nyil(std::string_view szovegsor);

// Splits the dependency line szovegsor into its names by the reading rules, handing each in order to
// nevre with whether it is on the left. Returns false, having handed none, when the line has no
// arrow.
template <class F>
bool fuggoseg_szetvag(std::string_view szovegsor, F&& nevre) {
    std::size_t hossz = szovegsor.size(), nyil = fuggoseg_nyil(szovegsor);
    if (nyil == std::string_view::npos) return false;
    std::size_t kezd = 0;
    for (std::size_t p = 0; p <= nyil; ++p)
        if (p == nyil || szovegsor[p] == ',') {
            nevre(true, szovegsor.substr(kezd, p - kezd));
            kezd = p + 1;
        }
    // The arrow's second byte is skipped unseen, whatever it is.
    std::size_t q = nyil + 2;
    kezd = q;
    while (q < hossz) {
        if (szovegsor[q] == ',') {
            nevre(false, szovegsor.substr(kezd, q - kezd));
            // The byte after a comma joins the next name unexamined; after a final comma that is
            // the byte 0 just past the line.
            if (++q == hossz) {
                nevre(false, std::string_view("\0", 1));
                return true;
            }
            kezd = q;
        }
        ++q;
    }
    nevre(false, szovegsor.substr(kezd < hossz ? kezd : hossz));
    return true;
}

// Splits the dependency line in szovegsor, appending the entries of its left side to bal and those of
// its right side to jobb. Returns false, appending nothing, when the line has no "-" before its
// last byte.
bool fuggoseg_bont(std::string_view szovegsor, lista& bal, lista& jobb);

// Appends the echo line of bal -> jobb, line feed included, to szoveg.
void fuggoseg_visszhang(const lista& bal, const lista& jobb, std::string& szoveg);

// Appends the dependency bal -> jobb to baltomb, jobbtomb and fuggszam. bal is not empty.
void fuggoseg_felvesz(const lista& bal, const lista& jobb);

// Empties the dependency list.
void fuggoseg_torol();

// Reads the dependency section from f into baltomb, jobbtomb and fuggszam, echoing every
// dependency on konzol and flushing it line by line. Returns false, with the reason in hiba, at the
// first line that is no dependency.
bool fuggoseg_beolvas(std::ostream& konzol, hibajel& hiba);
