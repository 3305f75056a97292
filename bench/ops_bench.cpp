// Google Benchmark cases for the index-list operations and the closure, at list lengths 10, 100
// and 1,000.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/lezar.h"
#include "engine/lista.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"

namespace {

// 1..n, and n/2+1..n+n/2: two lists that half overlap.
lista sorozat(int tol, int n) {
    lista l;
    for (int i = 0; i < n; ++i) l.push_back(tol + i);
    return l;
}

// A table whose only subschema holds the attributes 1..2n.
void tabla_n(int n) {
    torol();
    std::string szovegsor;
    for (int i = 1; i <= 2 * n; ++i) szovegsor += (i > 1 ? ",a" : "a") + std::to_string(i);
    olvaso_memoriabol(f, szovegsor + "\n\n");
    hibajel hiba;
    feltolt(hiba);
}

// A marker holding the entries of l.
jelolo jelolve(const lista& l) {
    jelolo m;
    for (int x : l) jelolo_jelol(m, x);
    return m;
}

// Z := Z with b, from a fresh copy of a each time, as a row step grows Z.
void BM_unio(benchmark::State& st) {
    int n = (int)st.range(0);
    lista a = sorozat(1, n), b = sorozat(n / 2 + 1, n), z;
    jelolo zben;
    for (auto _ : st) {
        z = a;
        jelolo_urit(zben);
        for (int x : a) jelolo_jelol(zben, x);
        benchmark::DoNotOptimize(unio(z, zben, b));
    }
}

void BM_metszet(benchmark::State& st) {
    int n = (int)st.range(0);
    tabla_n(n);
    lista a = sorozat(n / 2 + 1, n), ered;
    jelolo abenne = jelolve(a);
    for (auto _ : st) {
        metszet(ered, a, abenne, 1);
        benchmark::DoNotOptimize(ered.data());
    }
}

void BM_reszhalmaza(benchmark::State& st) {
    int n = (int)st.range(0);
    lista a = sorozat(1, n);
    jelolo b = jelolve(sorozat(1, 2 * n));
    for (auto _ : st) benchmark::DoNotOptimize(reszhalmaza(a, b));
}

// The closure of {1} through the chain 1 -> 2 -> ... -> n, listed backwards so that each pass
// applies one dependency, and as many unrelated dependencies.
void BM_lezar(benchmark::State& st) {
    int n = (int)st.range(0);
    torol();
    for (int i = n - 1; i >= 1; --i) fuggoseg_felvesz({i}, {i + 1});
    for (int i = 1; i < n; ++i) fuggoseg_felvesz({n + i, n + i + 1}, {i});
    lista a = {1}, ered;
    jelolo benne;
    for (auto _ : st) {
        lezar(ered, benne, a);
        benchmark::DoNotOptimize(ered.data());
    }
}

BENCHMARK(BM_unio)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_metszet)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_reszhalmaza)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_lezar)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
