#!/usr/bin/env bash
# wasm_compile.sh LIST OUT SOURCE-ROOT: compiles every source of LIST (lines of
# "LIBRARY<TAB>SOURCE<TAB>ARGS-FILE", the ARGS-FILE holding its -I and -D, one a line) to an
# object file for WebAssembly twice, with emscripten's em++ and with clang's wasm32-wasi
# target, in parallel; then checks that no source, nor a header of the project it includes,
# asks which system it is compiled for.
set -euo pipefail
list="$1" out="$2" root="$3"

wasi_cxx=""
# The clang whose C++ library for wasm32-wasi is the one installed (the -14 or the -19 set).
for c in clang++-14 clang++-19 clang++; do
  if command -v "$c" >/dev/null &&
     echo '#include <string>' | "$c" --target=wasm32-wasi -std=c++20 -x c++ -c - -o /dev/null 2>/dev/null; then
    wasi_cxx="$c"
    break
  fi
done
if [ -z "$wasi_cxx" ] || ! command -v em++ >/dev/null; then
  echo "needs em++ (emscripten) and clang with the wasm32-wasi libraries: install them with scripts/setup.sh" >&2
  exit 1
fi

rm -rf "$out/em++" "$out/wasi"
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
  echo "$(basename "$(dirname "$log")"): $(basename "${log%.o.log}") does not compile:" >&2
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
