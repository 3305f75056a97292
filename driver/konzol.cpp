// Standard output with its write errors kept.

#include "driver/konzol.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "platform/fajl.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Under std::cout from konzol_beallit to konzol_zar; never destroyed, so that no stream can
// outlive it.
konzol_puffer& puffer = *new konzol_puffer;

}  // namespace

int konzol_puffer::overflow(int c) {
    if (hibakod) return traits_type::eof();
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    if (std::fputc(c, stdout) == EOF) {
        hibakod = fajl_hibakod();
        return traits_type::eof();
    }
    return c;
}

std::streamsize konzol_puffer::xsputn(const char* s, std::streamsize n) {
    if (hibakod) return 0;
    std::size_t k = std::fwrite(s, 1, (std::size_t)n, stdout);
    if (k != (std::size_t)n) hibakod = fajl_hibakod();
    return (std::streamsize)k;
}

int konzol_puffer::sync() {
    if (hibakod) return -1;
    if (std::fflush(stdout) != 0) {
        hibakod = fajl_hibakod();
        return -1;
    }
    return 0;
}

void konzol_beallit() {
#ifndef _WIN32
    // A standard stream closed by the caller is held by /dev/null, read-only: a file the run opens
    // must never become standard output, and writes to it must still fail.
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF && open("/dev/null", O_RDONLY) != fd) break;
#endif
    std::cout.rdbuf(&puffer);
}

int konzol_zar() {
    std::cout.flush();
    // Nothing may touch standard output once it is closed, not even the flush at exit.
    std::cout.rdbuf(nullptr);
    int hibakod = puffer.hibakod;
    if (std::fflush(stdout) != 0 && !hibakod) hibakod = fajl_hibakod();
    if (std::fclose(stdout) != 0 && !hibakod) hibakod = fajl_hibakod();
    return hibakod;
}
