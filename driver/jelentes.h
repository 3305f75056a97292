// The report file: the input copied line by line, an empty line and the verdict.
#pragma once

#include <functional>
#include <string>

#include "driver/uzenet.h"
#include "model/hibajel.h"
#include "platform/csere.h"

// Returns the report for the input bytes adat and the verdict orzo, lines ended by line feeds:
// every input line (a last one without a line feed gets one), an empty line, the verdict line.
std::string jelentes_szoveg(const std::string& adat, bool orzo);

// Prepares the report file named nev, before the input is read: creates the temporary file that
// will replace it, or opens it to be rewritten in place (see csere_kezd). Returns false, with the
// reason in hiba, when the report cannot be written.
// mi is what a message says cannot be done: the report's by default, another file's for a file
// written as a report is.
bool jelentes_elokeszit(csere& c, const std::string& nev, hibajel& hiba, const char* mi = uzenet_jelentes);

// Writes szoveg as the report prepared in c, through the platform's text mode, and puts it in
// place of the old one. Returns false, with the reason in hiba, when it cannot be written whole;
// the old report is then as it was, but for a report rewritten in place (see csere_befejez).
bool jelentes_kiir(csere& c, const std::string& szoveg, hibajel& hiba, const char* mi = uzenet_jelentes);

// The hand-over of a run's report (see futtat_jelentes) that writes it with jelentes_kiir through
// c, prepared with jelentes_elokeszit, and sets irva once it is written. A run that has not
// written it leaves the old report as it was with csere_elvet. mi as for jelentes_kiir.
std::function<bool(std::string&, hibajel&)> jelentes_atado(csere& c, bool& irva, const char* mi = uzenet_jelentes);
