# Sourced by the benchmark scripts. measure_shapes BENCH BENCHMARK VARIABLE STEP SHAPE... runs
# the benchmark once a shape, each in a process of its own with VARIABLE set to the shape, and
# prints one line a shape: STEP and the mean time of one, the process's peak resident memory, the
# load average of the minute before the run, and the shape ("(unset)" for an empty one). The
# benchmark repeats for BENCH_MIN_TIME seconds (0.5 unless set), and runs once when one run
# takes longer.
. "$(dirname "$0")/../stop_on_failure.sh"

measure_shapes() {
  local bench=$1 benchmark=$2 variable=$3 step=$4 shape time peak load
  shift 4
  start_report=$(mktemp)
  trap 'rm -f "$start_report" "$start_report.errors"' EXIT
  for shape in "$@"; do
    load=$(cut -d' ' -f1 /proc/loadavg)
    run_or_stop "$start_report" env "$variable=$shape" /usr/bin/time -f 'peak %M kB' \
      "$bench" --benchmark_filter="^$benchmark\$" --benchmark_min_time="${BENCH_MIN_TIME:-0.5}"
    time=$(awk -v name="$benchmark" '$1 == name { print $2, $3 }' "$start_report")
    peak=$(grep '^peak' "$start_report.errors")
    printf '%s %-12s %-16s load %-5s %s\n' "$step" "$time" "$peak" "$load" "${shape:-(unset)}"
  done
}

# start_with_shapes BENCH BENCHMARK VARIABLE SHAPE...: measure_shapes of a start.
start_with_shapes() {
  local bench=$1 benchmark=$2 variable=$3
  shift 3
  measure_shapes "$bench" "$benchmark" "$variable" start "$@"
}
