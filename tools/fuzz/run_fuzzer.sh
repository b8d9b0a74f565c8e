#!/usr/bin/env bash
# Builds one of the fuzzers in this folder with clang in a work folder of its own and runs it for
# a bounded time on a copy of its committed corpus. Exits non-zero when the build fails or the
# fuzzer finds a crash, a hang or memory beyond its limits (the reproducer is left in the work
# folder and named in the output).
# Usage: tools/fuzz/run_fuzzer.sh FUZZER WORK_FOLDER [SECONDS]
# FUZZER names a folder here holding a CMakeLists.txt that builds FUZZER_fuzzer, a corpus/ of
# seeds, optionally a fuzz.dict of tokens, and a file `options` of libFuzzer options, one a line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$1
work=$2
seconds=${3:-45}
source_folder=$here/$fuzzer
[ -f "$source_folder/CMakeLists.txt" ] || { echo "no fuzzer $fuzzer in $here" >&2; exit 1; }
command -v clang++ >/dev/null || { echo "clang++ is missing (Debian package clang)" >&2; exit 1; }

mkdir -p "$work"
cmake -S "$source_folder" -B "$work/build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; exit 1; }

rm -rf "$work/corpus" "$work/artifacts"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$source_folder/corpus/"* "$work/corpus/"
options=()
[ -f "$source_folder/fuzz.dict" ] && options+=("-dict=$source_folder/fuzz.dict")
[ -f "$source_folder/options" ] && mapfile -t -O "${#options[@]}" options < <(grep -v -e '^#' -e '^$' "$source_folder/options")
cd "$work"
"$work/build/${fuzzer}_fuzzer" "$work/corpus" "${options[@]}" -max_total_time="$seconds" \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1
