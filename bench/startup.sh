#!/usr/bin/env bash
# Process start to first painted frame, and peak memory, of suite programs against a bare
# Qt window (ratios), on a private Xvfb; label_window, a bare window with one line of text,
# shows what fonts alone cost. Usage: bench/startup.sh [build-dir] [runs] [program...];
# SCALE=2 measures every window, the bare ones too, at that scale factor on a 4K screen.
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"  # declared_programs
build="${1:-build}"; runs="${2:-21}"; shift 2 || true
programs=("$@")
# Every declared program unless some are named.
[ ${#programs[@]} -eq 0 ] && mapfile -t programs < <(declared_programs)

n=$((200 + RANDOM % 300))
export DISPLAY=":$n"
scale="${SCALE:-1}"
export QT_SCALE_FACTOR="$scale"
Xvfb "$DISPLAY" -screen 0 3840x2160x24 -nolisten tcp -noreset -br >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

probe="$build/bin/startup_probe"
bare="$build/bin/bare_window"
# One run each for the windows' sizes, then runs taking turns across every program, each
# beside a bare window of its own size.
declare -A size
while read -r path _ _ w h; do
  size[$path]="$(awk -v w="$w" -v h="$h" -v s="$scale" 'BEGIN { printf "%d %d", w / s + 0.5, h / s + 0.5 }')"
done < <("$probe" 1 "${programs[@]/#/$build/stage/libexec/hradla/}" 2>/dev/null)
bins=("$bare" "$build/bin/label_window")
for p in "${programs[@]}"; do
  path="$build/stage/libexec/hradla/$p"
  bins+=("$path" "$bare ${size[$path]}")
done
"$probe" "$runs" "${bins[@]}" 2>/dev/null | awk '
  { ms = $(NF - 3); kib = $(NF - 2); w = $(NF - 1); h = $NF }
  NR == 1 { bt = ms; bm = kib
    printf "%-12s %9s %9s %7s %7s %10s %7s %7s\n", "program", "start_ms", "peak_KiB", "time_x", "mem_x",
           "same_size", "time_x", "mem_x" }
  NR <= 2 { n = split($1, parts, "/"); printf "%-12s %9.1f %9d %7.2f %7.2f\n", parts[n], ms, kib, ms / bt, kib / bm; next }
  NR % 2 == 1 { name = $1; t = ms; m = kib; next }
  { n = split(name, parts, "/")
    printf "%-12s %9.1f %9d %7.2f %7.2f %5dx%-4d %7.2f %7.2f\n", parts[n], t, m, t / bt, m / bm, w, h, t / ms, m / kib }'
