// The text of what the tool shows: attribute names, sets of them and lists, each written once
// here for the explanation, the sections after it, the answer key and the page's document.
#pragma once

#include <string>
#include <vector>

#include "model/oldal.h"

// Returns the entries of l, each as szo writes it, separated by ", ".
template <class L, class F>
std::string szoveg_felsorol(const L& l, F&& szo) {
    std::string ki;
    bool elso = true;
    for (const auto& x : l) {
        if (!elso) ki += ", ";
        ki += szo(x);
        elso = false;
    }
    return ki;
}

// Returns the name of attribute c (a column of the table), as the explanation shows it.
std::string szoveg_nev(int c);

// Appends szoveg_nev(c) to ki: the explanation's long lists, without a string for each name.
void szoveg_nev_hozza(std::string& ki, int c);

// Returns the names of the attributes l: "A, B".
std::string szoveg_nevek(oldal l);
inline std::string szoveg_nevek(const std::vector<int>& l) { return szoveg_nevek(oldal{l.data(), l.data() + l.size()}); }

// Returns the names of the attributes l as a set: "{A, B}".
inline std::string szoveg_halmaz(oldal l) { return "{" + szoveg_nevek(l) + "}"; }
inline std::string szoveg_halmaz(const std::vector<int>& l) { return "{" + szoveg_nevek(l) + "}"; }

// Returns names, each as the explanation shows a name: "A, B".
std::string szoveg_szavak(const std::vector<std::string>& nevek);
