#!/bin/sh
# Start-up time until the window shows and the process's peak memory, for each shape of the
# resources pane's pictures given (see resource_pictures.h), each in a process of its own.
#   resource_pictures.sh STARTUP_BENCH SHAPE...
#   e.g. resource_pictures.sh build/bench/startup/startup_bench 300x40,8,10 800x200,16,100,notes=200
# Prints one line a shape: the mean time of a start, the peak resident memory, the load and the shape.
# The pictures are written to a temporary folder and removed again; noise at 4096 × 4096 takes
# 64 MB a picture on disk at 8 bits a channel, 128 MB at 16 (",flat" takes next to nothing).
. "$(dirname "$0")/start_with_shapes.sh"
bench=${1:-}
[ -x "$bench" ] || stop "usage: resource_pictures.sh STARTUP_BENCH SHAPE..."
shift
start_with_shapes "$bench" BM_SecondStartWithResourcePictures STARTUP_BENCH_RESOURCE_PICTURES "$@"
