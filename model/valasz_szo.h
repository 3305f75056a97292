// The words of an answer file: blanks, names plain or quoted, lists of them in braces or not, and
// the brackets and arrows that hold them. Only model/valasz*.cpp use them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/valasz.h"

// Returns whether c is a blank: a carriage return too, as a line's end takes one before it.
bool valasz_szokoz(char c);

// Returns s without the blanks at either end.
std::string_view valasz_nyes(std::string_view s);

// Returns s with its blanks squeezed to single spaces, none at either end.
std::string valasz_tomorit(std::string_view s);

// Returns s with its capitals A to Z in lower case.
std::string valasz_kisbetus(std::string s);

// Returns where c is first in s outside quotes, braces and parentheses; npos when it is not.
std::size_t valasz_kivul(std::string_view s, char c);

// Returns where the first arrow (->, => or →) of s begins and, in hossz, its bytes; npos when none.
std::size_t valasz_nyil(std::string_view s, std::size_t& hossz);

// Returns whether c separates names: a blank or a comma.
bool valasz_elvalaszto(char c);

// Returns whether c is a sign that no plain name holds: a bracket, a quote, ";" or "=".
bool valasz_jel(char c);

// Reads at s[i] one name, quoted or plain, into w and moves i past it. Returns false, with why, at
// a quote without its end or an empty quoted name.
bool valasz_szot_olvas(std::string_view s, std::size_t& i, valasz_szo& w, std::string& hiba);

// Reads the names of s, in braces or not, separated by commas or blanks, into l. With ures, no
// name at all is a list too.
bool valasz_nevsor(std::string_view s, valasz_lista& l, std::string& hiba, bool ures);

// Reads what is at s[i] up to its closing character zaro (s[i] opens it) into belul, moving i past.
bool valasz_zarojelig(std::string_view s, std::size_t& i, char zaro, std::string_view& belul, std::string& hiba);
