// Runs a command several times as a whole process and prints, tab-separated, its median wall
// time and median user+sys time in milliseconds and its largest peak resident memory in KiB:
// meres RUNS COMMAND [ARGS...]. The command's standard output goes to /dev/null; a command that
// fails stops the measuring.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: meres RUNS COMMAND [ARGS...]\n");
        return 2;
    }
    int futasok = std::atoi(argv[1]);
    std::vector<double> fal, cpu;
    long csucs = 0;
    for (int i = 0; i < futasok; ++i) {
        auto kezd = std::chrono::steady_clock::now();
        pid_t p = fork();
        if (p == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            execvp(argv[2], argv + 2);
            _exit(127);
        }
        int allapot = 0;
        struct rusage r {};
        wait4(p, &allapot, 0, &r);
        auto veg = std::chrono::steady_clock::now();
        if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0) {
            std::fprintf(stderr, "meres: %s failed\n", argv[2]);
            return 1;
        }
        fal.push_back(std::chrono::duration<double, std::milli>(veg - kezd).count());
        cpu.push_back((r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3);
        csucs = std::max(csucs, r.ru_maxrss);
    }
    std::printf("%.3f\t%.3f\t%ld\n", median(fal), median(cpu), csucs);
    return 0;
}
