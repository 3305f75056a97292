// The result as one JSON document (RFC 8259), for --json: the form is described by
// dpcheck.schema.json.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Makes in dokumentum the document for the input loaded and its dependencies read, on one line
// ended by a line feed, testing every dependency; with veszteseg, the lossless-join test too, and
// with formak every subschema's and the whole schema's keys and normal form, with bizonyitandok
// the proof of each of its dependencies. Returns the verdict.
bool dokumentum_keszit(std::string& dokumentum, bool veszteseg, bool formak = false, const std::vector<std::string>* bizonyitandok = nullptr);

// The most bytes of the chase that the document of an input of bemenet bytes lists: its steps,
// then its end tableau's cells, as far as they fit; step_count counts them all.
std::size_t dokumentum_uldozes_keret(std::size_t bemenet);

// Returns what the document says of the chase it did not list whole: the first felsorolt steps
// listed, and the end tableau's cells when cellak.
std::string dokumentum_uldozes_kimaradt(std::size_t felsorolt, bool cellak);

// Returns, on one line ended by a line feed, the document of the input named nev that could not be
// checked, for the reason uzenet.
std::string dokumentum_hiba(const std::string& nev, const std::string& uzenet);
