#!/usr/bin/env bash
# A real window under a private Xvfb, in real time: the mouse opens a level from the menu after
# the loop has been asleep, and the level must be on the board well before the frame loop's
# five-second heartbeat (it once waited for it: the new scene's components started only then).
#   tests/app/window_wake.sh path/to/tessera      exit 0 pass, 1 fail, 77 skipped
set -euo pipefail
BIN=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xdpyinfo >/dev/null ||
  { echo "SKIPPED: needs xvfb, xdotool and x11-utils (scripts/install-deps.sh)"; exit 77; }
. "$(dirname "$0")/../../bench/xvfb.sh"
CLOCK=2026-12-23T10:00:00

# Where the buttons are: the same taps played headless, the node tree dumped on each screen.
cat >"$WORK/where.txt" <<SCRIPT
set-clock $CLOCK
wait 3
tap GuiManager/SignInPanel/BtnCollect
wait 1
tap GuiManager/CoinCollectPanel/BtnCollect
wait 3
dump-tree $WORK/t2.json
tap Bundle_0
wait 1.5
dump-tree $WORK/t3.json
tap Pack_0
wait 1.5
dump-tree $WORK/t4.json
SCRIPT
"$BIN" --headless --data-dir "$WORK/where" --fresh-data --clock "$CLOCK" --script "$WORK/where.txt" >/dev/null 2>&1
centre() {  # dump name -> design x y of that node's centre
  python3 - "$WORK/$1.json" "$2" <<'PY'
import json, sys
def walk(n):
    if n.get("name") == sys.argv[2]:
        x, y, w, h = n["rect"]
        print(x + w / 2, y + h / 2)
        sys.exit(0)
    for c in n.get("children", []):
        walk(c)
t = json.load(open(sys.argv[1]))
for r in (t if isinstance(t, list) else [t]):
    walk(r)
sys.exit("no node " + sys.argv[2])
PY
}

# The window starts from that run's save: signed in today, so the menu comes with no panel.
cp -r "$WORK/where" "$WORK/data"
DISPLAY=$DISP SDL_AUDIODRIVER=dummy "$BIN" --data-dir "$WORK/data" --clock "$CLOCK" >"$WORK/out.txt" 2>&1 &
GPID=$!
WID=$(DISPLAY=$DISP timeout 20 xdotool search --sync --onlyvisible --name Tessera | head -1)
read -r W H < <(DISPLAY=$DISP xdotool getwindowgeometry "$WID" | awk '/Geometry/ { split($2, g, "x"); print g[1], g[2] }')
click() {  # design x y
  read -r X Y < <(awk -v w="$W" -v h="$H" -v x="$1" -v y="$2" 'BEGIN { s = w / 750; if (h / 1334 < s) s = h / 1334;
    printf "%d %d\n", (w - 750 * s) / 2 + x * s, (h - 1334 * s) / 2 + (1334 - y) * s }')
  DISPLAY=$DISP xdotool mousemove --window "$WID" "$X" "$Y" click 1
}
sleep 3
click $(centre t2 Bundle_0); sleep 2
click $(centre t3 Pack_0)
sleep 2  # the level list is still: the loop sleeps
start=$(date +%s%N)
click $(centre t4 Level_0)
ms=""
for _ in $(seq 1 160); do
  if grep -q "\[Arena\] level .* is on the board" "$WORK/out.txt"; then ms=$(( ($(date +%s%N) - start) / 1000000 )); break; fi
  sleep 0.05
done
if [ -z "$ms" ]; then
  echo "FAIL: no level on the board 8 s after the click"; tail -5 "$WORK/out.txt"; exit 1
fi
echo "window: click on a level to its pieces on the board in $ms ms"
# Below the 5 s heartbeat the fault waited for, with room for a loaded machine; not a speed target.
[ "$ms" -lt 4000 ] || { echo "FAIL: the level came only after $ms ms"; exit 1; }
