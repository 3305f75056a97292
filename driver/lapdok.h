// The page's document: what the page draws of a result, no more, so that a check costs the page
// what it costs the console. Its form is the page's own (see web/shown.js and web/view.js).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "driver/formak.h"
#include "engine/sema.h"

// The bounds of the page's document.
struct lapdok_korlat {
    std::size_t lista = 500;   // the entries of a long list: lost dependencies, subschemas, steps, cover
    std::size_t kulcsok = formak_legfeljebb;  // the keys of one schema, as the console lists them
    std::size_t cellak = 30;   // the largest tables drawn, in rows and in columns
    // The schemas examined already, when they were (see formak_ir): the whole schema's, then the
    // first subschemas'; the others are examined for the document.
    const std::vector<sema>* semak = nullptr;
    // Where in the console's bytes the input as read in a textbook's notation and the echo end
    // (see futas_eredmeny), which the page splits them at.
    std::size_t olvasas_vege = 0, visszhang_vege = 0;
    // Where in the console's bytes the explanation's heading of each lost dependency starts, as
    // (dependency, place), in the dependencies' order; none when not explained.
    const std::vector<std::pair<int, std::size_t>>* fejlecek = nullptr;
    // The dependencies to prove (--prove), whose proofs the document holds; none when null.
    const std::vector<std::string>* bizonyitandok = nullptr;
};

// Makes in dokumentum the page's document for the input loaded and its dependencies read, on one
// line ended by a line feed, testing every dependency; with veszteseg the lossless join, with formak
// the keys and normal forms: only the lost dependencies, every list cut to the first of its entries
// and counted, names as the explanation writes them, a lost dependency's names in no subschema
// with it, and the chase's steps and tableau only while the tableau is small enough to draw.
// Returns the verdict.
bool lapdok_keszit(std::string& dokumentum, bool veszteseg, bool formak, const lapdok_korlat& k);
