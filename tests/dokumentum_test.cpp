// The document: each dependency's verdict and a lost one's Z as the plain test has them, and
// the chase part, as much of the chase as fits within its bound, the rest counted.

#include "driver/dokumentum.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "bench/alakzat.h"
#include "engine/uldoz.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"
#include "tests/egyszeru.h"
#include "tests/tablaig.h"

namespace {

// A lost dependency's Z is listed in increasing order, -1 (the names in no subschema) first: on
// Zs small beside the schema, and on those that hold much of it, which are counted over the columns.
TEST(Dokumentum, EveryDependencysVerdictAndZAreThePlainTests) {
    // A long chain of rows, two of its links walked back: Z joins A3, then A2.
    std::string vissza;
    for (int i = 0; i < 40; ++i) vissza += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
    const std::string bemenetek[] = {
        alakzat("randomdense", 120, 2),  // Zs of most of the schema
        alakzat("lostwalks", 100),       // Zs from one attribute to the whole chain
        vissza + "\nA1->A0\nA1->X\nA3->A2\nA3->X\n",
        // Z of the last columns and what no subschema holds; Z of the whole schema.
        "A,B\nB,C\nC,D\n\nX,B->A\nB->C\nC->D\n",
        "A,B\nB,C,D\n\nA->B\nB->C\nC->D\nD->A\nA->X\n",
        "A,B\nB,C\nC,D\n\nD->C\nC->B\nD->X\n",  // the last column joins Z first
    };
    int kicsik = 0, nagyok = 0;
    for (const std::string& be : bemenetek) {
        verdiktje(be);
        std::string dokumentum;
        dokumentum_keszit(dokumentum, false);
        nlohmann::json d = nlohmann::json::parse(dokumentum);
        ASSERT_EQ(d["dependencies"].size(), (std::size_t)fuggszam) << be;
        for (int k = 0; k < fuggszam; ++k) {
            const nlohmann::json& f = d["dependencies"][(std::size_t)k];
            lista z = egyszeru_z(baltomb[k]);
            std::sort(z.begin(), z.end());
            z.erase(std::unique(z.begin(), z.end()), z.end());
            bool orzo = egyszeru_reszhalmaza(jobbtomb[k], z);
            ASSERT_EQ(f["preserved"], orzo) << be << "dependency " << k + 1;
            if (orzo) continue;
            ASSERT_EQ(f["z"].get<lista>(), z) << be << "dependency " << k + 1;
            ++(16 * z.size() < (std::size_t)ymax ? kicsik : nagyok);
        }
    }
    EXPECT_GT(kicsik, 0);
    EXPECT_GT(nagyok, 0);
}

TEST(Dokumentum, TheChaseIsListedWithinItsBoundAndCountedWhole) {
    struct eset {
        const char* fajta;
        long n;
        bool egesz;  // every step and the end tableau's cells fit
    } esetek[] = {
        {"keyall", 20, true},       // 400 cells made a
        {"keyall", 400, false},     // 160,000: past 1 MiB, a 5 KB input
        {"joinchain", 3000, true},  // a step a row: within 1 MiB
        {"joinlossy", 2000, true},  // no step at all
    };
    for (const auto& e : esetek) {
        std::string be = alakzat(e.fajta, e.n);
        verdiktje(be);
        std::string dokumentum;
        dokumentum_keszit(dokumentum, true);
        uldozes u;
        uldoz_indit(u, true);
        uldoz_fut(u, true);
        nlohmann::json d = nlohmann::json::parse(dokumentum);
        const nlohmann::json& c = d["chase"];
        std::size_t resz = c["steps"].dump().size() + c["tableau"]["shared"].dump().size();
        EXPECT_LE(resz, dokumentum_uldozes_keret(be.size())) << e.fajta << e.n;
        ASSERT_EQ(c["step_count"], u.lepesek.size()) << e.fajta << e.n;
        EXPECT_EQ(!c.contains("not_listed"), e.egesz) << e.fajta << e.n;
        EXPECT_EQ(c["steps"].size() == u.lepesek.size() && !c["tableau"]["shared"].is_null(), e.egesz) << e.fajta << e.n;
        // Those listed are the first steps, in order.
        for (std::size_t i = 0; i < c["steps"].size(); ++i) {
            ASSERT_EQ(c["steps"][i]["dependency"], u.lepesek[i].fugg + 1) << e.fajta << e.n << " step " << i;
            ASSERT_EQ(c["steps"][i]["rows"][1], u.lepesek[i].sor2) << e.fajta << e.n << " step " << i;
        }
        if (!e.egesz) {
            std::size_t valtozasok = 0;
            for (const auto& l : c["steps"]) valtozasok += l["changes"].size();
            EXPECT_GT(valtozasok, 10000u) << "the bound lists a good part, not nothing: " << e.fajta;
        }
    }
}

}  // namespace
