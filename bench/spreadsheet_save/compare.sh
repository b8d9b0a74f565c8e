#!/usr/bin/env bash
# Saving the largest workbook: the engine's figures beside openpyxl writing the same workbook and
# zlib deflating the same XML, median milliseconds side by side.
# Usage: bench/spreadsheet_save/compare.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-$here/../../build}
source "$here/../stop_on_failure.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_or_stop "$work/build.txt" cmake --build "$build_dir" --target spreadsheet_save_bench
run_or_stop "$work/engine.txt" "$build_dir/bench/spreadsheet_save/spreadsheet_save_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_out="$work/engine.json" --benchmark_out_format=json
run_or_stop "$work/openpyxl.json" /usr/bin/python3 "$here/openpyxl_write.py" "$work" 3

/usr/bin/python3 - "$work/engine.json" "$work/openpyxl.json" <<'PYTHON'
import json
import sys

engine = {b["run_name"]: b["real_time"] for b in json.load(open(sys.argv[1]))["benchmarks"]
          if b.get("aggregate_name") == "median"}
openpyxl = {key: seconds * 1000 for key, seconds in json.load(open(sys.argv[2])).items()}
rows = [
    ("engine: build through the object model", engine["BM_BuildThroughObjectModel"]),
    ("engine: save", engine["BM_Save"]),
    ("engine: build and save", engine["BM_BuildAndSave"]),
    ("engine: open the saved file", engine["BM_Open"]),
    ("zlib: deflate the same XML", engine["BM_DeflateSameXml"]),
    ("openpyxl: build", openpyxl["build_seconds"]),
    ("openpyxl: save", openpyxl["save_seconds"]),
    ("openpyxl: build and save", openpyxl["build_seconds"] + openpyxl["save_seconds"]),
]
print("200 sheets, two columns of 165 items each, borders on (median ms)")
for name, ms in rows:
    print(f"  {name:<42}{ms:10.1f}")
print("ratios")
print(f"  {'engine save / zlib deflate':<42}{engine['BM_Save'] / engine['BM_DeflateSameXml']:10.2f}")
print(f"  {'openpyxl save / engine save':<42}{openpyxl['save_seconds'] / engine['BM_Save']:10.1f}")
print(f"  {'openpyxl build+save / engine build+save':<42}"
      f"{(openpyxl['build_seconds'] + openpyxl['save_seconds']) / engine['BM_BuildAndSave']:10.1f}")
PYTHON
