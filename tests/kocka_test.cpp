// The exercises' generator: the same numbers for a seed everywhere, and draws below a bound that
// favour none.

#include "driver/kocka.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Kocka, GivesSplitMix64sNumbers) {
    // SplitMix64's first outputs from the seed 0, as its reference code gives them, and from 1234567.
    kocka k = kocka_indit(0);
    EXPECT_EQ(kocka_dob(k), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(kocka_dob(k), 0x6E789E6AA1B965F4ull);
    k = kocka_indit(1234567);
    EXPECT_EQ(kocka_dob(k), 6457827717110365317ull);
    EXPECT_EQ(kocka_dob(k), 3203168211198807973ull);
}

TEST(Kocka, DrawsEveryNumberBelowTheBound) {
    for (std::uint64_t n : {1ull, 2ull, 3ull, 7ull, 10ull}) {
        kocka k = kocka_indit(n);
        std::vector<int> db((std::size_t)n, 0);
        for (int i = 0; i < 2000; ++i) {
            std::uint64_t x = kocka_alatt(k, n);
            ASSERT_LT(x, n);
            ++db[(std::size_t)x];
        }
        // 2000 draws: each number comes near 2000 / n times.
        for (int c : db) EXPECT_GT(c, 2000 / (int)n / 2) << n;
    }
    // A bound just past half of 2^64 rejects nearly half of the draws, and still ends.
    kocka k = kocka_indit(5);
    std::uint64_t n = (1ull << 63) + 1;
    for (int i = 0; i < 100; ++i) EXPECT_LT(kocka_alatt(k, n), n);
}

}  // namespace
