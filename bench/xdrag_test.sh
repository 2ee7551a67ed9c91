#!/usr/bin/env bash
# A real window under Xvfb: xdotool drags the demo's hexagon with the mouse and the game's
# script checks that the drag arrived as pointer events (the tile logs where it was dropped).
# Usage: bench/xdrag_test.sh [path/to/tessera]   (exit 0 when the drag arrived)
set -euo pipefail
BIN=${1:-build/bin/tessera}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "xdrag: needs xvfb and xdotool (scripts/install-deps.sh)"; exit 2; }
[ -x "$BIN" ] || { echo "xdrag: no game binary at $BIN (make build)"; exit 2; }

. "$(dirname "$0")/xvfb.sh"

cat >"$WORK/drag.txt" <<'SCRIPT'
load-scene Demo
wait 6
expect-log [Demo] hexagon dropped
expect-log by pointer 0
SCRIPT

DISPLAY=$DISP SDL_AUDIODRIVER=dummy "$BIN" --data-dir "$WORK/data" --fresh-data --script "$WORK/drag.txt" >"$WORK/out.txt" 2>&1 &
GPID=$!
WID=$(DISPLAY=$DISP xdotool search --sync --onlyvisible --name Tessera | head -1)
sleep 1.5  # the scene loads and its tile lands

# The tile's centre: design (375, 1007) in a 450x800 window letterboxed at 0.5997 per unit.
read -r W H < <(DISPLAY=$DISP xdotool getwindowgeometry "$WID" | awk '/Geometry/ { split($2, g, "x"); print g[1], g[2] }')
S=$(awk -v w="$W" -v h="$H" 'BEGIN { s = w / 750; if (h / 1334 < s) s = h / 1334; print s }')
read -r X Y < <(awk -v w="$W" -v h="$H" -v s="$S" 'BEGIN { printf "%d %d\n", (w - 750 * s) / 2 + 375 * s, (h - 1334 * s) / 2 + (1334 - 1007) * s }')
DISPLAY=$DISP xdotool mousemove --window "$WID" "$X" "$Y" mousedown 1
for k in $(seq 1 10); do DISPLAY=$DISP xdotool mousemove --window "$WID" "$X" $((Y + 15 * k)); sleep 0.03; done
DISPLAY=$DISP xdotool mouseup 1

status=0
wait "$GPID" || status=$?
GPID=""
grep -E "hexagon dropped|passed|failed|Demo\]" "$WORK/out.txt" || true
if [ "$status" -eq 0 ]; then echo "xdrag: the mouse drag arrived as pointer events"; else echo "xdrag: FAILED (status $status)"; fi
exit "$status"
