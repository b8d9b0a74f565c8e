# Shared set-up of ./run and ./test: Debian packages, configure, build.
# Sourced, not run; expects to be in the repository root.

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

# Installs what is missing of the given packages; silent when nothing is.
install_missing_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build_dir=build

configure_and_build() {
  mkdir -p "$build_dir"
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$build_dir/configure.log" 2>&1 \
    || { cat "$build_dir/configure.log"; return 1; }
  cmake --build "$build_dir" --parallel "$(nproc)" >"$build_dir/build.log" 2>&1 \
    || { grep -E 'error|Error' -A3 "$build_dir/build.log" | head -100; return 1; }
  grep -E 'warning:' "$build_dir/build.log" || true
}
