// Inputs of the shapes that are hard for the test, for the benchmark and the tests alike.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

// Returns the input of shape fajta at size n (m: a second size, where the shape has one), or ""
// for a shape it does not know:
//   chain: subschemas A_i,A_{i+1} (i < n), dependencies A_i->A_{i+1}, then A_i->A_n for every i;
//   chainback: the same, the dependencies in reverse order;
//   steps: subschemas A_i,A_{i+1}, dependencies A_i->A_{i+1};
//   lostwalks: steps, and a subschema X,Y, and A_i->X for every i: each walks the chain and fails;
//   cycle: subschemas A_i,A_{i+1 mod n}, dependencies A_i->A_{i+1 mod n};
//   chainrows: steps, and subschemas A_i,C_i,D_i with A_i,C_i->D_i: each of these walks meets a row
//     whose part, of two attributes, lies in no closure of one so far, and A_i's whole closure runs
//     down the chain;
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
//   joinchainlost: joinchain, and a subschema X and A_0->X: lossy, its end tableau holding n^2/2
//     shared cells;
//   joinkey: subschemas K,A_{10i},...,A_{10i+9} for i < n/10, dependencies K->A_j for every j:
//     every row agrees with every other on K, and one row needs a step for each A_j to end all a;
//   joinkeylost: joinkey, and subschemas K,Z and W, and Z,A_0->W: lossy, chased to its end;
//   joinpairs: subschemas X_i,Z_i and X_i, then Z_i,W_{i-1},W_i, and Y; dependencies X_i->Y,
//     Z_i->Y, W_i->Y: pairs of Y's cells made one first, then each joined to the line that grows
//     along the W_i;
//   twowide: one subschema X,Z,Y_0,...,Y_{n-1}, dependencies X->Y_0,...,Y_{n-1} and Z->Y_0,...,Y_{n-1}:
//     a minimal cover keeps every one;
//   projshare: subschemas X,W,U_i (i < n) and Y_0,...,Y_{n-1}; dependencies X->Y_j and Y_j->W: each
//     of the first reaches W from X through every Y_j;
//   randomdense: n/25 attributes in n/500 subschemas (at least 2), each attribute in one of them
//     and each subschema holding one more drawn at random, and n dependencies of 1 or 2 names drawn
//     freely to one: almost every name reaches every other, so the Zs are the subschemas' linked
//     groups, and with more than one group most walks are lost (seed m);
//   randomwide: 2n/3 attributes, n/6 random subschemas of 8, n random dependencies of 1 to 3
//     names to 1 or 2 (seed m);
//   keypairs: one subschema A_0,B_0,...,A_{n-1},B_{n-1}, dependencies A_i->B_i and B_i->A_i: its
//     keys double with each pair (the keys' and normal forms' shapes begin with "key");
//   keysrandom: one subschema A_0,...,A_{n-1} and m random dependencies of 1 to 3 of its names to one;
//   keyhalf: one subschema A_0,...,A_{n-1} whose every set of n/2 attributes is a key, through
//     attributes C_i_j of a subschema of their own, "j of the first i", and C_n_{n/2}->A_0,...,A_{n-1}:
//     its minimal dependencies are C(n, n/2) (n - n/2), its keys C(n, n/2).
namespace alakzat_reszlet {

// A shape being drawn: its name, its sizes and its text so far.
struct rajz {
    const std::string& fajta;
    long n, m;
    std::string ki;
};

inline std::string nev(const char* betu, long i) { return betu + std::to_string(i); }
inline std::string a(long i) { return nev("A", i); }
inline void sor(rajz& r, const std::string& s) { r.ki += s + "\n"; }
// The names betu_0 .. betu_{n-1}, comma-separated.
inline std::string mind(const char* betu, long n) {
    std::string ki;
    for (long i = 0; i < n; ++i) ki += (i ? "," : "") + nev(betu, i);
    return ki;
}
inline void lanc(rajz& r, bool korbe) {
    for (long i = 0; i < r.n; ++i) sor(r, a(i) + "," + a(korbe ? (i + 1) % r.n : i + 1));
}

// Returns the lines of f in reverse order.
inline std::string visszafele(const std::string& f) {
    std::string vissza;
    for (std::size_t veg = f.size(); veg > 0;) {
        std::size_t eleje = f.rfind('\n', veg - 2);
        eleje = eleje == std::string::npos ? 0 : eleje + 1;
        vissza += f.substr(eleje, veg - eleje);
        veg = eleje;
    }
    return vissza;
}

// chain, chainback, steps, lostwalks, cycle, chainrows.
inline void lancok(rajz& r) {
    long n = r.n;
    if (r.fajta == "chainrows") {
        lanc(r, false);
        for (long i = 0; i < n; ++i) sor(r, a(i) + "," + nev("C", i) + "," + nev("D", i));
        r.ki += "\n";
        for (long i = 0; i < n; ++i) sor(r, a(i) + "->" + a(i + 1));
        for (long i = 0; i < n; ++i) sor(r, a(i) + "," + nev("C", i) + "->" + nev("D", i));
        return;
    }
    if (r.fajta == "chain" || r.fajta == "chainback") {
        lanc(r, false);
        r.ki += "\n";
        std::string f;
        for (long i = 0; i < n; ++i) f += a(i) + "->" + a(i + 1) + "\n";
        for (long i = 0; i < n; ++i) f += a(i) + "->" + a(n) + "\n";
        r.ki += r.fajta == "chainback" ? visszafele(f) : f;
        return;
    }
    lanc(r, r.fajta == "cycle");
    if (r.fajta == "lostwalks") sor(r, "X,Y");
    r.ki += "\n";
    for (long i = 0; i < n; ++i) sor(r, a(i) + "->" + a(r.fajta == "cycle" ? (i + 1) % n : i + 1));
    if (r.fajta == "lostwalks")
        for (long i = 0; i < n; ++i) sor(r, a(i) + "->X");
}

// keyall, keyeach, keypair, star, hub, keypairs, keyhalf.
inline void kulcsok(rajz& r) {
    long n = r.n;
    if (r.fajta == "keyhalf") {
        long h = std::max(1L, n / 2);
        auto c = [](long i, long j) { return "C" + std::to_string(i) + "_" + std::to_string(j); };
        r.ki += mind("A", n) + "\n";
        for (long i = 1; i <= n; ++i)
            for (long j = 1; j <= std::min(i, h); ++j) r.ki += (i == 1 && j == 1 ? "" : ",") + c(i, j);
        r.ki += "\n\n";
        for (long i = 1; i <= n; ++i)
            for (long j = 1; j <= std::min(i, h); ++j) {
                if (j < i) sor(r, c(i - 1, j) + "->" + c(i, j));
                sor(r, (j == 1 ? "" : c(i - 1, j - 1) + ",") + a(i - 1) + "->" + c(i, j));
            }
        sor(r, c(n, h) + "->" + mind("A", n));
        return;
    }
    if (r.fajta == "keyall") {
        for (long i = 0; i < n; ++i) sor(r, "K," + a(i));
        r.ki += "\nK->" + mind("A", n) + "\n";
    } else if (r.fajta == "keyeach" || r.fajta == "keypair") {
        std::string kulcs = r.fajta == "keyeach" ? "K" : "K,L";
        r.ki += kulcs;
        for (long i = 0; i < n; ++i) r.ki += "," + a(i);
        r.ki += "\n\n";
        for (long i = 0; i < n; ++i) sor(r, kulcs + "->" + a(i));
    } else if (r.fajta == "star") {
        for (long i = 0; i < n; ++i) sor(r, "K," + a(i));
        r.ki += "\n";
        for (long i = 0; i < n; ++i) sor(r, "K->" + a(i));
    } else if (r.fajta == "hub") {
        for (long i = 0; i < n; ++i) sor(r, "K," + a(i) + "," + nev("B", i));
        r.ki += "\n";
        for (long i = 0; i < n; ++i) sor(r, "K," + a(i) + "->" + nev("B", i));
    } else {
        for (long i = 0; i < n; ++i) r.ki += (i ? "," : "") + a(i) + "," + nev("B", i);
        r.ki += "\n\n";
        for (long i = 0; i < n; ++i) {
            sor(r, a(i) + "->" + nev("B", i));
            sor(r, nev("B", i) + "->" + a(i));
        }
    }
}

// wideleft, widerow, longleft, wideone, widepairs.
inline void szelesek(rajz& r) {
    long n = r.n;
    if (r.fajta == "wideleft") {
        for (long i = 0; i < n; ++i) sor(r, a(i) + "," + nev("B", i));
        sor(r, "C,D");
        r.ki += "\n" + mind("A", n) + "->C\n";
    } else if (r.fajta == "widerow") {
        r.ki += mind("A", n) + "\n\n";
        for (long i = 0; i < r.m && 2 * i + 1 < n; ++i) sor(r, a(2 * i) + "->" + a(2 * i + 1));
    } else if (r.fajta == "longleft") {
        r.ki = "A,B\n\n" + std::string((std::size_t)n, ',') + "->A\n";
    } else {
        r.ki += mind("A", n) + "\n";
        if (r.fajta == "widepairs")
            for (long i = 0; i < n; ++i) sor(r, a(i) + "," + nev("B", i));
        sor(r, r.fajta == "wideone" ? "B" : "C");
        r.ki += "\n" + mind("A", n) + (r.fajta == "wideone" ? "->B\n" : "->C\n");
    }
}

// keywide, lostkeys, pairchain.
inline void kulcslancok(rajz& r) {
    long n = r.n;
    if (r.fajta == "pairchain") {
        for (long i = 0; i < n; ++i) sor(r, nev("P", i) + "," + nev("Q", i) + ",C0," + nev("X", i));
        for (long i = 0; i < n; ++i) sor(r, nev("C", i) + "," + nev("C", i + 1));
        sor(r, "Y");
        r.ki += "\n";
        for (long i = 0; i < n; ++i) sor(r, nev("P", i) + "," + nev("Q", i) + "->C0");
        for (long i = 0; i < n; ++i) sor(r, nev("C", i) + "->" + nev("C", i + 1));
        for (long i = 0; i < n; ++i) r.ki += (i ? ",P" : "P") + std::to_string(i) + ",Q" + std::to_string(i);
        r.ki += "->Y\n";
        return;
    }
    r.ki += "K";
    for (long i = 0; i < n; ++i) r.ki += "," + nev("B", i);
    r.ki += "\n";
    if (r.fajta == "lostkeys") sor(r, nev("B", n - 1) + ",Y");
    sor(r, "W");
    if (r.fajta == "lostkeys")
        for (long i = 0; i < n; ++i) sor(r, nev("D", i));
    r.ki += "\nK->" + mind("B", n) + "\n";
    if (r.fajta == "keywide") {
        sor(r, "K->W");
        return;
    }
    sor(r, nev("B", n - 1) + "->Y");
    for (long i = 0; i < n; ++i) sor(r, "K," + nev("D", i) + "->W");
}

// joinchain, joinback, joinchainlost, joinwide, joinlossy, joinkey, joinkeylost, joinpairs.
inline void illesztesek(rajz& r) {
    long n = r.n;
    if (r.fajta == "joinkey" || r.fajta == "joinkeylost") {
        long sorok = std::max(1L, n / 10);
        for (long i = 0; i < sorok; ++i) {
            r.ki += "K";
            for (long j = 10 * i; j < 10 * i + 10; ++j) r.ki += "," + a(j);
            r.ki += "\n";
        }
        if (r.fajta == "joinkeylost") r.ki += "K,Z\nW\n";
        r.ki += "\n";
        for (long j = 0; j < 10 * sorok; ++j) sor(r, "K->" + a(j));
        if (r.fajta == "joinkeylost") sor(r, "Z," + a(0) + "->W");
    } else if (r.fajta == "joinchain" || r.fajta == "joinback") {
        bool vissza = r.fajta == "joinback";
        for (long j = 0; j < n; ++j) sor(r, a(vissza ? n - 1 - j : j) + "," + a((vissza ? n - 1 - j : j) + 1));
        r.ki += "\n";
        for (long j = 0; j < n; ++j) sor(r, a(vissza ? n - 1 - j : j) + "->" + a((vissza ? n - 1 - j : j) + 1));
    } else if (r.fajta == "joinwide" || r.fajta == "joinlossy") {
        if (r.fajta == "joinwide") r.ki += mind("A", n) + "\n";
        for (long i = 0; i < n; ++i) sor(r, a(i) + "," + nev("B", i));
        r.ki += "\n";
        for (long i = 0; i < n; ++i) sor(r, r.fajta == "joinwide" ? a(i) + "->" + nev("B", i) : nev("B", i) + "->" + a(i + 1));
    } else {
        for (long i = 0; i < n; ++i) {
            sor(r, nev("X", i) + "," + nev("Z", i));
            sor(r, nev("X", i));
        }
        for (long i = 0; i < n; ++i) sor(r, nev("Z", i) + (i ? "," + nev("W", i - 1) : "") + "," + nev("W", i));
        sor(r, "Y");
        r.ki += "\n";
        for (const char* b : {"X", "Z", "W"})
            for (long i = 0; i < n; ++i) sor(r, nev(b, i) + "->Y");
    }
}

// twowide, projshare.
inline void vetuletek(rajz& r) {
    long n = r.n;
    if (r.fajta == "twowide") {
        r.ki += "X,Z," + mind("Y", n) + "\n\nX->" + mind("Y", n) + "\nZ->" + mind("Y", n) + "\n";
        return;
    }
    for (long i = 0; i < n; ++i) sor(r, "X,W," + nev("U", i));
    r.ki += mind("Y", n) + "\n\n";
    for (long j = 0; j < n; ++j) {
        sor(r, "X->" + nev("Y", j));
        sor(r, nev("Y", j) + "->W");
    }
}

// randomwide, keysrandom: by a small generator of its own, so that the shape is the same on every
// standard library.
inline void veletlenek(rajz& r) {
    long n = r.n;
    unsigned long long allapot = 0x9E3779B97F4A7C15ull ^ (unsigned long long)r.m;
    auto egy = [&](long h) {
        allapot = allapot * 6364136223846793005ull + 1442695040888963407ull;
        return (long)((allapot >> 33) % (unsigned long long)h);
    };
    if (r.fajta == "keysrandom") {
        r.ki += mind("A", n) + "\n\n";
        for (long k = 0; k < r.m; ++k) {
            for (long i = 0, w = 1 + egy(3); i < w; ++i) r.ki += (i ? "," : "") + a(egy(n));
            sor(r, "->" + a(egy(n)));
        }
        return;
    }
    if (r.fajta == "randomdense") {
        long attr = std::max(2L, n / 25), db = std::max(2L, n / 500);
        std::vector<std::string> sorai((std::size_t)db);
        for (long x = 0; x < attr; ++x) {
            std::string& s = sorai[(std::size_t)egy(db)];
            s += (s.empty() ? "" : ",") + a(x);
        }
        for (std::string& s : sorai) sor(r, s + (s.empty() ? "" : ",") + a(egy(attr)));
        r.ki += "\n";
        for (long k = 0; k < n; ++k) {
            for (long i = 0, w = 1 + egy(2); i < w; ++i) r.ki += (i ? "," : "") + a(egy(attr));
            sor(r, "->" + a(egy(attr)));
        }
        return;
    }
    long attr = std::max(2L, 2 * n / 3), sorok = std::max(1L, n / 6);
    for (long j = 0; j < sorok; ++j) {
        for (int i = 0; i < 8; ++i) r.ki += (i ? "," : "") + a(egy(attr));
        r.ki += "\n";
    }
    r.ki += "\n";
    for (long k = 0; k < n; ++k) {
        for (long i = 0, w = 1 + egy(3); i < w; ++i) r.ki += (i ? "," : "") + a(egy(attr));
        r.ki += "->";
        for (long i = 0, w = 1 + egy(2); i < w; ++i) r.ki += (i ? "," : "") + a(egy(attr));
        r.ki += "\n";
    }
}

}  // namespace alakzat_reszlet

inline std::string alakzat(const std::string& fajta, long n, long m = 0) {
    namespace r_ = alakzat_reszlet;
    struct fajtaja {
        const char* nev;
        void (*rajzol)(r_::rajz&);
    };
    static const fajtaja fajtak[] = {
        {"chain", r_::lancok}, {"chainback", r_::lancok}, {"steps", r_::lancok}, {"lostwalks", r_::lancok}, {"cycle", r_::lancok}, {"chainrows", r_::lancok},
        {"keyall", r_::kulcsok}, {"keyeach", r_::kulcsok}, {"keypair", r_::kulcsok}, {"star", r_::kulcsok}, {"hub", r_::kulcsok},
        {"keypairs", r_::kulcsok}, {"wideleft", r_::szelesek}, {"widerow", r_::szelesek}, {"longleft", r_::szelesek},
        {"wideone", r_::szelesek}, {"widepairs", r_::szelesek}, {"keywide", r_::kulcslancok}, {"lostkeys", r_::kulcslancok},
        {"pairchain", r_::kulcslancok}, {"joinchain", r_::illesztesek}, {"joinback", r_::illesztesek}, {"joinchainlost", r_::illesztesek}, {"joinwide", r_::illesztesek},
        {"joinlossy", r_::illesztesek}, {"joinkey", r_::illesztesek}, {"joinkeylost", r_::illesztesek}, {"joinpairs", r_::illesztesek}, {"randomwide", r_::veletlenek}, {"randomdense", r_::veletlenek}, {"keysrandom", r_::veletlenek},
        {"keyhalf", r_::kulcsok}, {"twowide", r_::vetuletek}, {"projshare", r_::vetuletek},
    };
    r_::rajz r{fajta, n, m, std::string()};
    for (const fajtaja& f : fajtak)
        if (fajta == f.nev) f.rajzol(r);
    return r.ki;
}
