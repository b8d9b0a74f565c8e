#include "inflation_count.h"

#include <zlib.h>

#include <dlfcn.h>

#include <atomic>

namespace {

std::atomic<std::uint64_t> inflated{0};

using Inflate = int (*)(z_streamp, int);

Inflate zlib_inflate() {
    static const Inflate real = reinterpret_cast<Inflate>(dlsym(RTLD_NEXT, "inflate"));
    return real;
}

}  // namespace

extern "C" int inflate(z_streamp stream, int flush) {
    const uLong before = stream->total_out;
    const int status = zlib_inflate()(stream, flush);
    inflated += stream->total_out - before;
    return status;
}

void start_inflation_count() { inflated = 0; }

std::uint64_t inflated_since_start() { return inflated.load(); }
