// Writes a generated input to standard output: gen ATTRIBUTES SUBSCHEMAS DEPENDENCIES KIND [SEED].
// Subschemas hold random attributes, about ATTRIBUTES/SUBSCHEMAS + 1 each, every attribute in at
// least one; dependencies have 1 or 2 names on the left and 1 on the right. KIND "preserving"
// draws each dependency inside one subschema; "random" draws its attributes freely; "key" puts
// one more attribute, the key k, into every subschema, and makes every dependency k -> one of the
// others, as a decomposition of a relation by its key does.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: gen ATTRIBUTES SUBSCHEMAS DEPENDENCIES preserving|random|key [SEED]\n");
        return 2;
    }
    int n = std::atoi(argv[1]), m = std::atoi(argv[2]), d = std::atoi(argv[3]);
    std::string fajta = argv[4];
    bool orzo = fajta == "preserving", kulcs = fajta == "key";
    std::mt19937_64 vel(argc > 5 ? std::strtoull(argv[5], nullptr, 10) : 1);
    auto egy = [&](std::size_t h) { return (std::size_t)(vel() % h); };

    std::vector<int> sorrend(n);
    for (int i = 0; i < n; ++i) sorrend[i] = i + 1;
    std::shuffle(sorrend.begin(), sorrend.end(), vel);
    std::vector<std::vector<int>> sorok(m);
    for (int i = 0; i < n; ++i) sorok[i % m].push_back(sorrend[i]);
    for (auto& s : sorok) {
        int x = (int)egy(n) + 1;
        if (std::find(s.begin(), s.end(), x) == s.end()) s.push_back(x);
        std::shuffle(s.begin(), s.end(), vel);
    }
    std::string ki;
    for (const auto& s : sorok) {
        for (std::size_t i = 0; i < s.size(); ++i) ki += (i ? ",a" : "a") + std::to_string(s[i]);
        ki += kulcs ? ",k\n" : "\n";
    }
    ki += '\n';
    for (int k = 0; k < d; ++k) {
        std::vector<int> nevek;
        if (kulcs) {
            ki += "k->a" + std::to_string(egy(n) + 1) + "\n";
            continue;
        }
        if (orzo) {
            std::vector<int> s;
            do s = sorok[egy(m)]; while (s.size() < 2);
            std::shuffle(s.begin(), s.end(), vel);
            std::size_t bal = s.size() >= 3 ? 1 + egy(2) : 1;
            nevek.assign(s.begin(), s.begin() + (long)bal + 1);
        } else {
            std::size_t bal = 1 + egy(2);
            for (std::size_t i = 0; i <= bal; ++i) nevek.push_back((int)egy(n) + 1);
        }
        for (std::size_t i = 0; i + 1 < nevek.size(); ++i) ki += (i ? ",a" : "a") + std::to_string(nevek[i]);
        ki += "->a" + std::to_string(nevek.back()) + "\n";
    }
    std::fwrite(ki.data(), 1, ki.size(), stdout);
    return 0;
}
