#!/usr/bin/env bash
# The web page's speed in Debian's Chromium: start to first frame against a blank page, a
# switch's click served to its drawing in every window, the computer at "max", and a click
# with ten windows following against none. Needs ./test's build (the site and the browser
# tests' npm folder).
#   bench/web-speed.sh [BUILD]        (HRADLA_BENCH_ROUNDS=9: first loads of each page)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/setup.sh"
build="$(cd "${1:-$here/build}" && pwd)"
npm_dir="$build/tests/web/npm"
[ -d "$npm_dir/node_modules/playwright-core" ] || { echo "run ./test first: $npm_dir has no playwright-core" >&2; exit 1; }
rm -rf "$npm_dir/tests" "$npm_dir/bench" && cp -r "$here/web/tests" "$npm_dir/tests" && cp -r "$here/bench/web" "$npm_dir/bench"
cd "$npm_dir"
HRADLA_WEB_SITE="$build/web/site" HRADLA_WEB_SERVE="$here/web/serve.py" HRADLA_PROGRAMS="$(declared_programs | tr '\n' ' ' | sed 's/ $//')" \
  node bench/speed.mjs
