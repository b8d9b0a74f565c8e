#!/bin/sh
# The time and peak memory of one step with hostile files planted (see planted_places.h), for
# each PLANTED value given, each in a process of its own:
#   planted_files.sh PLANTED_FILES_BENCH STEP PLANTED...
# STEP is one of
#   start            a second start, until the main window is exposed
#   shuxue_guanggao  opening the 数学广告 window by its toolbar button
#   instructions     opening the instructions window 使用说明书
#   unit_build       a unit build with 打印预览 off, which shows print_preview.png
# and PLANTED '' plants nothing: the shipped files. e.g.
#   planted_files.sh build/bench/planted_files/planted_files_bench start '' \
#     'inflate_bomb,9MB,ico@Tavrin图标.ico' 'deep_interlaced@buttons'
# Prints one line a value: the step's mean time, the peak resident memory of the process (start-up
# included), the load average before the run and the value. A step slower than BENCH_MIN_TIME
# seconds (0.5 unless set) runs once.
. "$(dirname "$0")/../startup/start_with_shapes.sh"
bench=${1:-}
step=${2:-}
[ -x "$bench" ] && [ $# -ge 3 ] || stop "usage: planted_files.sh PLANTED_FILES_BENCH STEP PLANTED..."
case $step in
  start) benchmark=BM_SecondStartWithPlantedFiles ;;
  shuxue_guanggao) benchmark=BM_OpenShuxueGuanggaoWindowWithPlantedFiles ;;
  instructions) benchmark=BM_OpenInstructionsWindowWithPlantedFiles ;;
  unit_build) benchmark=BM_UnitBuildWithPlantedFiles ;;
  *) stop "STEP is start, shuxue_guanggao, instructions or unit_build, not \"$step\"" ;;
esac
shift 2
measure_shapes "$bench" "$benchmark" PLANTED "$step" "$@"
