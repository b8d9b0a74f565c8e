# Sourced by the compare scripts so that a step that fails stops them with a message.

# run_or_stop OUTPUT COMMAND...: runs the command with its standard output in OUTPUT and its
# errors in OUTPUT.errors. When it fails, names it, its status and the end of both on stderr and
# stops the script with that status.
run_or_stop() {
  local output=$1 status=0
  shift
  "$@" >"$output" 2>"$output.errors" || status=$?
  if [ "$status" -ne 0 ]; then
    printf '%s failed with status %d:\n' "${1##*/}" "$status" >&2
    tail -n 20 "$output" "$output.errors" >&2
    exit "$status"
  fi
}

# stop MESSAGE: stops the script with the message on stderr.
stop() {
  printf '%s\n' "$1" >&2
  exit 1
}
