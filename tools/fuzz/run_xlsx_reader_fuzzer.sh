#!/usr/bin/env bash
# Builds the .xlsx reader's fuzzer with clang in its own folder and runs it for a bounded time on a
# copy of the committed corpus. Exits non-zero when the build fails or the fuzzer finds a crash
# (its reproducer is left in the work folder and named in the output).
# Usage: tools/fuzz/run_xlsx_reader_fuzzer.sh WORK_FOLDER [SECONDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$1
seconds=${2:-45}
command -v clang++ >/dev/null || { echo "clang++ is missing (Debian package clang)" >&2; exit 1; }

mkdir -p "$work"
cmake -S "$here/xlsx_reader" -B "$work/build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; exit 1; }

rm -rf "$work/corpus" "$work/artifacts"
mkdir -p "$work/corpus" "$work/artifacts"
cp "$here/xlsx_reader/corpus/"* "$work/corpus/"
cd "$work"
"$work/build/xlsx_reader_fuzzer" "$work/corpus" -dict="$here/xlsx_reader/xlsx.dict" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1
