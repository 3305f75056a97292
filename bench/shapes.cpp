// Writes an input of a shape that is hard for the test to standard output: shapes KIND N [M]
// (the shapes are listed in alakzat.h).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/alakzat.h"

int main(int argc, char* argv[]) {
    long n = argc > 2 ? std::atol(argv[2]) : 0, m = argc > 3 ? std::atol(argv[3]) : 1000;
    std::string ki = n > 0 ? alakzat(argv[1], n, m) : "";
    if (ki.empty()) {
        std::fprintf(stderr,
                     "usage: shapes chain|chainback|steps|lostwalks|cycle|chainrows|keyall|keyeach|keypair|star|hub|wideleft|widerow|longleft|wideone|keywide|widepairs|pairchain|lostkeys|randomwide|randomdense|keypairs|keysrandom|keyhalf|twowide|projshare|joinchain|joinback|joinchainlost|joinwide|joinlossy|joinkey|joinkeylost|joinpairs N [M]\n");
        return 2;
    }
    std::fwrite(ki.data(), 1, ki.size(), stdout);
    return 0;
}
