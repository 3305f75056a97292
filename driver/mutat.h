// Names as a person is shown them, in messages and in the explanation: nothing that moves or
// hides the text, and nothing that is not text, reaches the console as it is.
#pragma once

#include <string>
#include <string_view>

// Returns s as it is shown: valid UTF-8 that can be seen passes; each byte of a sequence that is
// not valid UTF-8 (overlong, a surrogate, above U+10FFFF, cut short) and of a character that
// cannot be seen or that moves the text (C0 and C1 controls, DEL, bidirectional controls, other
// invisible format characters) becomes \xHH. With idezo, idezo and a backslash get a backslash.
std::string mutat_nev(std::string_view s, char idezo = 0);

// Returns whether mutat_nev shows s as it is, with no \xHH in it.
bool mutat_lathato(std::string_view s);
