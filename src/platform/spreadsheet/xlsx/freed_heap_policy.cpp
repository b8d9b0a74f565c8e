#include "freed_heap_policy.h"

#include <cstdlib>   // defines __GLIBC__ with the C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <mutex>

namespace spreadsheet {

void keep_freed_heap_for_saves() {
#if defined(__GLIBC__)
    static std::once_flag raised;
    std::call_once(raised, [] { mallopt(M_TRIM_THRESHOLD, 64 << 20); });
#endif
}

}  // namespace spreadsheet
