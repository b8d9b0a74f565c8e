# Sourced by the start-up scripts. start_with_shapes BENCH BENCHMARK VARIABLE SHAPE... runs the
# benchmark once a shape, each in a process of its own with VARIABLE set to the shape, and prints
# one line a shape: the shape, the mean time of a start and the process's peak resident memory.
. "$(dirname "$0")/../stop_on_failure.sh"

start_with_shapes() {
  local bench=$1 benchmark=$2 variable=$3 shape time peak
  shift 3
  start_report=$(mktemp)
  trap 'rm -f "$start_report" "$start_report.errors"' EXIT
  for shape in "$@"; do
    run_or_stop "$start_report" env "$variable=$shape" /usr/bin/time -f 'peak %M kB' \
      "$bench" --benchmark_filter="^$benchmark\$" --benchmark_min_time=0.5
    time=$(awk -v name="$benchmark" '$1 == name { print $2, $3 }' "$start_report")
    peak=$(grep '^peak' "$start_report.errors")
    printf '%-22s start %-12s %s\n' "$shape" "$time" "$peak"
  done
}
