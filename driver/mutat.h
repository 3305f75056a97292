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

// Returns whether nev can be shown bare in the explanation: not empty, holding no blank, comma,
// quote or backslash, and shown by mutat_nev as it is.
bool mutat_csupasz(std::string_view nev);

// Returns nev as the explanation shows it: bare, or in quotes, as mutat_nev shows it with a quote
// and a backslash escaped.
std::string mutat_szo(std::string_view nev);

// Returns s as valid UTF-8: each byte of a sequence that is not valid UTF-8 becomes U+FFFD.
std::string mutat_utf8(std::string_view s);

// Returns whether s is valid UTF-8.
bool mutat_ervenyes(std::string_view s);
