#include "inflation_count.h"

#include <zlib.h>

#include <dlfcn.h>

#include <atomic>

namespace {

std::atomic<std::uint64_t> taken{0};
std::atomic<std::uint64_t> given{0};
std::atomic<std::uint64_t> idle_calls{0};

using Inflate = int (*)(z_streamp, int);

Inflate zlib_inflate() {
    static const Inflate real = reinterpret_cast<Inflate>(dlsym(RTLD_NEXT, "inflate"));
    return real;
}

}  // namespace

extern "C" int inflate(z_streamp stream, int flush) {
    const uLong in_before = stream->total_in, out_before = stream->total_out;
    const int status = zlib_inflate()(stream, flush);
    const uLong in = stream->total_in - in_before, out = stream->total_out - out_before;
    taken += in;
    given += out;
    if (in == 0 && out == 0) ++idle_calls;
    return status;
}

void start_inflation_count() {
    taken = 0;
    given = 0;
    idle_calls = 0;
}

InflationCount inflation_since_start() { return {taken.load(), given.load(), idle_calls.load()}; }
