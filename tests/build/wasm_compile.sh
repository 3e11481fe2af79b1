#!/usr/bin/env bash
# wasm_compile.sh LIST OUT SOURCE-ROOT [EXPECTED...]: compiles every source of LIST (lines of
# "LIBRARY<TAB>SOURCE<TAB>ARGS-FILE", the ARGS-FILE holding its -I and -D, one a line) to an
# object file for WebAssembly twice, with emscripten's em++ and with clang's wasm32-wasi
# target, in parallel; then checks that no source, nor a header of the project it includes,
# asks which system it is compiled for. An EXPECTED entry "FILE:COMPILER:NAME,NAME" (FILE
# relative to SOURCE-ROOT, COMPILER em++ or wasi) lets that one compile fail on those names
# alone: a failure naming anything else still fails the run.
set -euo pipefail
list="$1" out="$2" root="$3"
shift 3
expected=("$@")

wasi_cxx=""
for c in clang++-14 clang++-19 clang++; do
  if command -v "$c" >/dev/null && echo 'int main(){}' | "$c" --target=wasm32-wasi -x c++ -c - -o /dev/null 2>/dev/null; then
    wasi_cxx="$c"
    break
  fi
done
if [ -z "$wasi_cxx" ] || ! command -v em++ >/dev/null; then
  echo "needs em++ (emscripten) and clang with the wasm32-wasi libraries: install them with scripts/setup.sh" >&2
  exit 1
fi

mkdir -p "$out/em++" "$out/wasi"
# One compile: COMPILER LIBRARY SOURCE ARGS-FILE. Its messages go to a log beside the object.
compile() {
  local which="$1" library="$2" source="$3" argsfile="$4"
  local object="$out/$which/$library.$(basename "$source" .cpp).o"
  local args
  mapfile -t args <"$argsfile"
  local cxx=(em++)
  [ "$which" = wasi ] && cxx=("$wasi_cxx" --target=wasm32-wasi)
  if "${cxx[@]}" -std=c++20 -O0 -Wall -Wextra -Wpedantic -Werror "${args[@]}" -MD -MF "$object.d" \
       -c "$source" -o "$object" >"$object.log" 2>&1; then
    rm -f "$object.log"
  fi
}
export -f compile
export out wasi_cxx

# Every compile, em++ and wasi side by side; a failure is read from its log afterwards.
started=$(date +%s)
while IFS=$'\t' read -r library source argsfile; do
  [ -n "$argsfile" ] || continue
  for which in em++ wasi; do printf '%s\0' "$which" "$library" "$source" "$argsfile"; done
done <"$list" | xargs -0 -n 4 -P "$(nproc)" bash -c 'compile "$@"' _

status=0
count=$(awk -F'\t' 'NF == 3' "$list" | wc -l)
for log in "$out"/em++/*.log "$out"/wasi/*.log; do
  [ -e "$log" ] || continue
  which="$(basename "$(dirname "$log")")"
  object="${log%.log}"
  library_source="$(basename "$object" .o)"
  source="$(awk -F'\t' -v ls="$library_source" '{ n = split($2, p, "/"); f = p[n]; sub(/\.cpp$/, "", f); if ($1 "." f == ls) print $2 }' "$list")"
  relative="${source#"$root"/}"
  allowed=""
  for e in "${expected[@]}"; do
    [ "${e%%:*}" = "$relative" ] || continue
    rest="${e#*:}"
    [ "${rest%%:*}" = "$which" ] && allowed="${rest#*:}"
  done
  errors="$(grep -E 'error:' "$log" || true)"
  if [ -n "$allowed" ] && [ -n "$errors" ]; then
    others="$(grep -vE "'?($(tr ',' '|' <<<"$allowed"))'?" <<<"$errors" || true)"
    if [ -z "$others" ]; then
      echo "$which: $relative does not compile yet, as expected (${allowed}):"
      sed 's/^/    /' <<<"$errors"
      continue
    fi
  fi
  echo "$which: $relative does not compile:" >&2
  cat "$log" >&2
  status=1
done

# No source and no project header of theirs picks its code by the system it is built for.
guards="$(cat "$out"/em++/*.d "$out"/wasi/*.d 2>/dev/null | tr ' \\' '\n\n' | grep -E "^$root/" | sort -u |
  xargs -r grep -nE '^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif).*(__EMSCRIPTEN__|__wasi__|__wasm|__linux|__unix|_WIN32|__APPLE__|_POSIX)' || true)"
if [ -n "$guards" ]; then
  echo "these ask which system they are built for:" >&2
  echo "$guards" >&2
  status=1
fi

echo "$count sources, twice, in $(($(date +%s) - started)) s"
exit "$status"
