// The closure cache: a budget of entries, the oldest closures evicted first.

#include "engine/emlek.h"

#include <cstdint>

#include "model/rekesz.h"

namespace {

// What keeping one closure costs beyond its argument and its entries, in entries.
constexpr std::size_t tetel_tobblet = 8;

// The hash of an argument list: never 0.
std::uint64_t kever(const lista& l) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ l.size();
    for (int x : l) {
        h ^= (std::uint64_t)(std::uint32_t)x;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    return h | 1;  // never 0, which marks a free slot
}

}  // namespace

std::size_t emlek_kivonat::operator()(const lista& l) const { return (std::size_t)kever(l); }

void emlek_indit(emlek& m, std::size_t korlat) {
    m.tetelek.clear();
    m.sorrend.clear();
    m.latott.assign(16, 0);
    m.latott_db = 0;
    m.meret = 0;
    m.korlat = korlat;
}

const lista* emlek_keres(const emlek& m, const lista& a) {
    if (m.tetelek.empty()) return nullptr;
    auto hol = m.tetelek.find(a);
    return hol == m.tetelek.end() ? nullptr : &hol->second;
}

bool emlek_masodszor(emlek& m, const lista& a) {
    std::uint64_t h = kever(a);
    std::size_t i = rekesz_hely(m.latott.size(), h, [&](std::size_t j) { return m.latott[j] == 0 || m.latott[j] == h; });
    if (m.latott[i] == h) return true;
    if (2 * (m.latott_db + 1) > m.latott.size()) {
        // Within the budget the notes grow; past it they start again, which costs only a closure
        // computed once more.
        std::vector<std::uint64_t> regi;
        regi.swap(m.latott);
        bool nohet = regi.size() < m.korlat;
        m.latott.assign(nohet ? regi.size() * 2 : regi.size(), 0);
        m.latott_db = 0;
        if (nohet)
            for (std::uint64_t r : regi)
                if (r) {
                    m.latott[rekesz_hely(m.latott.size(), r, [&](std::size_t j) { return m.latott[j] == 0; })] = r;
                    ++m.latott_db;
                }
        return emlek_masodszor(m, a);
    }
    m.latott[i] = h;
    ++m.latott_db;
    return false;
}

void emlek_tesz(emlek& m, const lista& a, lista zart) {
    std::size_t uj = a.size() + zart.size() + tetel_tobblet;
    if (uj > m.korlat) return;
    while (m.meret + uj > m.korlat && !m.sorrend.empty()) {
        auto hol = m.tetelek.find(*m.sorrend.front());
        m.sorrend.pop_front();
        m.meret -= hol->first.size() + hol->second.size() + tetel_tobblet;
        m.tetelek.erase(hol);
    }
    auto [hol, friss] = m.tetelek.emplace(a, std::move(zart));
    if (!friss) return;
    m.sorrend.push_back(&hol->first);
    m.meret += uj;
}
