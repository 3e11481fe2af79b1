# Shared by ./run, ./test and ./package: installs what is missing, configures and builds.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"

# To build the programs and the package; to build the tests and benchmarks; to run the
# tests (a private X server and session bus, the accessibility bus, the validators of the
# package's files, the manual's checker).
build_packages=(build-essential cmake pkgconf qt6-base-dev qt6-svg-dev qt6-qpa-plugins
                fonts-liberation2 libfontconfig-dev dpkg-dev file)
dev_packages=(libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev libatspi2.0-dev)
test_packages=(xvfb xdotool xauth dbus-daemon at-spi2-core desktop-file-utils appstream lintian man-db)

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

# build_suite [target]: everything, or one target (./run builds only the programs). The
# suite is installed into $build/stage, laid out as a package installs it.
build_suite() {
  # shellcheck disable=SC2086  # extra configure arguments, e.g. a compiler launcher
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr ${SUITE_CMAKE_ARGS:-} >/dev/null
  cmake --build "$build" -j "$(nproc)" ${1:+--target "$1"}
  cmake --install "$build" --prefix "$build/stage" >/dev/null
}

# The installed programs' folder in the stage, and the names declared in cmake/Programs.cmake.
stage_programs="$build/stage/libexec/hradla"
declared_programs() { sed -n 's/^hradla_program(\([a-z0-9_]*\).*/\1/p' "$here/cmake/Programs.cmake"; }
