#!/bin/sh
# Start-up time until the window shows and the process's peak memory, for each shape of the
# window icon given (see window_icons.h), each in a process of its own.
#   window_icon.sh STARTUP_BENCH SHAPE...
#   e.g. window_icon.sh build/bench/startup/startup_bench 1,16x16,notes=100 40,4096x4096
# Prints one line a shape: the mean time of a start, the peak resident memory, the load and the shape.
. "$(dirname "$0")/start_with_shapes.sh"
bench=${1:-}
[ -x "$bench" ] || stop "usage: window_icon.sh STARTUP_BENCH SHAPE..."
shift
start_with_shapes "$bench" BM_SecondStartWithWindowIcon STARTUP_BENCH_WINDOW_ICON "$@"
