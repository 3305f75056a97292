// The decomposition table: loading, cell texts, extents and keres.

#include "model/tabla.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tablaig.h"
#include "model/olvaso.h"

using namespace std::string_literals;

namespace {

using sortabla = std::vector<std::vector<std::string>>;

// The cells of rows 0..sorok-1 and columns 0..oszlopok-1.
sortabla cellak(int sorok, int oszlopok) {
    sortabla t(sorok);
    for (int j = 0; j < sorok; ++j)
        for (int c = 0; c < oszlopok; ++c) t[j].push_back(tabla_cella(j, c));
    return t;
}

TEST(Feltolt, TypicalTable) {
    tablaig("A,B\nB,C\n\nA->B\n");
    // Both extents are one past the last used index: row 0 holds the names and column 0 the row
    // labels.
    EXPECT_EQ(xmax, 3);
    EXPECT_EQ(ymax, 4);
    sortabla vart = {
        {"T", "A", "B", "C", "0"},
        {"r", "0", "0", "1", "1"},
        {"r", "2", "0", "0", "2"},
        {"r", "3", "3", "3", "3"},
        {"4", "4", "4", "4", "4"},
    };
    // Five by five goes past both extents on purpose. A held attribute reads "0", any other cell
    // its row's number; row xmax still starts with "r", and the row after it is all its own
    // number.
    EXPECT_EQ(cellak(5, 5), vart);
    // The reader is left at the dependency section.
    olvaso_kovetkezo(f, str);
    EXPECT_EQ(str, "A->B");
}

TEST(Feltolt, Extents) {
    struct eset {
        std::string bemenet;
        int xmax, ymax;
    } esetek[] = {
        {"", 1, 1},
        {"\nA,B\n", 1, 1},
        {"A,B", 2, 3},
        {"A,B\nB,C", 3, 4},
        {"A,B\r\nB,C\r\n\r\nA->B\r\n", 3, 4},
        {"A,A,A\n\n", 2, 2},
        {",\n\n", 2, 2},
        {"a,A, A,A \n\n", 2, 5},
        {"   \n\n", 2, 2},
        {"A\rB\n\n", 2, 2},
    };
    // The first blank line ends the subschemas, so "\nA,B\n" has none. Repeated names share a
    // column, and "," is the empty name twice, hence one attribute.
    for (const auto& e : esetek) {
        tablaig(e.bemenet);
        EXPECT_EQ(xmax, e.xmax) << e.bemenet;
        EXPECT_EQ(ymax, e.ymax) << e.bemenet;
    }
}

TEST(Feltolt, EmptyNamesAreAttributes) {
    tablaig(",A,\nA,,B\n\n");
    EXPECT_EQ(ymax, 4);
    EXPECT_EQ(keres(0, ""), 1);
    EXPECT_EQ(keres(0, "A"), 2);
    EXPECT_EQ(keres(0, "B"), 3);
    EXPECT_EQ(tabla_cella(1, 1), "0");
    // B is column 3 and not in row 1, so the cell holds the row's number.
    EXPECT_EQ(tabla_cella(1, 3), "1");
    EXPECT_EQ(tabla_cella(2, 1), "0");
}

TEST(Feltolt, NamesAreExactBytes) {
    // The s suffix keeps the bytes after \0; a plain literal would end the input there.
    tablaig("A,a, A,A\0,\xFF\x1A\n\n"s);
    EXPECT_EQ(ymax, 6);
    EXPECT_EQ(keres(0, "A"), 1);
    EXPECT_EQ(keres(0, "a"), 2);
    EXPECT_EQ(keres(0, " A"), 3);
    EXPECT_EQ(keres(0, "A\0"s), 4);
    EXPECT_EQ(keres(0, "\xFF\x1A"), 5);
    EXPECT_EQ(keres(0, "A "), -1);
}

TEST(Feltolt, ManySubschemasAndAttributes) {
    std::string bemenet;
    for (int j = 0; j < 300; ++j) {
        // Row j + 1 holds n(10j) to n(10j + 99), sharing 90 names with the next row. The last name
        // is n3089, and name k gets column k + 1.
        for (int c = 0; c < 100; ++c) bemenet += (c ? "," : "") + std::string("n") + std::to_string(j * 10 + c);
        bemenet += "\n";
    }
    tablaig(bemenet + "\n");
    EXPECT_EQ(xmax, 301);
    EXPECT_EQ(ymax, 3090 + 1);
    EXPECT_EQ(keres(0, "n3089"), 3090);
    EXPECT_EQ(keres(0, "n15"), 16);
    // Row 2 holds n10 to n109, columns 11 to 110: column 16 is in it, column 10 is not.
    EXPECT_EQ(tabla_cella(2, 16), "0");
    EXPECT_EQ(tabla_cella(2, 10), "2");
    EXPECT_EQ(tabla_cella(300, 3090), "0");
    EXPECT_EQ(tabla_cella(301, 0), "r");
    EXPECT_EQ(tabla_cella(302, 0), "302");
}

TEST(Keres, FindsColumnsOrMinusOne) {
    tablaig("A,B\nB,C\n\n");
    struct eset {
        int sor;
        std::string nev;
        int vart;
    } esetek[] = {
        {0, "A", 1}, {0, "C", 3}, {0, "T", -1}, {0, "", -1}, {0, "a", -1}, {0, "0", -1},
        // Other rows are searched by their cell texts.
        {1, "0", 1}, {1, "1", 3}, {2, "2", 1}, {2, "r", -1},
    };
    // The search covers columns 1 to ymax - 1 and returns the first match, so the labels "T" and
    // "r" in column 0 are not found. Row 1 reads 0, 0, 1, which puts "0" at 1 and "1" at 3.
    for (const auto& e : esetek) EXPECT_EQ(keres(e.sor, e.nev), e.vart) << e.sor << " " << e.nev;
}

TEST(Keres, NoSubschemasNoAttributes) {
    tablaig("\nA,B\n");
    EXPECT_EQ(keres(0, "A"), -1);
    EXPECT_EQ(keres(0, ""), -1);
}

TEST(Keres, AttributeNamedT) {
    tablaig("T,0\n\n");
    // The attribute T is found in its own column, not confused with the same text in column 0.
    EXPECT_EQ(keres(0, "T"), 1);
    EXPECT_EQ(keres(0, "0"), 2);
    EXPECT_EQ(tabla_cella(0, 2), "0");
}

}  // namespace
