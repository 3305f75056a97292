// The result as one JSON document (RFC 8259), for --json and the page: the form is described by
// dpcheck.schema.json.
#pragma once

#include <ostream>
#include <string_view>

// Writes the document for the input loaded and tested, with verdict orzo, on one line ended by a
// line feed; with veszteseg, the lossless-join test too.
void dokumentum_ir(std::ostream& ki, bool orzo, bool veszteseg);

// Returns s as a JSON string, quotes included: s made valid UTF-8 (see mutat_utf8) and escaped.
std::string dokumentum_szoveg(std::string_view s);
