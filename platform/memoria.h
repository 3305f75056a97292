// Memory for the large arrays that are read at random: the name index and the test's markers and
// indexes. On a large input, address translation through small pages costs more than the reads
// themselves, so such arrays ask for huge pages where the system offers them.
#pragma once

#include <cstddef>
#include <vector>

// Asks the system to back the n bytes at p with huge pages where it can; a hint, nothing more.
void memoria_nagy_lapok(void* p, std::size_t n);

// Arrays smaller than this, two huge pages, are left to the allocator as they come.
constexpr std::size_t memoria_nagy = (std::size_t)2 << 20;

// Sets the C library's allocator up for a run: every block from memoria_nagy on is a mapping of its
// own, given back to the system when it is freed. Called first thing by a program.
void memoria_beallit();

// Gives v room for n elements, in huge pages when that room is large.
template <class T>
void memoria_foglal(std::vector<T>& v, std::size_t n) {
    if (n * sizeof(T) < memoria_nagy || v.capacity() >= n) return;
    std::vector<T> uj;
    uj.reserve(n);
    memoria_nagy_lapok(uj.data(), n * sizeof(T));
    uj.assign(v.begin(), v.end());
    v.swap(uj);
}

// Makes room in v for n more elements, growing it by at least half, in huge pages when large.
template <class T>
void memoria_bovit(std::vector<T>& v, std::size_t n) {
    if (v.capacity() - v.size() >= n) return;
    std::size_t uj = v.size() + n;
    if (uj < v.capacity() + v.capacity() / 2) uj = v.capacity() + v.capacity() / 2;
    memoria_foglal(v, uj);
    v.reserve(uj);
}
