// The exercises' random numbers: a generator of its own, so that a seed gives the same exercise
// on every platform and in the page, whatever the standard library's distributions do.
#pragma once

#include <cstdint>

// SplitMix64: a 64-bit state that each draw moves on by a constant and mixes.
struct kocka {
    std::uint64_t allapot = 0;
};

// Returns a generator started from mag.
kocka kocka_indit(std::uint64_t mag);

// Returns the next 64 random bits of k.
std::uint64_t kocka_dob(kocka& k);

// Returns a number from 0 to n - 1, each as likely (n > 0): draws that would favour the low
// numbers are drawn again.
std::uint64_t kocka_alatt(kocka& k, std::uint64_t n);
