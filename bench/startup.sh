#!/usr/bin/env bash
# Process start to first painted frame, and peak memory, of suite programs against a bare
# Qt window (ratios), on a private Xvfb; label_window, a bare window with one line of text,
# shows what fonts alone cost. Usage: bench/startup.sh [build-dir] [runs] [program...]
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"  # declared_programs
build="${1:-build}"; runs="${2:-21}"; shift 2 || true
programs=("$@")
# Every declared program unless some are named.
[ ${#programs[@]} -eq 0 ] && mapfile -t programs < <(declared_programs)

n=$((200 + RANDOM % 300))
export DISPLAY=":$n"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset -br >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

bins=("$build/bin/bare_window" "$build/bin/label_window")
for p in "${programs[@]}"; do bins+=("$build/stage/libexec/hradla/$p"); done
"$build/bin/startup_probe" "$runs" "${bins[@]}" 2>/dev/null | awk '
  NR == 1 { bt = $2; bm = $3; printf "%-12s %10s %10s %8s %8s\n", "program", "start_ms", "peak_KiB", "time_x", "mem_x" }
  { n = split($1, parts, "/"); printf "%-12s %10.1f %10d %8.2f %8.2f\n", parts[n], $2, $3, $2 / bt, $3 / bm }'
