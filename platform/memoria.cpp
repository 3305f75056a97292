// Huge pages for large arrays, where the system has them (Linux's transparent huge pages), and
// the allocator's threshold for mapping blocks of their own.

#include "platform/memoria.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void memoria_beallit() {
#if defined(__GLIBC__)
    // glibc raises its threshold to the size of each mapped block freed, up to 32 MiB: the large
    // arrays made after the first temporary one is freed then lie in its heap, which keeps what
    // they leave (XXL's peak 181 against 158 MB). A threshold set once stays where it is.
    mallopt(M_MMAP_THRESHOLD, (int)memoria_nagy);
#endif
}

void memoria_nagy_lapok(void* p, std::size_t n) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    std::uintptr_t lap = 4096;
    std::uintptr_t eleje = ((std::uintptr_t)p + lap - 1) & ~(lap - 1), vege = ((std::uintptr_t)p + n) & ~(lap - 1);
    if (vege > eleje) madvise((void*)eleje, vege - eleje, MADV_HUGEPAGE);
#else
    (void)p;
    (void)n;
#endif
}
