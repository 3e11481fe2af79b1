#!/usr/bin/env bash
# Start to first painted frame and peak memory of every program of two builds, taking
# turns in one probe run on a private Xvfb, so a change is measured against the build
# before it on the same machine at the same moment.
# Usage: bench/startup-versus.sh BEFORE-BUILD AFTER-BUILD [runs]; each build installed into
# its stage/ (./test does that), the probe taken from AFTER-BUILD.
# COLOUR_SAFE=1 starts every program with the colour-safe palette chosen.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"  # declared_programs
before="$1"; after="$2"; runs="${3:-21}"
n=$((200 + RANDOM % 300))
export DISPLAY=":$n"
Xvfb "$DISPLAY" -screen 0 1920x1200x24 -nolisten tcp -noreset -br >/dev/null 2>&1 &
xvfb=$!
config="$(mktemp -d)"
trap 'kill $xvfb 2>/dev/null; rm -rf "$config"' EXIT
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
export XDG_CONFIG_HOME="$config"
if [ "${COLOUR_SAFE:-}" = 1 ]; then
  mkdir -p "$config/hradla" && printf '[General]\nbarvy=modra-oranzova\n' >"$config/hradla/hradla.conf"
fi
bins=("$after/bin/bare_window")
while read -r p; do
  bins+=("$before/stage/libexec/hradla/$p" "$after/stage/libexec/hradla/$p")
done < <(declared_programs)
dbus-run-session -- "$after/bin/startup_probe" "$runs" "${bins[@]}" 2>/dev/null | awk '
  NR == 1 { printf "bare window %.1f ms %d KiB\n", $2, $3; next }
  NR % 2 == 0 { n = split($1, parts, "/"); name = parts[n]; bt = $2; bm = $3; next }
  { printf "%-12s before %6.1f ms %6d KiB  after %6.1f ms %6d KiB  %+5.1f%% %+5d KiB\n", name, bt, bm, $2, $3,
           ($2 - bt) / bt * 100, $3 - bm
    sum += ($2 - bt) / bt * 100; k++ }
  END { printf "mean change in time %+.1f%%\n", sum / k }'
