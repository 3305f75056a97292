// Huge pages for large arrays, where the system has them (Linux's transparent huge pages).

#include "platform/memoria.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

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
