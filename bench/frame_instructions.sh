#!/usr/bin/env bash
# Instructions per drag frame, the figure callgrind makes repeatable where times are not: the
# game runs under callgrind in a real window under Xvfb (headless it would not draw), a level
# opened, its first piece pressed; the counts are zeroed, xdotool draws the figure of eight
# bench/peers.sh draws (slower, so that the game under callgrind keeps up), and the counts
# are dumped: their total divided by the frames the game sent to the window (EndUpdate's
# calls) is one drag frame, input and drawing and sending. On the 9 x 9 shipped level and the
# 20 x 20 generated level peers.sh drags.
#   bench/frame_instructions.sh [MOVES] [BUILD_DIR]    (defaults: 150, build)
# DUMPS=DIR keeps the two callgrind files there (callgrind_annotate reads them).
set -euo pipefail
cd "$(dirname "$0")/.."
MOVES=${1:-150}
BUILD=${2:-build}
command -v callgrind_control >/dev/null || { echo "frame_instructions: needs valgrind" >&2; exit 2; }
GAME=$BUILD/bin/tessera
source bench/xvfb.sh
export DISPLAY=$DISP SDL_AUDIODRIVER=dummy
if [ -z "${LC_ALL:-}${LC_CTYPE:-}${LANG:-}" ]; then export LANG=C.UTF-8; fi
BIG=$(cat bench/level-20x20.txt)

design() {  # a point of the 750 x 1334 canvas (from its top) in the window
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$X" -v y="$Y" -v dx="$1" -v dy="$2" 'BEGIN {
    s = w / 750; if (h / 1334 < s) s = h / 1334
    printf "%d %d\n", x + (w - 750 * s) / 2 + dx * s, y + (h - 1334 * s) / 2 + dy * s }'
}

printf "%-8s %8s %16s %16s\n" board frames instructions "per drag frame"
for board in ${BOARDS:-9x9 20x20}; do
  if [ "$board" = 9x9 ]; then args=(--play 0/5/20); else args=(--play-text "$BIG"); fi
  out=$WORK/cg-$board
  valgrind --tool=callgrind --callgrind-out-file="$out" "$GAME" --data-dir "$WORK/data-$board" --fresh-data "${args[@]}" >/dev/null 2>&1 &
  GPID=$!
  WID=""
  for _ in $(seq 1800); do WID=$(xdotool search --onlyvisible --pid "$GPID" 2>/dev/null | head -1 || true); [ -n "$WID" ] && break; sleep 0.1; done
  [ -n "$WID" ] || { echo "frame_instructions: no window" >&2; exit 1; }
  sleep 6  # the level comes in
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  read -r px py < <(design 91 880)
  read -r cx cy < <(design 375 900)
  s=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 750; if (h / 1334 < s) s = h / 1334; print s }')
  xdotool mousemove "$px" "$py" mousedown 1
  sleep 3
  callgrind_control --zero "$GPID" >/dev/null 2>&1
  moves=$(awk -v n="$MOVES" -v cx="$cx" -v cy="$cy" -v s="$s" 'BEGIN { for (i = 0; i < n; i++) { t = i / n * 2 * 3.14159265
    printf "mousemove %d %d sleep 0.08 ", cx + 260 * s * sin(t), cy + 180 * s * sin(2 * t) } }')
  # shellcheck disable=SC2086
  xdotool $moves
  sleep 1
  callgrind_control --dump "$GPID" >/dev/null 2>&1
  xdotool mouseup 1
  kill "$GPID" 2>/dev/null || true; wait "$GPID" 2>/dev/null || true; GPID=""
  dump=$(ls "$out".* 2>/dev/null | sort | tail -1)
  total=$(awk '/^summary:|^totals:/ {print $2; exit}' "$dump")
  id=$(sed -n 's/^c\{0,1\}fn=(\([0-9]*\)) engine::backends::SdlRenderer::EndUpdate.*/\1/p' "$dump" | head -1)
  frames=$(awk -v id="($id)" '$1 == "cfn=" id || index($0, "cfn=" id) == 1 { getline; split($1, a, "="); c += a[2] } END { print c + 0 }' "$dump")
  [ -n "${DUMPS:-}" ] && cp "$dump" "$DUMPS/frame-$board.callgrind"
  printf "%-8s %8d %16d %16d\n" "$board" "$frames" "$total" $((frames > 0 ? total / frames : 0))
done
