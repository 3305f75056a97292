// Writes an input of a shape that is hard for the test to standard output: shapes KIND N.
//   chain: subschemas A_i,A_{i+1} (i < N), dependencies A_i->A_{i+1}, then A_i->A_N for every i;
//   keyall: subschemas K,A_i (i < N), one dependency K->A_0,...,A_{N-1};
//   hub: subschemas K,A_i,B_i (i < N), dependencies K,A_i->B_i;
//   longleft: one subschema A,B and one dependency whose left side is N commas.

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[]) {
    std::string fajta = argc > 2 ? argv[1] : "";
    long n = argc > 2 ? std::atol(argv[2]) : 0;
    if (n <= 0 || (fajta != "chain" && fajta != "keyall" && fajta != "hub" && fajta != "longleft")) {
        std::fprintf(stderr, "usage: shapes chain|keyall|hub|longleft N\n");
        return 2;
    }
    std::string ki;
    auto a = [&](long i) { return "A" + std::to_string(i); };
    if (fajta == "chain") {
        for (long i = 0; i < n; ++i) ki += a(i) + "," + a(i + 1) + "\n";
        ki += "\n";
        for (long i = 0; i < n; ++i) ki += a(i) + "->" + a(i + 1) + "\n";
        for (long i = 0; i < n; ++i) ki += a(i) + "->" + a(n) + "\n";
    } else if (fajta == "keyall") {
        for (long i = 0; i < n; ++i) ki += "K," + a(i) + "\n";
        ki += "\nK->";
        for (long i = 0; i < n; ++i) ki += (i ? "," : "") + a(i);
        ki += "\n";
    } else if (fajta == "hub") {
        for (long i = 0; i < n; ++i) ki += "K," + a(i) + ",B" + std::to_string(i) + "\n";
        ki += "\n";
        for (long i = 0; i < n; ++i) ki += "K," + a(i) + "->B" + std::to_string(i) + "\n";
    } else {
        ki = "A,B\n\n" + std::string((std::size_t)n, ',') + "->A\n";
    }
    std::fwrite(ki.data(), 1, ki.size(), stdout);
    return 0;
}
