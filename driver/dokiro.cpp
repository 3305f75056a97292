// The writer of the JSON documents.

#include "driver/dokiro.h"

#include <algorithm>

#include "driver/formak.h"
#include "driver/mutat.h"
#include "driver/veszteseg.h"

// Builds pieces of a JSON document by appending to one growing buffer, so each writer relies on
// its caller having left the text where its fields fit. The whole-schema writer passes keys and
// normal form to the writer that serves single subschemas too, then adds the cover itself. List
// limits give a shorter form with counts beside the lists, while a limit of 0 gives them whole.
// The tableau writer can also take text back, cutting the buffer when its size budget is passed.
std::string dokiro_szoveg(std::string_view s) {
    static const char szamjegyek[] = "0123456789abcdef";
    // Most names are printable ASCII with nothing to escape.
    if (std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }))
        return "\"" + std::string(s) + "\"";
    std::string ki = "\"";
    for (char c : mutat_utf8(s)) {
        unsigned char b = (unsigned char)c;
        if (c == '"' || c == '\\') {
            ki += '\\';
            ki += c;
        } else if (b < 0x20) {
            ki += "\\u00";
            ki += szamjegyek[b >> 4];
            ki += szamjegyek[b & 15];
        } else {
            ki += c;
        }
    }
    return ki + "\"";
}

// Both sides are held as local attributes of g and leave as column numbers through g.oszlop. The
// right side is one attribute, yet written as a list like the left.
void dokiro_fedes(dokiro& ki, const helyi& g, std::size_t legfeljebb) {
    ki << '[';
    for (std::size_t d = 0; d < g.jobb.size() && d < legfeljebb; ++d) {
        ki << (d ? "," : "") << "{\"left\":";
        dokiro_oszlopok(ki, g, g.bal[(int)d]);
        ki << ",\"right\":[" << g.oszlop[(std::size_t)g.jobb[d]] << "]}";
    }
    ki << ']';
}

void dokiro_forma(dokiro& ki, const sema& s, bool fedessel, std::size_t kulcsok) {
    ki << ",\"keys\":[";
    for (std::size_t i = 0; i < s.kulcs.lista.size() && (kulcsok == 0 || i < kulcsok); ++i) {
        ki << (i ? "," : "");
        dokiro_oszlopok(ki, s.g, s.kulcs.lista[i]);
    }
    // The count is of all keys found, not of those listed, so a reader can tell that the list was
    // cut: 12 keys with a limit of 5 list five and count 12.
    if (kulcsok) ki << "],\"key_count\":" << (long long)s.kulcs.lista.size();
    else ki << "]";
    ki << ",\"keys_complete\":" << (s.kulcs.teljes ? "true" : "false") << ",\"normal_form\":";
    const normalforma& nf = s.nf;
    if (nf.szint == 0) ki << "null";
    else ki << '"' << formak_nev(nf) << '"';
    ki << ",\"breaks\":";
    // Level 0 is a form not decided and level 4 has no dependency that breaks it, so nf.bal and
    // nf.jobb are read only for the levels between.
    if (nf.szint == 0 || nf.szint == 4) {
        ki << "null";
    } else {
        ki << "{\"left\":";
        dokiro_oszlopok(ki, s.g, nf.bal);
        ki << ",\"right\":[" << s.g.oszlop[(std::size_t)nf.jobb] << "],\"reason\":\"" << formak_ok(nf.ok) << '"';
        // Only this reason rests on a particular key. It is written out by its columns, as its
        // index may lie past the keys listed.
        if (nf.ok == normalforma_ok::kulcs_resze) {
            ki << ",\"key\":";
            dokiro_oszlopok(ki, s.g, s.kulcs.lista[(std::size_t)nf.kulcs]);
        }
        ki << '}';
    }
    // The page draws why as the console writes it.
    if (kulcsok && nf.szint != 0 && nf.szint != 4) ki << ",\"why\":" << dokiro_szoveg(formak_miert(s));
    if (fedessel && !kulcsok) {
        ki << ",\"cover\":";
        if (s.minimalis) dokiro_fedes(ki, s.g);
        else ki << "null";
    }
    if (!s.minimalis || !s.kulcs.teljes || nf.szint == 0) ki << ",\"not_decided\":" << dokiro_szoveg(formak_nem_dontott());
}


void dokiro_egesz(dokiro& ki, const sema& s, std::size_t legfeljebb, std::size_t kulcsok) {
    std::vector<int> kihagyott, csonka;
    formak_kimaradt(kihagyott, csonka);
    ki << ",\"normal_forms\":{";
    if (legfeljebb) {
        dokiro_elso_szamok(ki, "left_out", kihagyott, legfeljebb, true);
        dokiro_elso_szamok(ki, "right_side_trimmed", csonka, legfeljebb);
    } else {
        // These numbers count from 0 and are shown from 1. The other branch must not do this, as
        // dokiro_elso_szamok adds the 1 itself.
        for (int& k : kihagyott) ++k;
        for (int& k : csonka) ++k;
        ki << "\"left_out\":";
        dokiro_szamok(ki, kihagyott);
        ki << ",\"right_side_trimmed\":";
        dokiro_szamok(ki, csonka);
    }
    ki << '}';
    dokiro_forma(ki, s, false, legfeljebb ? kulcsok : 0);
    ki << ",\"cover\":";
    if (!s.minimalis) ki << "null";
    else if (!legfeljebb) dokiro_fedes(ki, s.g);
    else {
        dokiro_fedes(ki, s.g, legfeljebb);
        ki << ",\"cover_count\":" << (long long)s.g.jobb.size();
    }
}


bool dokiro_tablo(dokiro& ki, const uldozes& u, std::size_t eleje, std::size_t keret) {
    ki << ",\"tableau\":{\"rows\":" << u.sordb << ",\"columns\":" << u.oszlopdb << ",\"shared\":[";
    // The position of the opening bracket just written, so that cutting the buffer here removes
    // the bracket too and null can take the list's place.
    const std::size_t cellak_eleje = ki.puffer.size() - 1;
    bool elso = true;
    lista sorai;
    for (const uldoz_osztaly& o : u.osztalyok) {
        if (o.sorai.empty()) continue;
        sorai = o.sorai;
        std::sort(sorai.begin(), sorai.end());
        ki << (elso ? "" : ",") << "{\"attribute\":" << o.oszlop << ",\"symbol\":\"" << veszteseg_jel(o.jel) << "\",\"rows\":";
        dokiro_szamok(ki, sorai);
        ki << "}";
        elso = false;
        // Tested after each class is written, so the buffer may pass the budget by one class
        // before it is cut back. The whole list goes, not just its end.
        if (ki.puffer.size() - eleje > keret) {
            ki.puffer.resize(cellak_eleje);
            ki << "null}";
            return false;
        }
    }
    ki << "]}";
    return true;
}


// Entries 0, 4, 7 with a limit of 2 and the name left_out give
// "left_out":[1,5],"left_out_count":3.
void dokiro_elso_szamok(dokiro& ki, const char* nev, const std::vector<int>& l, std::size_t legfeljebb, bool elso) {
    ki << (elso ? "\"" : ",\"") << nev << "\":[";
    for (std::size_t i = 0; i < l.size() && i < legfeljebb; ++i) ki << (i ? "," : "") << l[i] + 1;
    ki << "],\"" << nev << "_count\":" << (long long)l.size();
}

