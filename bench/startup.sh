#!/usr/bin/env bash
# Start-up time of one or more builds of the game, in a real window under Xvfb with SDL's
# software renderer: milliseconds from the start of the process to its first frame presented
# (the game writes that moment to the file named by TESSERA_FIRST_FRAME_FILE), each start on a
# fresh data folder, the builds taken in turn so a drift of the machine's speed hits them
# alike. Also prints each executable's size.
#   bench/startup.sh [RUNS] EXECUTABLE...     e.g. bench/startup.sh 20 build/bin/tessera build-release/bin/tessera
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=20
if [[ ${1:-} =~ ^[0-9]+$ ]]; then RUNS=$1; shift; fi
[ $# -gt 0 ] || { echo "usage: bench/startup.sh [RUNS] EXECUTABLE..." >&2; exit 2; }
source bench/xvfb.sh
export DISPLAY=$DISP SDL_RENDER_DRIVER=software
# The user's own locale (a UTF-8 one where none is set): the C locale skips part of a start.
if [ -z "${LC_ALL:-}${LC_CTYPE:-}${LANG:-}" ]; then export LANG=C.UTF-8; fi

one_start() {  # prints the milliseconds to the first frame
  local exe=$1 data=$WORK/data-$RANDOM mark=$WORK/first-frame t0 t1
  rm -f "$mark"
  t0=$(date +%s%3N)
  TESSERA_FIRST_FRAME_FILE=$mark "$exe" --data-dir "$data" --fresh-data >/dev/null 2>&1 &
  GPID=$!
  for _ in $(seq 1000); do [ -s "$mark" ] && break; sleep 0.005; done
  t1=$(cat "$mark" 2>/dev/null || echo "")
  kill "$GPID" 2>/dev/null || true
  wait "$GPID" 2>/dev/null || true
  GPID=""
  rm -rf "$data"
  [ -n "$t1" ] && echo $((t1 - t0)) || echo "no-frame"
}

declare -A times
for exe in "$@"; do one_start "$exe" >/dev/null; done  # warm the caches once
for _ in $(seq "$RUNS"); do
  for exe in "$@"; do times[$exe]+="$(one_start "$exe") "; done
done
printf "%-40s %12s %26s\n" executable bytes "first frame ms min/med/max"
for exe in "$@"; do
  stats=$(tr ' ' '\n' <<<"${times[$exe]}" | grep -E '^[0-9]+$' | sort -n |
    awk '{v[NR]=$1} END {printf "%d/%d/%d", v[1], v[int((NR+1)/2)], v[NR]}')
  printf "%-40s %12s %26s\n" "$exe" "$(stat -c %s "$exe")" "$stats"
done
