// A second process for runs over many inputs.

#include "platform/munkas.h"

#if defined(_WIN32) || defined(__EMSCRIPTEN__)
// Forks the process and carries what the copy's inputs gave back through one pipe, each result as
// two length-prefixed strings and a single byte. munkas_fogad reads these fields in the order
// munkas_kuld writes them, so the two must change together. munkas_indit comes first and
// munkas_vege last, in both processes. Where no process can be forked, the stubs report failure.
bool munkas_indit(munkas&) { return false; }
bool munkas_kuld(munkas&, const std::string&, const std::string&, bool) { return false; }
bool munkas_fogad(munkas&, std::string&, std::string&, bool&) { return false; }
void munkas_vege(munkas&) {}
#else
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace {

// A write may take only part of the bytes or be interrupted by a signal, so this repeats until all
// n are out.
bool ir(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t k = write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= (std::size_t)k;
    }
    return true;
}

bool olvas(int fd, char* p, std::size_t n) {
    while (n > 0) {
        ssize_t k = read(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        // A read of 0 is end of file: the writer is gone, and a record cut short counts as
        // failure.
        if (k <= 0) return false;
        p += k;
        n -= (std::size_t)k;
    }
    return true;
}

bool szoveget_ir(int fd, const std::string& s) {
    std::uint64_t n = s.size();
    return ir(fd, (const char*)&n, sizeof n) && ir(fd, s.data(), s.size());
}

bool szoveget_olvas(int fd, std::string& s) {
    std::uint64_t n = 0;
    if (!olvas(fd, (char*)&n, sizeof n)) return false;
    s.resize((std::size_t)n);
    return olvas(fd, s.data(), s.size());
}

}  // namespace

bool munkas_indit(munkas& m) {
    if (sysconf(_SC_NPROCESSORS_ONLN) < 2) return false;
    int fd[2];
    if (pipe(fd) != 0) return false;
    pid_t p = fork();
    if (p < 0) {
        close(fd[0]);
        close(fd[1]);
        return false;
    }
    m.gyerek = p == 0;
    m.azonosito = (int)p;
    // Were the first process to keep its write end open, its reads would never see end of file
    // once the copy ended.
    close(m.gyerek ? fd[0] : fd[1]);
    m.cso = m.gyerek ? fd[1] : fd[0];
    return true;
}

bool munkas_kuld(munkas& m, const std::string& ki, const std::string& hiba, bool jo) {
    char j = jo ? 1 : 0;
    return szoveget_ir(m.cso, ki) && szoveget_ir(m.cso, hiba) && ir(m.cso, &j, 1);
}

bool munkas_fogad(munkas& m, std::string& ki, std::string& hiba, bool& jo) {
    char j = 0;
    if (m.cso < 0 || !szoveget_olvas(m.cso, ki) || !szoveget_olvas(m.cso, hiba) || !olvas(m.cso, &j, 1)) return false;
    jo = j != 0;
    return true;
}

void munkas_vege(munkas& m) {
    if (m.gyerek) _exit(0);
    // The read end closes before the wait; otherwise a copy blocked on a full pipe and this
    // process would wait for each other forever.
    if (m.cso >= 0) close(m.cso);
    m.cso = -1;
    int allapot;
    while (m.azonosito > 0 && waitpid(m.azonosito, &allapot, 0) < 0 && errno == EINTR) {
    }
    m.azonosito = -1;
}
#endif
