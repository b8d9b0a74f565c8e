# Shared set-up of ./run and ./test: Debian packages, configure, build, each step said as it starts.
# Sourced, not run; expects to be in the repository root. The full output of every step goes to a
# log in the build folder; a failing step shows its relevant lines.

program_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libxlsxwriter-dev libzip-dev libpugixml-dev libpng-dev
  libsdl2-dev libsdl2-mixer-dev libcups2-dev nlohmann-json3-dev fonts-noto-cjk fonts-crosextra-carlito
  qt6-translations-l10n
)
test_packages=(
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  cups printer-driver-cups-pdf poppler-utils python3-openpyxl xvfb xauth
)

build_dir=build

# The configuration ./run builds: the program alone, without tests, benchmarks or tools.
program_options=(-DTAVRIN_BUILD_TESTS=OFF)
# The configuration ./test builds: everything.
test_options=(-DTAVRIN_BUILD_TESTS=ON)

# step TEXT: says which step the set-up is at.
step() {
  printf '==> %s\n' "$*"
}

# follow_progress LABEL: reads percentages, one a line, and shows how far the step is: on a
# terminal one line that moves, elsewhere a line at every tenth, so a log stays short.
follow_progress() {
  local label=$1 percent shown=-1
  while IFS= read -r percent; do
    percent=${percent%%.*}
    [[ $percent =~ ^[0-9]+$ ]] && [ "$percent" -gt "$shown" ] || continue
    if [ -t 1 ]; then
      printf '\r    %s %3d%%' "$label" "$percent"
    elif [ "$shown" -lt 0 ] || [ $((percent / 10)) -gt $((shown / 10)) ]; then
      printf '    %s %3d%%\n' "$label" "$percent"
    fi
    shown=$percent
  done
  if [ -t 1 ] && [ "$shown" -ge 0 ]; then printf '\n'; fi
  return 0
}

# watch_progress LABEL SED_SCRIPT FILE PID: shows the percentages that SED_SCRIPT picks out of the
# lines FILE receives while process PID runs.
watch_progress() {
  tail -n +1 -F --pid="$4" "$3" 2>/dev/null | sed -u -n "$2" | follow_progress "$1"
}

_as_root_env() {
  if [ "$(id -u)" -eq 0 ]; then env "$@"; else sudo env "$@"; fi
}

# Installs what is missing of the given packages.
install_missing_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    step "Packages: all installed"
    return 0
  fi
  mkdir -p "$build_dir"
  local log=$build_dir/install.log progress=$build_dir/install.progress
  step "Installing ${#missing[@]} packages: ${missing[*]} (log: $log)"
  _as_root_env DEBIAN_FRONTEND=noninteractive apt-get update -qq >"$log" 2>&1 \
    || { tail -n 20 "$log"; return 1; }
  # apt writes "pmstatus:PACKAGE:PERCENT:TEXT" lines to its status descriptor, opened here on a
  # file inside the root shell because sudo closes every descriptor beyond the standard three.
  : >"$progress"
  _as_root_env DEBIAN_FRONTEND=noninteractive sh -c 'exec apt-get "$@" 3>>"$0"' "$progress" \
    install -y -q --no-install-recommends -o APT::Status-Fd=3 "${missing[@]}" >>"$log" 2>&1 &
  local installer=$! status=0
  watch_progress installing 's/^pmstatus:[^:]*:\([0-9.]*\):.*/\1/p' "$progress" "$installer"
  wait "$installer" || status=$?
  [ "$status" -eq 0 ] || { tail -n 20 "$log"; return "$status"; }
}

# configure_and_build [CMAKE OPTIONS...]: configures the build folder with the options and builds it.
configure_and_build() {
  configure "$build_dir" "$@" || return 1
  build "$build_dir"
}

# configure FOLDER [CMAKE OPTIONS...]
configure() {
  local folder=$1
  shift
  mkdir -p "$folder"
  step "Configuring (log: $folder/configure.log)"
  cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$folder/configure.log" 2>&1 \
    || { cat "$folder/configure.log"; return 1; }
}

# build FOLDER: builds everything configured there, showing make's percentage as it moves.
build() {
  local folder=$1 status=0
  step "Building (log: $folder/build.log)"
  : >"$folder/build.log"   # emptied first, so the watch never reads an earlier build's lines
  cmake --build "$folder" --parallel "$(nproc)" >"$folder/build.log" 2>&1 &
  local builder=$!
  watch_progress building 's/^\[ *\([0-9]*\)%\].*/\1/p' "$folder/build.log" "$builder"
  wait "$builder" || status=$?
  if [ "$status" -ne 0 ]; then
    grep -E 'error|Error' -A3 "$folder/build.log" | head -100
    return 1
  fi
  grep -E 'warning:' "$folder/build.log" || true
}
