// libFuzzer entry point: one whole run in memory per input, its properties checked.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/ellenoriz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    std::string hiba = ellenoriz(std::string(reinterpret_cast<const char*>(adat), meret));
    if (!hiba.empty()) {
        std::fprintf(stderr, "property failed: %s\n", hiba.c_str());
        std::abort();
    }
    return 0;
}
