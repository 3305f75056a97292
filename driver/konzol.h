// Standard output: the prompts, the help and the echo, with its first write error kept.
#pragma once

#include <streambuf>

// Writes through the C library's standard output. After the first failing write it takes nothing
// more, so a stream on it goes bad and stops writing; hibakod keeps the errno value of that write.
struct konzol_puffer : std::streambuf {
    int hibakod = 0;  // errno of the first failed write or flush; 0 while every write succeeded

protected:
    int overflow(int c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;
};

// A stream buffer that takes everything and keeps nothing: the echo of a run that writes a
// document or a row in its place.
struct konzol_semmi : std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Puts a konzol_puffer under std::cout.
void konzol_beallit();

// Flushes and closes standard output. Returns 0, or the errno value of the first write, flush or
// close that failed during the run.
int konzol_zar();
