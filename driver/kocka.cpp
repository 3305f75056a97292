// The exercises' random numbers.

#include "driver/kocka.h"

kocka kocka_indit(std::uint64_t mag) { return kocka{mag}; }

std::uint64_t kocka_dob(kocka& k) {
    std::uint64_t z = (k.allapot += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t kocka_alatt(kocka& k, std::uint64_t n) {
    // The largest multiple of n that 2^64 holds: draws at or past it are drawn again.
    std::uint64_t hatar = UINT64_MAX - UINT64_MAX % n;
    std::uint64_t x;
    do x = kocka_dob(k);
    while (x >= hatar && hatar != 0);
    return x % n;
}
