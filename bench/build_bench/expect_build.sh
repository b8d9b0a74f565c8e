#!/bin/sh
# Runs build_bench once into a new folder: it has to end with status 0, report saved items and
# leave a workbook there.
#   expect_build.sh BUILD_BENCH OPTION...
bench=$1
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
report=$(timeout 300 "$bench" --out "$out" "$@" 2>&1)
status=$?
if [ "$status" -ne 0 ]; then printf 'status %s, not 0:\n%s\n' "$status" "$report"; exit 1; fi
if ! printf '%s\n' "$report" | grep -Eq '^saved items: [1-9][0-9]*$'; then
  printf 'no saved items in the report:\n%s\n' "$report"; exit 1
fi
if ! ls "$out"/*.xlsx >/dev/null 2>&1; then printf 'no workbook in the output folder:\n%s\n' "$report"; exit 1; fi
