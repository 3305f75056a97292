// Inputs of the shapes that are hard for the test, for the benchmark and the tests alike.
#pragma once

#include <algorithm>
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
//   longleft: one subschema A,B and one dependency whose left side is n commas;
//   wideone: one subschema A_0,...,A_{n-1}, one subschema B, one dependency A_0,...,A_{n-1}->B;
//   keywide: subschemas K,B_0,...,B_{n-1} and W, dependencies K->B_0,...,B_{n-1} and K->W;
//   widepairs: subschemas A_0,...,A_{n-1}, A_i,B_i and C, one dependency A_0,...,A_{n-1}->C;
//   pairchain: subschemas P_i,Q_i,C_0,X_i, C_i,C_{i+1} and Y; dependencies P_i,Q_i->C_0,
//     C_i->C_{i+1}, then P_0,Q_0,...,P_{n-1},Q_{n-1}->Y;
//   lostkeys: subschemas K,B_0,...,B_{n-1}, B_{n-1},Y, W and each D_i; dependencies
//     K->B_0,...,B_{n-1}, B_{n-1}->Y, then K,D_i->W for every i;
//   joinchain: subschemas A_i,A_{i+1}, dependencies A_i->A_{i+1}: lossless once the whole chain
//     is chased (the lossless-join test's shapes begin with "join");
//   joinback: the same, subschemas and dependencies in reverse order;
//   joinwide: one subschema A_0,...,A_{n-1} and subschemas A_i,B_i, dependencies A_i->B_i;
//   joinlossy: subschemas A_i,B_i, dependencies B_i->A_{i+1}: no row gains an a;
//   joinpairs: subschemas X_i,Z_i and X_i, then Z_i,W_{i-1},W_i, and Y; dependencies X_i->Y,
//     Z_i->Y, W_i->Y: pairs of Y's cells made one first, then each joined to the line that grows
//     along the W_i;
//   randomwide: 2n/3 attributes, n/6 random subschemas of 8, n random dependencies of 1 to 3
//     names to 1 or 2 (seed m);
//   keypairs: one subschema A_0,B_0,...,A_{n-1},B_{n-1}, dependencies A_i->B_i and B_i->A_i: its
//     keys double with each pair (the keys' and normal forms' shapes begin with "key");
//   keysrandom: one subschema A_0,...,A_{n-1} and m random dependencies of 1 to 3 of its names to one.
inline std::string alakzat(const std::string& fajta, long n, long m = 0) {
    std::string ki;
    auto a = [](long i) { return "A" + std::to_string(i); };
    auto sor = [&](const std::string& s) { ki += s + "\n"; };
    auto lanc = [&](bool korbe) {
        for (long i = 0; i < n; ++i) sor(a(i) + "," + a(korbe ? (i + 1) % n : i + 1));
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
    } else if (fajta == "wideone" || fajta == "widepairs") {
        for (long i = 0; i < n; ++i) ki += (i ? "," : "") + a(i);
        ki += "\n";
        if (fajta == "widepairs")
            for (long i = 0; i < n; ++i) sor(a(i) + ",B" + std::to_string(i));
        sor(fajta == "wideone" ? "B" : "C");
        ki += "\n";
        for (long i = 0; i < n; ++i) ki += (i ? "," : "") + a(i);
        ki += fajta == "wideone" ? "->B\n" : "->C\n";
    } else if (fajta == "keywide" || fajta == "lostkeys") {
        auto b = [](long i) { return "B" + std::to_string(i); };
        ki += "K";
        for (long i = 0; i < n; ++i) ki += "," + b(i);
        ki += "\n";
        if (fajta == "lostkeys") sor(b(n - 1) + ",Y");
        sor("W");
        if (fajta == "lostkeys")
            for (long i = 0; i < n; ++i) sor("D" + std::to_string(i));
        ki += "\nK->";
        for (long i = 0; i < n; ++i) ki += (i ? "," : "") + b(i);
        ki += "\n";
        if (fajta == "keywide") {
            sor("K->W");
        } else {
            sor(b(n - 1) + "->Y");
            for (long i = 0; i < n; ++i) sor("K,D" + std::to_string(i) + "->W");
        }
    } else if (fajta == "pairchain") {
        auto c = [](long i) { return "C" + std::to_string(i); };
        for (long i = 0; i < n; ++i) sor("P" + std::to_string(i) + ",Q" + std::to_string(i) + ",C0,X" + std::to_string(i));
        for (long i = 0; i < n; ++i) sor(c(i) + "," + c(i + 1));
        sor("Y");
        ki += "\n";
        for (long i = 0; i < n; ++i) sor("P" + std::to_string(i) + ",Q" + std::to_string(i) + "->C0");
        for (long i = 0; i < n; ++i) sor(c(i) + "->" + c(i + 1));
        for (long i = 0; i < n; ++i) ki += (i ? ",P" : "P") + std::to_string(i) + ",Q" + std::to_string(i);
        ki += "->Y\n";
    } else if (fajta == "joinchain" || fajta == "joinback") {
        bool vissza = fajta == "joinback";
        for (long j = 0; j < n; ++j) {
            long i = vissza ? n - 1 - j : j;
            sor(a(i) + "," + a(i + 1));
        }
        ki += "\n";
        for (long j = 0; j < n; ++j) {
            long i = vissza ? n - 1 - j : j;
            sor(a(i) + "->" + a(i + 1));
        }
    } else if (fajta == "joinwide" || fajta == "joinlossy") {
        auto b = [](long i) { return "B" + std::to_string(i); };
        if (fajta == "joinwide") {
            for (long i = 0; i < n; ++i) ki += (i ? "," : "") + a(i);
            ki += "\n";
        }
        for (long i = 0; i < n; ++i) sor(a(i) + "," + b(i));
        ki += "\n";
        for (long i = 0; i < n; ++i) sor(fajta == "joinwide" ? a(i) + "->" + b(i) : b(i) + "->" + a(i + 1));
    } else if (fajta == "joinpairs") {
        auto v = [](const char* b, long i) { return b + std::to_string(i); };
        for (long i = 0; i < n; ++i) {
            sor(v("X", i) + "," + v("Z", i));
            sor(v("X", i));
        }
        for (long i = 0; i < n; ++i) sor(v("Z", i) + (i ? "," + v("W", i - 1) : "") + "," + v("W", i));
        sor("Y");
        ki += "\n";
        for (const char* b : {"X", "Z", "W"})
            for (long i = 0; i < n; ++i) sor(v(b, i) + "->Y");
    } else if (fajta == "keypairs") {
        auto b = [](long i) { return "B" + std::to_string(i); };
        for (long i = 0; i < n; ++i) ki += (i ? "," : "") + a(i) + "," + b(i);
        ki += "\n\n";
        for (long i = 0; i < n; ++i) {
            sor(a(i) + "->" + b(i));
            sor(b(i) + "->" + a(i));
        }
    } else if (fajta == "randomwide" || fajta == "keysrandom") {
        // A small generator of its own, so that the shape is the same on every standard library.
        unsigned long long allapot = 0x9E3779B97F4A7C15ull ^ (unsigned long long)m;
        auto egy = [&](long h) {
            allapot = allapot * 6364136223846793005ull + 1442695040888963407ull;
            return (long)((allapot >> 33) % (unsigned long long)h);
        };
        if (fajta == "keysrandom") {
            for (long i = 0; i < n; ++i) ki += (i ? "," : "") + a(i);
            ki += "\n\n";
            for (long k = 0; k < m; ++k) {
                for (long i = 0, w = 1 + egy(3); i < w; ++i) ki += (i ? "," : "") + a(egy(n));
                sor("->" + a(egy(n)));
            }
            return ki;
        }
        long attr = std::max(2L, 2 * n / 3), sorok = std::max(1L, n / 6);
        for (long j = 0; j < sorok; ++j) {
            for (int i = 0; i < 8; ++i) ki += (i ? "," : "") + a(egy(attr));
            ki += "\n";
        }
        ki += "\n";
        for (long k = 0; k < n; ++k) {
            for (long i = 0, w = 1 + egy(3); i < w; ++i) ki += (i ? "," : "") + a(egy(attr));
            ki += "->";
            for (long i = 0, w = 1 + egy(2); i < w; ++i) ki += (i ? "," : "") + a(egy(attr));
            ki += "\n";
        }
    }
    return ki;
}
