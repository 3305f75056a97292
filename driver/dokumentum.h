// The result as one JSON document (RFC 8259), for --json and the page: the form is described by
// dpcheck.schema.json.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sema.h"

// What the page draws of a result, the bounds of its document.
struct dokumentum_lap {
    std::size_t lista = 500;   // the entries of a long list: lost dependencies, subschemas, steps, cover
    std::size_t kulcsok = 20;  // the keys of one schema, as the console lists them
    std::size_t cellak = 30;   // the largest tables drawn, in rows and in columns
    // The schemas examined already, when they were (see formak_ir): the whole schema's, then the
    // first subschemas'; the others are examined for the document.
    const std::vector<sema>* semak = nullptr;
};

// Makes in dokumentum the document for the input loaded and its dependencies read, on one line
// ended by a line feed, testing every dependency; with veszteseg, the lossless-join test too, and
// with formak every subschema's and the whole schema's keys and normal form. Returns the verdict.
// With lap, the document is the page's instead: only the lost dependencies, every list cut to the
// first of its entries and counted, names as the explanation writes them, and the chase's steps
// and tableau only while the tableau is small enough to draw.
bool dokumentum_keszit(std::string& dokumentum, bool veszteseg, bool formak = false, const dokumentum_lap* lap = nullptr);

// The most bytes of the chase that the document of an input of bemenet bytes lists: its steps,
// then its end tableau's cells, as far as they fit; step_count counts them all.
std::size_t dokumentum_uldozes_keret(std::size_t bemenet);

// Returns what the document says of the chase it did not list whole: the first felsorolt steps
// listed, and the end tableau's cells when cellak.
std::string dokumentum_uldozes_kimaradt(std::size_t felsorolt, bool cellak);

// Returns s as a JSON string, quotes included: s made valid UTF-8 (see mutat_utf8) and escaped.
std::string dokumentum_szoveg(std::string_view s);

// Returns, on one line ended by a line feed, the document of the input named nev that could not be
// checked, for the reason uzenet.
std::string dokumentum_hiba(const std::string& nev, const std::string& uzenet);
