#!/usr/bin/env bash
# run_page_tests.sh WEB NPM SITE DESKTOP-WINDOW HRADLA EXERCISES: the browser tests of the
# site in SITE, against the desktop's windows, its `hradla check` and the exercises' files.
# playwright-core comes from WEB's lock file into NPM (npm ci, scripts off: it downloads no
# browser), the tests beside it; Debian's chromium is the browser.
set -euo pipefail
web="$1" npm_dir="$2" site="$3" desktop="$4" hradla="$5" exercises="$6"
mkdir -p "$npm_dir"
if ! cmp -s "$web/package-lock.json" "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules/playwright-core" ]; then
  cp "$web/package.json" "$web/package-lock.json" "$npm_dir/"
  (cd "$npm_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
rm -rf "$npm_dir/tests"
cp -r "$web/tests" "$npm_dir/tests"
cd "$npm_dir"
HRADLA_WEB_SITE="$site" HRADLA_WEB_SERVE="$web/serve.py" HRADLA_DESKTOP_WINDOW="$desktop" \
  HRADLA_BINARY="$hradla" HRADLA_EXERCISES="$exercises" \
  exec node --test --test-concurrency=1 tests/
