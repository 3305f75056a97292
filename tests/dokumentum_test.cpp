// The document's chase part: as much of the chase as fits within its bound, the rest counted.

#include "driver/dokumentum.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "bench/alakzat.h"
#include "engine/uldoz.h"
#include "tests/tablaig.h"

namespace {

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
