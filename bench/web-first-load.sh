#!/usr/bin/env bash
# The web site's first load of the computer: every file the page fetches, gzipped, summed.
# Needs ./test's build (the site and the browser tests' npm folder).
#   bench/web-first-load.sh [BUILD]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
# Absolute, since the page is served from inside the npm folder.
build="$(cd "${1:-$here/build}" && pwd)"
npm_dir="$build/tests/web/npm"
[ -d "$npm_dir/node_modules/playwright-core" ] || { echo "run ./test first: $npm_dir has no playwright-core" >&2; exit 1; }
rm -rf "$npm_dir/tests" && cp -r "$here/web/tests" "$npm_dir/tests"
cd "$npm_dir"
HRADLA_WEB_SITE="$build/web/site" HRADLA_WEB_SERVE="$here/web/serve.py" node tests/first_load.mjs
