// Inputs of the shapes that are hard for the test, for the benchmark and the tests alike.
#pragma once

#include <string>

// Returns the input of shape fajta at size n (m: a second size, where the shape has one), or ""
// for a shape it does not know:
//   chain: subschemas A_i,A_{i+1} (i < n), dependencies A_i->A_{i+1}, then A_i->A_n for every i;
//   chainback: the same, the dependencies in reverse order;
//   steps: subschemas A_i,A_{i+1}, dependencies A_i->A_{i+1};
//   lostwalks: steps, and a subschema X,Y, and A_i->X for every i: each walks the chain and fails;
//   cycle: subschemas A_i,A_{i+1 mod n}, dependencies A_i->A_{i+1 mod n};
//   keyall: subschemas K,A_i, one dependency K->A_0,...,A_{n-1};
//   keyeach: one subschema K,A_0,...,A_{n-1}, dependencies K->A_i;
//   keypair: one subschema K,L,A_0,...,A_{n-1}, dependencies K,L->A_i;
//   star: subschemas K,A_i, dependencies K->A_i;
//   hub: subschemas K,A_i,B_i, dependencies K,A_i->B_i;
//   wideleft: subschemas A_i,B_i and C,D, one dependency A_0,...,A_{n-1}->C;
//   widerow: one subschema A_0,...,A_{n-1}, dependencies A_{2i}->A_{2i+1} for i < m;
//   longleft: one subschema A,B and one dependency whose left side is n commas.
inline std::string alakzat(const std::string& fajta, long n, long m = 0) {
    std::string ki;
    auto a = [](long i) { return "A" + std::to_string(i); };
    auto sor = [&](const std::string& s) { ki += s + "\n"; };
    auto lanc = [&](bool kor) {
        for (long i = 0; i < n; ++i) sor(a(i) + "," + a(kor ? (i + 1) % n : i + 1));
    };
    if (fajta == "chain" || fajta == "chainback") {
        lanc(false);
        ki += "\n";
        std::string f;
        for (long i = 0; i < n; ++i) f += a(i) + "->" + a(i + 1) + "\n";
        for (long i = 0; i < n; ++i) f += a(i) + "->" + a(n) + "\n";
        if (fajta == "chainback") {
            std::string vissza;
            for (std::size_t veg = f.size(); veg > 0;) {
                std::size_t eleje = f.rfind('\n', veg - 2);
                eleje = eleje == std::string::npos ? 0 : eleje + 1;
                vissza += f.substr(eleje, veg - eleje);
                veg = eleje;
            }
            f = vissza;
        }
        ki += f;
    } else if (fajta == "steps" || fajta == "lostwalks" || fajta == "cycle") {
        lanc(fajta == "cycle");
        if (fajta == "lostwalks") sor("X,Y");
        ki += "\n";
        for (long i = 0; i < n; ++i) sor(a(i) + "->" + a(fajta == "cycle" ? (i + 1) % n : i + 1));
        if (fajta == "lostwalks")
            for (long i = 0; i < n; ++i) sor(a(i) + "->X");
    } else if (fajta == "keyall") {
        for (long i = 0; i < n; ++i) sor("K," + a(i));
        ki += "\nK->";
        for (long i = 0; i < n; ++i) ki += (i ? "," : "") + a(i);
        ki += "\n";
    } else if (fajta == "keyeach" || fajta == "keypair") {
        std::string kulcs = fajta == "keyeach" ? "K" : "K,L";
        ki += kulcs;
        for (long i = 0; i < n; ++i) ki += "," + a(i);
        ki += "\n\n";
        for (long i = 0; i < n; ++i) sor(kulcs + "->" + a(i));
    } else if (fajta == "star") {
        for (long i = 0; i < n; ++i) sor("K," + a(i));
        ki += "\n";
        for (long i = 0; i < n; ++i) sor("K->" + a(i));
    } else if (fajta == "hub") {
        for (long i = 0; i < n; ++i) sor("K," + a(i) + ",B" + std::to_string(i));
        ki += "\n";
        for (long i = 0; i < n; ++i) sor("K," + a(i) + "->B" + std::to_string(i));
    } else if (fajta == "wideleft") {
        for (long i = 0; i < n; ++i) sor(a(i) + ",B" + std::to_string(i));
        sor("C,D");
        ki += "\n";
        for (long i = 0; i < n; ++i) ki += (i ? "," : "") + a(i);
        ki += "->C\n";
    } else if (fajta == "widerow") {
        for (long i = 0; i < n; ++i) ki += (i ? "," : "") + a(i);
        ki += "\n\n";
        for (long i = 0; i < m && 2 * i + 1 < n; ++i) sor(a(2 * i) + "->" + a(2 * i + 1));
    } else if (fajta == "longleft") {
        ki = "A,B\n\n" + std::string((std::size_t)n, ',') + "->A\n";
    }
    return ki;
}
