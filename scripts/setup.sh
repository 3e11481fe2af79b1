# Shared by ./run, ./test and ./package: installs what is missing, configures and builds.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# ./test's build folder; ./run has its own, with no tests in it.
build="${BUILD_DIR:-$here/build}"
run_build="${RUN_BUILD_DIR:-$here/build-run}"

# To build the programs and the package; to build the tests; the benchmarks; to run the
# tests (a private X server and session bus, the accessibility bus, the validators of the
# package's files, the manual's checker).
build_packages=(build-essential cmake pkgconf qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-l10n-tools qt6-translations-l10n
                fonts-liberation2 libfontconfig-dev nlohmann-json3-dev dpkg-dev file)
dev_packages=(libgtest-dev libgmock-dev libxcb1-dev libatspi2.0-dev)
bench_packages=(libbenchmark-dev)
test_packages=(xvfb xdotool xauth dbus-daemon at-spi2-core desktop-file-utils appstream lintian man-db)
# To compile the core and the windows' logic for WebAssembly (tests/build): emscripten, and
# clang's wasm32-wasi target with its C and C++ libraries. The -19 set of those conflicts
# with the -14 one: where it is installed, it is kept, with its clang.
if dpkg-query -W -f='${Status}' libc++-19-dev-wasm32 2>/dev/null | grep -q 'install ok installed'; then
  wasm_packages=(emscripten wasi-libc clang-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32)
else
  wasm_packages=(emscripten wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32)
fi

# To build the web site (web/): emscripten, Python for its tools and dev server, fontTools
# to cut the fonts; to test
# it, Debian's Chromium driven by playwright-core, installed by npm from web/package-lock.json.
web_packages=(emscripten python3 python3-fonttools python3-brotli)
# Where node came from elsewhere with an npm of its own, Debian's npm would conflict with it.
web_test_packages=(chromium)
command -v npm >/dev/null || web_test_packages+=(nodejs npm)

# install_missing PACKAGE...: installs those not installed yet, with apt-get.
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_suite FOLDER [TARGET [CONFIGURE-ARGUMENT...]]: configures FOLDER, builds
# everything or one target (./run builds only the programs) and installs the suite into
# FOLDER/stage, laid out as a package installs it.
build_suite() {
  local folder="$1" target="${2:-}"
  shift $(($# < 2 ? $# : 2))
  # shellcheck disable=SC2086  # extra configure arguments, e.g. a compiler launcher
  cmake -S "$here" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr \
    "$@" ${SUITE_CMAKE_ARGS:-} >/dev/null
  cmake --build "$folder" -j "$(nproc)" ${target:+--target "$target"}
  cmake --install "$folder" --prefix "$folder/stage" >/dev/null
}

# The names declared in cmake/Programs.cmake.
declared_programs() { sed -n 's/^hradla_program(\([a-z0-9_]*\).*/\1/p' "$here/cmake/Programs.cmake"; }
