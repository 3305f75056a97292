// The textbook notation: each form read as the tool's own, and every line it refuses, with where.

#include "model/tankonyv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct olvasott {
    bool jo;
    std::string sajat;
    hibajel hiba;
};

olvasott olvas(const std::string& bemenet) {
    olvasott o;
    o.jo = tankonyv_olvas(bemenet, "in.txt", o.sajat, o.hiba);
    return o;
}

TEST(Tankonyv, EachFormReadsAsTheToolsOwn) {
    struct eset {
        const char* bemenet;
        const char* sajat;
    } esetek[] = {
        {"", "\n"},
        {"A, B\n", "A,B\n\n"},
        {"A -> B\n", "\nA->B\n"},
        {"R1(A, B, C)\n", "A,B,C\n\n"},
        {"R1 = {A, B, C}\n", "A,B,C\n\n"},
        {"{A,B,C}\n", "A,B,C\n\n"},
        {"  A ,B,  C  \n", "A,B,C\n\n"},
        {"R1(A B)\nR2(B C)\nA -> B\n", "A,B\nB,C\n\nA->B\n"},
        {"A,B\n\n\nA->B\n\nB->A\n", "A,B\n\nA->B\nB->A\n"},
        {"A,B,C\nA, B -> C\n{A, B} -> {C}\nA B -> C\nAB -> C\n", "A,B,C\n\nA,B->C\nA,B->C\nA,B->C\nA,B->C\n"},
        {"A,B,C\nA \xE2\x86\x92 B\nB => C\n", "A,B,C\n\nA->B\nB->C\n"},
        {"R1(ABC)\nAB->C\n", "A,B,C\n\nA,B->C\n"},
        // Names longer than a letter: capitals together are one name when nothing says otherwise.
        {"R1(Name, City)\nName -> City\n", "Name,City\n\nName->City\n"},
        {"R(Name, AB, C)\nAB -> C\n", "Name,AB,C\n\nAB->C\n"},
        {"R(Name, A, B)\n\"AB\" -> Name\n", "Name,A,B\n\nAB->Name\n"},
        {"R(x1, x2)\nx1 -> x2\n", "x1,x2\n\nx1->x2\n"},
        // The input's own line ends and byte order mark; names beyond ASCII.
        {"\xEF\xBB\xBFR(A, B)\r\nA -> B\r\n", "A,B\n\nA->B\n"},
        // A lone carriage return is a blank: the tool's notation would end a line there.
        {"\r\r\nA\n", "A\n\n"},
        {"A\rB\r\r\nA->B\r\r\n", "A,B\n\nA->B\n"},
        {"R(\xC3\x89, B)\n\xC3\x89 -> B", "\xC3\x89,B\n\n\xC3\x89->B\n"},
        // A right side may hold a dash; the tool's arrow is the first one on the line.
        {"R(a, b-c)\na -> b-c\n", "a,b-c\n\na->b-c\n"},
        // A quoted name is one name, whatever it holds: no '=', '(', ')' or arrow in it counts.
        {"\"a=b\", C\n\"a=b\" -> C\n", "a=b,C\n\na=b->C\n"},
        {"R1(\"a(b\", \"c)\")\n", "a(b,c)\n\n"},
        {"R1 = {\"p=q\", \"r(s\"}\n", "p=q,r(s\n\n"},
        {"R(\"p=>q\", \"r\xE2\x86\x92s\", A)\n\"p=>q\" -> \"r\xE2\x86\x92s\"\nA => \"p=>q\"\n",
         "p=>q,r\xE2\x86\x92s,A\n\np=>q->r\xE2\x86\x92s\nA->p=>q\n"},
        {"R(A, \"x->y\")\nA -> \"x->y\"\n", "A,x->y\n\nA->x->y\n"},
    };
    for (const auto& e : esetek) {
        olvasott o = olvas(e.bemenet);
        EXPECT_TRUE(o.jo) << e.bemenet << ": " << o.hiba.mi;
        EXPECT_EQ(o.sajat, e.sajat) << e.bemenet;
    }
}

TEST(Tankonyv, RefusesWithTheLineAndCharacter) {
    struct eset {
        const char* bemenet;
        long sorszam, oszlop;
        const char* mi;
    } esetek[] = {
        {"R(Name, A, B)\nAB -> Name\n", 2, 1,
         "'AB' can be read as one name or as the names A, B: write A, B for several names, or \"AB\" for one"},
        {"R(A, B, C)\nAB, C -> A\n", 2, 1,
         "'AB' can be read as one name or as the names A, B: write A, B for several names, or \"AB\" for one"},
        {"A,B\n -> B\n", 2, 2, "a dependency with no left side"},
        {"A,B\nA ->\n", 2, 5, "a dependency with no right side"},
        {"A,B\nA -> B -> C\n", 2, 8, "a dependency with a second arrow"},
        {"A -> B\nA, B\n", 2, 1, "a subschema after the dependencies: the subschemas come first"},
        {"R1()\n", 1, 4, "a subschema with no attributes"},
        {"R1 = {}\n", 1, 6, "a subschema with no attributes"},
        {"(A, B)\n", 1, 1, "a subschema's name is missing before '('"},
        {"R1 = {A, B\n", 1, 6, "'{' without its '}'"},
        {"R1(A, (B))\n", 1, 7, "unexpected '('"},
        {"A, \"B\n", 1, 4, "a quote without its end"},
        {"A, \"\"\n", 1, 4, "an empty name"},
        {"\xC3\x89, \xE9\n", 1, 4, "not UTF-8, which the textbook notation is read as"},
        {"R(a-b, c)\na-b -> c\n", 2, 1, "'a-b' on a left side holds '-', which the tool's notation takes for its arrow"},
        {"R(\"a,b\")\n", 1, 3, "a name with a comma, which the tool's notation cannot hold"},
        {"R1(A, B\n", 1, 3, "'(' without its ')'"},
        {"R1(A, B) % note\n", 1, 10, "something after the subschema's ')'"},
        // Capitals beside other capitals, with no name longer than a letter but them.
        {"AB, CD\n", 1, 1, "'AB' can be read as one name or as the names A, B: write A, B for several names, or \"AB\" for one"},
        // The character, not the byte, after other names of the line.
        {"A, \xC3\x89, B, \"\n", 1, 10, "a quote without its end"},
        {"\xC3\x89\xC3\x89, \"\n", 1, 5, "a quote without its end"},
    };
    for (const auto& e : esetek) {
        olvasott o = olvas(e.bemenet);
        EXPECT_FALSE(o.jo) << e.bemenet;
        EXPECT_EQ(o.hiba.mi, e.mi) << e.bemenet;
        EXPECT_EQ(o.hiba.fajl, "in.txt") << e.bemenet;
        EXPECT_EQ(o.hiba.sorszam, e.sorszam) << e.bemenet;
        EXPECT_EQ(o.hiba.oszlop, e.oszlop) << e.bemenet;
    }
}

}  // namespace
