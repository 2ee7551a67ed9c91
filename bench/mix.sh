#!/usr/bin/env bash
# The mix as the player hears it: the real game plays bench/mix-play.txt in a window under
# Xvfb, in real time, and SDL's disk audio driver writes what the mixer sends to the device;
# bench/mix_report.py gives its peak, clipping, the music's level against the effects' and the
# loop point. Usage: bench/mix.sh [BUILD_DIR] (about two minutes).
set -euo pipefail
BUILD=${1:-build}
BIN=$BUILD/bin/tessera
HERE=$(cd "$(dirname "$0")" && pwd)
command -v Xvfb >/dev/null || { echo "mix: needs xvfb (scripts/install-deps.sh)"; exit 2; }
[ -x "$BIN" ] || { echo "mix: no game binary at $BIN (make build)"; exit 2; }
LOOP=$(python3 -c "import wave,sys; w=wave.open(sys.argv[1]); print(w.getnframes()/w.getframerate())" "$BUILD/bin/assets/sounds/bg1.wav")

. "$HERE/xvfb.sh"
DISPLAY=$DISP SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/mix.raw" SDL_RENDER_DRIVER=software \
  "$BIN" --data-dir "$WORK/data" --fresh-data --seed 1 --script "$HERE/mix-play.txt" >"$WORK/log" 2>&1 || {
  tail -20 "$WORK/log"; echo "mix: the script failed"; exit 1; }
grep -q "0 failed" "$WORK/log" || { tail -5 "$WORK/log"; exit 1; }
python3 "$HERE/mix_report.py" "$WORK/mix.raw" --rate 44100 --alone 45 --loop "$LOOP"
