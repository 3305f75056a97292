// The least a run can cost: read the input file whole, write it to the report file, print one
// line. floor INPUT REPORT.

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 3) return 2;
    std::FILE* be = std::fopen(argv[1], "rb");
    if (!be) return 1;
    std::string adat;
    char buf[1 << 16];
    for (std::size_t k; (k = std::fread(buf, 1, sizeof buf, be)) > 0;) adat.append(buf, k);
    std::fclose(be);
    std::FILE* ki = std::fopen(argv[2], "w");
    if (!ki) return 1;
    std::fwrite(adat.data(), 1, adat.size(), ki);
    std::fclose(ki);
    std::puts("done");
    return 0;
}
