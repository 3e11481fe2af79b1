# Shared by ./run and ./test: installs what is missing, then configures and builds.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"

packages=(build-essential cmake qt6-base-dev qt6-qpa-plugins fonts-liberation2
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool xauth
          pkgconf libxcb1-dev libfontconfig-dev
          dbus-daemon at-spi2-core libatspi2.0-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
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
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR=ON ${SUITE_CMAKE_ARGS:-} >/dev/null
  cmake --build "$build" -j "$(nproc)" ${1:+--target "$1"}
  cmake --install "$build" --prefix "$build/stage" >/dev/null
}

# The installed programs' folder in the stage, and the names declared in cmake/Programs.cmake.
stage_programs="$build/stage/libexec/hradla"
declared_programs() { sed -n 's/^hradla_program(\([a-z0-9_]*\).*/\1/p' "$here/cmake/Programs.cmake"; }
