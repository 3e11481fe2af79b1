#!/usr/bin/env bash
# leftovers.sh MARK SINCE DIR...: fails, naming them, if processes of a finished test run
# are still alive: those carrying SUITE_TEST_RUN=MARK in their environment (whatever they
# are: a program, Xvfb, a dbus-daemon), which are then ended, and those started after
# the clock tick SINCE (a /proc start time) from an executable under one of DIRs.
set -uo pipefail
mark="SUITE_TEST_RUN=$1"
since="$2"
shift 2
dirs=()
for d in "$@"; do dirs+=("$(realpath "$d")/"); done

find_leftovers() {
  marked=()
  fromtree=()
  local file pid stat start d
  while IFS= read -r file; do
    pid="${file#/proc/}" && pid="${pid%%/*}"
    [ "$pid" != "$$" ] && marked+=("$pid")
  done < <(grep -slxzF "$mark" /proc/[0-9]*/environ)
  for d in "${dirs[@]}"; do
    while IFS= read -r file; do
      pid="${file#/proc/}" && pid="${pid%%/*}"
      stat="$(cat "/proc/$pid/stat" 2>/dev/null)" || continue
      stat="${stat##*) }"
      read -r -a fields <<<"$stat"
      start="${fields[19]}"
      [ "$start" -gt "$since" ] && [[ " ${marked[*]} ${fromtree[*]} " != *" $pid "* ]] && fromtree+=("$pid")
    done < <(find /proc/[0-9]*/exe -maxdepth 0 -lname "$d*" 2>/dev/null)
  done
}

describe() {
  local pid="$1"
  echo "  $pid $(readlink "/proc/$pid/exe" 2>/dev/null): $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
}

# A moment for processes that are on their way out.
for _ in $(seq 30); do
  find_leftovers
  [ ${#marked[@]} -eq 0 ] && [ ${#fromtree[@]} -eq 0 ] && exit 0
  sleep 0.1
done

echo "processes left behind by the test run:" >&2
for pid in "${marked[@]}" "${fromtree[@]}"; do describe "$pid" >&2; done
for pid in "${marked[@]}"; do kill -TERM "$pid" 2>/dev/null; done
sleep 1
for pid in "${marked[@]}"; do kill -KILL "$pid" 2>/dev/null; done
exit 1
