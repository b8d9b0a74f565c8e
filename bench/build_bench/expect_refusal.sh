#!/bin/sh
# Runs build_bench with options it must refuse: it has to stop with status 2 and the expected
# message before building anything.
#   expect_refusal.sh BUILD_BENCH EXPECTED_MESSAGE OPTION...
bench=$1
expected=$2
shift 2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
message=$(timeout 60 "$bench" --out "$out/built" --entry grade_6_down_unit_1_8 "$@" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 2 ]; then echo "status $status, not 2"; exit 1; fi
case $message in
  *"$expected"*) ;;
  *) echo "message \"$message\" lacks \"$expected\""; exit 1 ;;
esac
if [ -e "$out/built" ]; then echo "it wrote into the output folder"; exit 1; fi
