// An answer file, read into claims of words.

#include "model/valasz.h"

#include <string_view>

#include "model/tankonyv.h"
#include "model/valasz_szo.h"

namespace {
// Reads keys: sets in braces, or words that each are a key of glued names.
bool kulcsokat_olvas(std::string_view s, allitas& a) {
    // The loop has no step of its own: a separator moves i here, and the readers below move it
    // past the set or word they take. "{A, B}, CD" gives two sets, the second holding the one word
    // CD, which is not split into letters here.
    for (std::size_t i = 0; i < s.size();) {
        if (valasz_elvalaszto(s[i])) {
            ++i;
            continue;
        }
        valasz_lista l;
        if (s[i] == '{') {
            // {} is the key of a schema of no attributes.
            std::string_view belul;
            if (!valasz_zarojelig(s, i, '}', belul, a.hiba) || !valasz_nevsor(belul, l, a.hiba, true)) return false;
        } else if (valasz_jel(s[i]) && s[i] != '"') {
            return a.hiba = std::string("unexpected '") + s[i] + "'", false;
        } else {
            // A bare word is a whole key, so it becomes a set of its own; "A B" is therefore two
            // keys, while one key of two names needs braces or glued letters.
            valasz_szo w;
            if (!valasz_szot_olvas(s, i, w, a.hiba)) return false;
            l.push_back(w);
        }
        a.halmazok.push_back(l);
    }
    // The comma operator stores the reason first and then yields false; the readers below fail in
    // this way too. An answer of nothing but separators ends here.
    if (a.halmazok.empty()) return a.hiba = "no key", false;
    return true;
}

// Reads a cover: dependencies separated by ";", or "none".
bool fedest_olvas(std::string_view s, allitas& a) {
    // "none" succeeds with fuggok left empty, which keeps a claimed empty cover apart from an
    // answer where nothing was written, refused at the end.
    if (valasz_kisbetus(std::string(s)) == "none") return true;
    while (!s.empty()) {
        std::size_t vege = valasz_kivul(s, ';');
        std::string_view resz = valasz_nyes(s.substr(0, vege));
        // Without a further ";" the rest becomes empty and the loop ends; resz already holds the
        // last piece.
        s = vege == std::string_view::npos ? std::string_view() : s.substr(vege + 1);
        // Empty pieces are passed over, so "A->B; C->D;" gives two dependencies and the closing
        // ";" does no harm.
        if (resz.empty()) continue;
        std::size_t hossz = 0, hol = valasz_nyil(resz, hossz);
        if (hol == std::string_view::npos) return a.hiba = "'" + std::string(resz) + "' has no arrow", false;
        std::size_t tobb = 0;
        // The search starts after the first arrow, so that it is not found again. "A->B C->D" is
        // caught here instead of being read as one long right side.
        if (valasz_nyil(resz.substr(hol + hossz), tobb) != std::string_view::npos)
            return a.hiba = "'" + std::string(resz) + "' has two arrows: write ';' between dependencies", false;
        valasz_fugg f;
        // The new text is built from the reason valasz_nevsor left in a.hiba before it is
        // assigned, so the prefix goes in front of that reason instead of replacing it.
        if (!valasz_nevsor(resz.substr(0, hol), f.bal, a.hiba, false)) return a.hiba = "the left side of '" + std::string(resz) + "': " + a.hiba, false;
        if (!valasz_nevsor(resz.substr(hol + hossz), f.jobb, a.hiba, false))
            return a.hiba = "the right side of '" + std::string(resz) + "': " + a.hiba, false;
        a.fuggok.push_back(f);
    }
    if (a.fuggok.empty()) return a.hiba = "no dependency: write 'none' for a cover of none", false;
    return true;
}

// Reads a decomposition: subschemas R1(A, B), R1 = {A, B}, {A, B} or AB, separated by commas.
bool reszeket_olvas(std::string_view s, allitas& a) {
    // Each round takes one separator or one subschema. "R1(A, B), R2 = {B, C}, CD" gives three
    // parts: R1 and R2 with their names, and one with no name whose only word is CD.
    for (std::size_t i = 0; i < s.size();) {
        if (valasz_elvalaszto(s[i])) {
            ++i;
            continue;
        }
        valasz_resz r;
        std::string_view belul;
        if (s[i] == '{') {
            if (!valasz_zarojelig(s, i, '}', belul, a.hiba) || !valasz_nevsor(belul, r.attr, a.hiba, false)) return false;
            a.reszek.push_back(r);
            continue;
        }
        if (valasz_jel(s[i]) && s[i] != '"') return a.hiba = std::string("unexpected '") + s[i] + "'", false;
        valasz_szo w;
        if (!valasz_szot_olvas(s, i, w, a.hiba)) return false;
        // j looks past the blanks while i stays just after the word. Only when "(" or "=" follows
        // was the word a subschema's name; otherwise i has not moved and the blanks are read as
        // separators in the next round.
        std::size_t j = i;
        while (j < s.size() && valasz_szokoz(s[j])) ++j;
        if (j < s.size() && (s[j] == '(' || s[j] == '=')) {
            if (s[j] == '=') {
                ++j;
                while (j < s.size() && valasz_szokoz(s[j])) ++j;
                // After "=" only braces will do: "R1 = AB" is refused, not read as a subschema
                // named R1 with the attributes AB.
                if (j >= s.size() || s[j] != '{') return a.hiba = "'=' without a set in braces after it", false;
            }
            i = j;
            // s[j] is the opening character by now: "(" right after the name, or the "{" that the
            // "=" branch moved to. It decides which closing one is looked for.
            if (!valasz_zarojelig(s, i, s[j] == '(' ? ')' : '}', belul, a.hiba)) return false;
            if (!valasz_nevsor(belul, r.attr, a.hiba, false)) return a.hiba = w.szoveg + ": " + a.hiba, false;
            r.nev = w.szoveg;
        } else {
            r.attr.push_back(w);
        }
        a.reszek.push_back(r);
    }
    if (a.reszek.empty()) return a.hiba = "no subschema", false;
    return true;
}

// Reads numbers separated by commas or blanks into ki. Returns false, with why in hiba (mi naming
// what goes there), at anything else.
bool szamsor(std::string_view s, std::vector<long>& ki, const char* mi, std::string& hiba) {
    // -1 means that no digit has been seen since the last separator, so that a written 0 still
    // counts as a number and repeated separators add nothing.
    long szam = -1;
    // One round more than there are characters: the comma supplied at the end stores the last
    // number. For "1, 2" the written comma stores 1, the blank stores nothing and the added comma
    // stores 2.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        char c = i < s.size() ? s[i] : ',';
        if (c >= '0' && c <= '9') {
            // Tested before the next digit is added, so szam is at most 1000000009 afterwards,
            // which fits a long of 32 bits too.
            if (szam > 100000000) return hiba = "a number too large", false;
            szam = (szam < 0 ? 0 : szam * 10) + (c - '0');
        } else if (valasz_elvalaszto(c)) {
            if (szam >= 0) ki.push_back(szam);
            szam = -1;
        } else {
            return hiba = "'" + std::string(1, c) + "' where " + mi + " go", false;
        }
    }
    return true;
}

// Reads the numbers of the lost dependencies, bare or in one pair of braces: "1, 3" and "{1, 3}"
// both give 1 and 3. As with a cover, "none" leaves the list empty and succeeds, while an empty
// answer is an error.
bool szamokat_olvas(std::string_view s, allitas& a) {
    s = valasz_nyes(s);
    if (valasz_kisbetus(std::string(s)) == "none") return true;
    // One character cannot be both braces, so s has at least two here and the subtraction cannot
    // wrap below zero.
    if (!s.empty() && s.front() == '{' && s.back() == '}') s = s.substr(1, s.size() - 2);
    if (!szamsor(s, a.szamok, "the dependencies' numbers or 'none'", a.hiba)) return false;
    if (a.szamok.empty()) return a.hiba = "no dependency's number: write 'none' when none is lost", false;
    return true;
}

// Accepts the two words in either case and sets a.igen only for them; any other text leaves it as
// it was and is quoted in the reason.
bool igen_nem(std::string_view s, allitas& a) {
    std::string szo = valasz_kisbetus(std::string(s));
    if (szo != "yes" && szo != "no") return a.hiba = "'" + std::string(s) + "' where 'yes' or 'no' goes", false;
    a.igen = szo == "yes";
    return true;
}

// Returns the level of the normal form written s (4 BCNF .. 1 1NF), 0 when it is none.
int szintje(std::string_view s) {
    // Blanks are dropped inside the text as well, so "3 NF" gives 3. A stricter form has the
    // higher level, and callers take 0 as a refusal.
    std::string szo;
    for (char c : s)
        if (!valasz_szokoz(c)) szo += c;
    szo = valasz_kisbetus(szo);
    return szo == "bcnf" ? 4 : szo == "3nf" ? 3 : szo == "2nf" ? 2 : szo == "1nf" ? 1 : 0;
}

// Reads what a claim is about after its word, a subschema R2 or 2, or nothing for the whole schema.
bool semat_olvas(const std::string& szo, allitas& a) {
    // Kept as written, even when it is refused below; a.sema gets only a number that passed.
    a.semanev = szo;
    if (szo.empty()) return true;
    // The R may be left out, in either case: "R2", "r2" and "2" all give 2. An R with no digit
    // after it is refused next.
    std::size_t i = szo[0] == 'R' || szo[0] == 'r' ? 1 : 0;
    long n = 0;
    if (i == szo.size()) return a.hiba = "no subschema is called '" + szo + "': write R2 or 2", false;
    for (; i < szo.size(); ++i) {
        // The bound is tested before each digit, which keeps n at 1000000009 or less, so the cast
        // to int below loses nothing.
        if (szo[i] < '0' || szo[i] > '9' || n > 100000000) return a.hiba = "no subschema is called '" + szo + "': write R2 or 2", false;
        n = n * 10 + (szo[i] - '0');
    }
    a.sema = (int)n;
    if (a.sema == 0) return a.hiba = "no subschema is called '" + szo + "': subschemas are numbered from 1", false;
    return true;
}

// Reads a dependency as valasz_fuggoseg does, an arrow's fault said with the text: "'A B' has no arrow".
bool fuggot_olvas(std::string_view s, valasz_fugg& f, std::string& hiba) {
    // valasz_fuggoseg gives two sorts of reason. "no arrow" and "two arrows" are turned into a
    // sentence around the text; those beginning with "its " already say which side is at fault and
    // stay. The prefixes written there and the test here have to change together.
    if (valasz_fuggoseg(s, f, hiba)) return true;
    if (hiba.rfind("its ", 0) != 0) hiba = "'" + std::string(s) + "' has " + hiba;
    return false;
}

// In lower case, because they are looked for in a lower-cased copy of the line.
const char* const szabalyok[] = {"given", "reflexivity", "augmentation", "transitivity", "union", "decomposition", "pseudotransitivity"};

// Returns whether szovegsor begins with a proof line's number: digits, then "." or ")".
bool szamozott(std::string_view szovegsor) {
    // lepest_olvas relies on this test: its digit loop has no check for the end of the line and
    // stops at the "." or ")" found here.
    std::size_t i = 0;
    while (i < szovegsor.size() && szovegsor[i] >= '0' && szovegsor[i] <= '9') ++i;
    return i > 0 && i < szovegsor.size() && (szovegsor[i] == '.' || szovegsor[i] == ')');
}

// Reads a proof's line, "3. A -> C  transitivity 1, 2": its number, its dependency, the last of
// its words that is a rule's name, and the numbers after that.
valasz_lepes lepest_olvas(std::string_view szovegsor, long sorszam) {
    // A line that cannot be read is still returned, with the reason in its own hiba, so it keeps
    // its place in the proof and the other lines are read as usual.
    valasz_lepes l;
    l.sorszam = sorszam;
    std::size_t i = 0;
    for (; szovegsor[i] >= '0' && szovegsor[i] <= '9'; ++i) {
        if (l.szam > 100000000) return l.hiba = "a line number too large", l;
        l.szam = l.szam * 10 + (szovegsor[i] - '0');
    }
    // The character skipped is the "." or ")" after the number. For "3. A -> C  transitivity 1, 2"
    // tobbi is "A -> C  transitivity 1, 2".
    std::string_view tobbi = valasz_nyes(szovegsor.substr(i + 1));
    // Positions found in kis are used to cut tobbi below, so lowering the case must keep the
    // length in bytes.
    std::string kis = valasz_kisbetus(std::string(tobbi));
    std::size_t hol = std::string::npos, hossz = 0;
    for (const char* sz : szabalyok) {
        std::string szo = sz;
        for (std::size_t p = kis.find(szo); p != std::string::npos; p = kis.find(szo, p + 1)) {
            // A rule counts only as a whole word: without this, "pseudotransitivity" would also
            // match "transitivity" at its seventh letter.
            bool eleje = p == 0 || valasz_elvalaszto(kis[p - 1]), vege = p + szo.size() == kis.size() || valasz_elvalaszto(kis[p + szo.size()]);
            // The rightmost match wins whatever the order of the rules, so an attribute may bear a
            // rule's name: in "union -> A given" the match at 11 beats the one at 0. In "A -> C
            // transitivity 1, 2" hol is 8 and hossz 12, leaving " 1, 2" for the numbers.
            if (eleje && vege && (hol == std::string::npos || p > hol)) hol = p, hossz = szo.size(), l.szabaly = szo;
        }
    }
    if (hol == std::string::npos) return l.hiba = "no rule is named (given, reflexivity, augmentation, transitivity, union, decomposition or pseudotransitivity)", l;
    if (!fuggot_olvas(valasz_nyes(tobbi.substr(0, hol)), l.f, l.hiba)) return l;
    // The result is not needed, since a failure leaves its reason in l.hiba. No numbers at all is
    // accepted here, as a "given" line has none.
    szamsor(tobbi.substr(hol + hossz), l.hivatkozas, "the numbers of the lines it uses", l.hiba);
    return l;
}

// Reads the head of a claim, fej, into a's kind and what it is about. Returns false, with why.
bool fejet_olvas(const std::string& fej, allitas& a) {
    // Besides the kind, this settles a.fej, the claim's name in one spelling: "Key 2" and "keys
    // r2" both become "keys R2". Answers and points files both come through here, so their heads
    // come out alike. For a closure a.fej is left empty and the caller puts in the head as
    // written.
    std::string kis = valasz_kisbetus(fej);
    auto utana = [&](const char* szo) -> const char* {
        std::size_t n = std::char_traits<char>::length(szo);
        // The word must end the head or be followed by a blank, so "keyset" matches neither "keys"
        // nor "key".
        if (kis.compare(0, n, szo) != 0 || (kis.size() > n && kis[n] != ' ')) return nullptr;
        // Points into fej, not kis, to keep the case of the names, and is valid only while fej
        // lives. When nothing follows the word it points to the closing null: an empty text,
        // unlike the nullptr that means another head.
        return fej.c_str() + std::min(kis.size(), n + 1);
    };
    const char* tobb = nullptr;
    // These three are compared whole, since they are about the whole decomposition; "lossless R2"
    // falls through to the refusal at the end.
    if (kis == "preserving") a.fajta = allitas_fajta::orzo;
    else if (kis == "lost") a.fajta = allitas_fajta::elveszett;
    else if (kis == "lossless") a.fajta = allitas_fajta::veszteseg;
    else if ((tobb = utana("keys")) || (tobb = utana("key"))) {
        a.fajta = allitas_fajta::kulcsok;
        a.fej = "keys";
    } else if ((tobb = utana("normal form"))) {
        a.fajta = allitas_fajta::forma;
        a.fej = "normal form";
    } else if ((tobb = utana("minimal cover")) || (tobb = utana("cover"))) {
        a.fajta = allitas_fajta::fedes;
        a.fej = "cover";
    } else if ((tobb = utana("closure"))) {
        a.fajta = allitas_fajta::lezaras;
        // The set asked about has to be element 0: erteket_olvas appends the claimed closure after
        // it and reads into element 1.
        a.halmazok.emplace_back();
        if (!valasz_nevsor(tobb, a.halmazok[0], a.hiba, true)) return a.hiba = "the set whose closure is claimed: " + a.hiba, false;
        return true;
    } else if ((tobb = utana("proof"))) {
        a.fajta = allitas_fajta::bizonyitas;
        // A points file names a proof by its dependency: "proof A -> D: 2".
        if (*tobb && !fuggot_olvas(tobb, a.bizonyitando, a.hiba)) return a.hiba = "the dependency proved: " + a.hiba, false;
        a.fej = valasz_tomorit(std::string("proof ") + tobb);
        return true;
    } else if ((tobb = utana("decomposition"))) {
        a.fajta = allitas_fajta::felbontas;
        a.szint = szintje(tobb);
        // Levels 1 and 2 are refused along with 0, text that is no normal form.
        if (a.szint != 3 && a.szint != 4) return a.hiba = "a decomposition is claimed into 3NF or BCNF, not '" + std::string(tobb) + "'", false;
        a.fej = std::string("decomposition ") + (a.szint == 4 ? "BCNF" : "3NF");
        return true;
    } else {
        return a.hiba = "no claim is about '" + fej + "'", false;
    }
    if (a.fej.empty()) a.fej = kis;
    // tobb is still null for the three heads compared whole, which take no subschema.
    if (!tobb) return true;
    if (!semat_olvas(tobb, a)) return false;
    // Built from the number, not from the text, so "2", "r2" and "R02" give one head. A claim
    // about the whole schema gets no suffix.
    if (a.sema) a.fej += " R" + std::to_string(a.sema);
    return true;
}

// Reads one claim's answer, ertek, as its kind asks.
bool erteket_olvas(std::string_view ertek, allitas& a) {
    // The kind comes from fejet_olvas, which must have succeeded on the same claim first.
    switch (a.fajta) {
        case allitas_fajta::orzo:
        case allitas_fajta::veszteseg: return igen_nem(ertek, a);
        case allitas_fajta::elveszett: return szamokat_olvas(ertek, a);
        case allitas_fajta::kulcsok: return kulcsokat_olvas(ertek, a);
        case allitas_fajta::forma:
            a.szint = szintje(ertek);
            if (!a.szint) return a.hiba = "'" + std::string(ertek) + "' where BCNF, 3NF, 2NF or 1NF goes", false;
            return true;
        case allitas_fajta::fedes: return fedest_olvas(ertek, a);
        case allitas_fajta::lezaras:
            a.halmazok.emplace_back();
            return valasz_nevsor(ertek, a.halmazok[1], a.hiba, true);
        case allitas_fajta::felbontas: return reszeket_olvas(ertek, a);
        case allitas_fajta::bizonyitas:
            // Set before the dependency is read: if that fails, the head still begins with
            // "proof", by which valasz_olvas knows that the numbered lines after it belong to this
            // proof.
            a.fej = "proof " + valasz_tomorit(ertek);
            if (!fuggot_olvas(ertek, a.bizonyitando, a.hiba)) return a.hiba = "the dependency proved: " + a.hiba, false;
            return true;
        case allitas_fajta::hibas: break;
    }
    return false;
}

// Splits szovegsor into its head, squeezed, and its answer, trimmed. Returns false when it has no colon.
bool kettevag(std::string_view szovegsor, std::string& fej, std::string_view& ertek) {
    std::size_t kettospont = valasz_kivul(szovegsor, ':');
    if (kettospont == std::string_view::npos) return false;
    fej = valasz_tomorit(szovegsor.substr(0, kettospont));
    // A view into the line, not a copy: it lasts only as long as the text the line was cut from.
    ertek = valasz_nyes(szovegsor.substr(kettospont + 1));
    return true;
}

// Calls tovabb(line, its number) for each line of szoveg that is neither blank nor a comment.
template <class F>
void soronkent(const std::string& szoveg, F&& tovabb) {
    // tovabb has no way to stop the walk; a caller that is done must ignore the remaining calls,
    // as valasz_pontok does.
    std::string_view adat(szoveg);
    if (adat.substr(0, 3) == "\xEF\xBB\xBF") adat.remove_prefix(3);
    long sorszam = 0;
    while (!adat.empty()) {
        std::size_t vege = adat.find('\n');
        std::string_view szovegsor = valasz_nyes(adat.substr(0, vege));
        adat = vege == std::string_view::npos ? std::string_view() : adat.substr(vege + 1);
        // Counted before blank lines and comments are passed over, so the numbers are those of the
        // lines in the file.
        ++sorszam;
        if (szovegsor.empty() || szovegsor.front() == '#') continue;
        tovabb(szovegsor, sorszam);
    }
}

}  // namespace

// The arrows are checked before the sides, so a text without exactly one arrow leaves f untouched.
// When the right side fails, f.bal has already been read.
bool valasz_fuggoseg(std::string_view s, valasz_fugg& f, std::string& hiba) {
    std::size_t hossz = 0, hol = valasz_nyil(s, hossz), tobb = 0;
    if (hol == std::string_view::npos) return hiba = "no arrow", false;
    if (valasz_nyil(s.substr(hol + hossz), tobb) != std::string_view::npos) return hiba = "two arrows", false;
    if (!valasz_nevsor(s.substr(0, hol), f.bal, hiba, false)) return hiba = "its left side: " + hiba, false;
    if (!valasz_nevsor(s.substr(hol + hossz), f.jobb, hiba, false)) return hiba = "its right side: " + hiba, false;
    return true;
}

// Goes through the text once, each line being a proof's step, a setting or a claim. A line that
// cannot be read is not dropped: it becomes a claim of kind hibas with the reason, and reading
// goes on with the next line.
void valasz_olvas(const std::string& szoveg, valasz& v) {
    v = valasz();
    // In hundredths, so a claim is worth one point until a "points" line changes it. The value
    // holds for the claims after that line, up to the next such line.
    std::int64_t pontszam = 100;
    soronkent(szoveg, [&](std::string_view szovegsor, long sorszam) {
        // A numbered line after a proof's is one of its lines.
        // A proof's head that cannot be read keeps its lines: they are no claims of their own.
        bool bizonyitasban = !v.allitasok.empty() && (v.allitasok.back().fajta == allitas_fajta::bizonyitas ||
                                                      (v.allitasok.back().fajta == allitas_fajta::hibas && v.allitasok.back().fej.rfind("proof", 0) == 0));
        if (bizonyitasban && szamozott(szovegsor)) {
            v.allitasok.back().lepesek.push_back(lepest_olvas(szovegsor, sorszam));
            return;
        }
        allitas a;
        a.sorszam = sorszam;
        a.pontszam = pontszam;
        std::size_t rossz = 0;
        std::string fej;
        std::string_view ertek;
        if (!tankonyv_utf8(szovegsor, rossz)) {
            a.fej = "line " + std::to_string(sorszam);
            a.hiba = "not UTF-8, which an answer is read as";
        } else if (!kettevag(szovegsor, fej, ertek)) {
            a.fej = valasz_tomorit(szovegsor.substr(0, 40));
            a.hiba = "no ':' between what the claim is about and its answer";
        } else if (valasz_kisbetus(fej) == "exercise" && !v.van_feladat) {
            // Only the first such line is taken. A second one goes on to fejet_olvas, which knows
            // no such head, and ends as a claim in error.
            v.van_feladat = true;
            v.feladat = std::string(ertek);
            v.feladat_sor = sorszam;
            return;
        } else if (valasz_kisbetus(fej) == "points") {
            // pontszam is written only on success, so after a bad line the claims below keep the
            // earlier value.
            if (valasz_pontszam(std::string(ertek), pontszam)) return;
            a.fej = "points";
            a.hiba = "'" + std::string(ertek) + "' is no number of points";
        } else if (fejet_olvas(fej, a)) {
            if (a.fej.empty()) a.fej = fej;
            if (erteket_olvas(ertek, a)) {
                v.allitasok.push_back(a);
                return;
            }
            a.fajta = allitas_fajta::hibas;
        } else {
            a.fej = fej;
        }
        // Lines that failed in any way meet here; the claim keeps its line number and its points.
        a.fajta = allitas_fajta::hibas;
        v.allitasok.push_back(a);
    });
}

// Stops at the first line in error: hiba and sor then describe that line, and fejek holds the
// heads before it. On success hiba and sor are not touched, and a text with no such lines succeeds
// with fejek empty.
bool valasz_pontok(const std::string& szoveg, std::vector<allitas>& fejek, std::string& hiba, long& sor) {
    fejek.clear();
    bool jo = true;
    soronkent(szoveg, [&](std::string_view szovegsor, long sorszam) {
        if (!jo) return;
        std::string fej;
        std::string_view ertek;
        allitas a;
        a.sorszam = sorszam;
        std::size_t rossz = 0;
        if (!tankonyv_utf8(szovegsor, rossz)) hiba = "not UTF-8";
        else if (!kettevag(szovegsor, fej, ertek)) hiba = "no ':' between a claim's head and its points";
        else if (!fejet_olvas(fej, a)) hiba = a.hiba;
        else if (!valasz_pontszam(std::string(ertek), a.pontszam)) hiba = "'" + std::string(ertek) + "' is no number of points";
        else {
            if (a.fej.empty()) a.fej = fej;
            fejek.push_back(a);
            return;
        }
        sor = sorszam;
        jo = false;
    });
    return jo;
}

// Reads points into hundredths without floating point: "2" gives 200, "2.5" gives 250 and "2.05"
// gives 205. szazad is written only when the whole text is a number.
bool valasz_pontszam(const std::string& s, std::int64_t& szazad) {
    std::int64_t egesz = 0, tort = 0;
    std::size_t i = 0, szamjegyek = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++szamjegyek) {
        egesz = egesz * 10 + (s[i] - '0');
        // Checked after each digit, so a long row of digits is refused well before egesz could
        // overflow; 1000000 itself is still accepted.
        if (egesz > 1000000) return false;
    }
    // At least one digit must stand before the point, so ".5" is refused; a sign is refused here
    // too.
    if (szamjegyek == 0) return false;
    if (i < s.size() && s[i] == '.') {
        std::size_t tizedes = 0;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++tizedes) {
            // A third decimal is refused, not rounded away.
            if (tizedes == 2) return false;
            tort = tort * 10 + (s[i] - '0');
        }
        if (tizedes == 0) return false;
        // One decimal is tenths: the 5 of "2.5" becomes 50, while "2.05" already counts in
        // hundredths.
        if (tizedes == 1) tort *= 10;
    }
    // Anything left over, such as a blank or a unit, makes the text no number.
    if (i != s.size()) return false;
    szazad = egesz * 100 + tort;
    return true;
}

// Turns what valasz_pontszam reads back into its shortest text: 300 gives "3", 250 gives "2.5" and
// 205 gives "2.05".
std::string valasz_pontszoveg(std::int64_t szazad) {
    std::string ki = std::to_string(szazad / 100);
    std::int64_t tort = szazad % 100;
    // The last digit decides between two decimals and one. The tens digit is written even when it
    // is 0, or 205 would come out as "2.5".
    if (tort) ki += tort % 10 ? "." + std::string(1, (char)('0' + tort / 10)) + (char)('0' + tort % 10) : "." + std::string(1, (char)('0' + tort / 10));
    return ki;
}

// Returns nev as it can stand in an answer: bare, or in quotes when it is empty or holds something
// with a meaning in the notation. A1 stays as it is, while A-B is quoted because "-" may begin an
// arrow.
std::string valasz_nev(const std::string& nev) {
    // The arrow character is three bytes long, so it is looked for as a whole; the loop below sees
    // single bytes only.
    bool sima = !nev.empty() && nev.find("\xE2\x86\x92") == std::string::npos;
    for (char c : nev) sima = sima && !valasz_szokoz(c) && !valasz_elvalaszto(c) && !valasz_jel(c) && c != ':' && c != '#' && c != '-' && c != '>';
    return sima ? nev : "\"" + nev + "\"";
}
