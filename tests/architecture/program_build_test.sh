#!/usr/bin/env bash
# The program builds without any test package: configured the way ./run configures it, with
# GoogleTest, Google Benchmark and Qt's test module out of reach, the build folder must configure
# and hold the program and nothing of the tests, benchmarks or tools.
# Usage: program_build_test.sh SOURCE_ROOT WORK_FOLDER
set -euo pipefail
source_root=$1
folder=$2
cd "$source_root"
source tools/setup.sh
rm -rf "$folder"
configure "$folder" "${program_options[@]}" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
targets=$(cmake --build "$folder" --target help)
grep -qx '\.\.\. tavrin' <<<"$targets" || { echo "the program's target tavrin is missing"; exit 1; }
extra=$(grep -E '^\.\.\. .*(_test|_tests|_bench|asset_generator|bench_runner)$' <<<"$targets" || true)
[ -z "$extra" ] || { printf 'the program build holds targets only the tests need:\n%s\n' "$extra"; exit 1; }
tests=$(ctest --test-dir "$folder" -N | grep -E '^Total Tests:')
[ "$tests" = "Total Tests: 0" ] || { echo "the program build configures tests: $tests"; exit 1; }
echo "the program configures without test packages"
