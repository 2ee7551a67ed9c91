#!/usr/bin/env bash
# The idle cost of the window: CPU seconds the game uses over 10 s with nothing changing,
# in a real window under Xvfb. Usage: bench/idle_cpu.sh [path/to/tessera] [game options...]
# (for example `bench/idle_cpu.sh build/bin/tessera --scene Demo`).
set -euo pipefail
BIN=${1:-build/bin/tessera}
shift || true
SECONDS_IDLE=${IDLE_SECONDS:-10}
command -v Xvfb >/dev/null || { echo "idle_cpu: needs xvfb (scripts/install-deps.sh)"; exit 2; }
[ -x "$BIN" ] || { echo "idle_cpu: no game binary at $BIN (make build)"; exit 2; }

. "$(dirname "$0")/xvfb.sh"
DISPLAY=$DISP SDL_AUDIODRIVER=dummy "$BIN" --data-dir "$WORK/data" --fresh-data "$@" >/dev/null 2>&1 &
GPID=$!
sleep 4  # start-up and entrance animations end

ticks() { awk '{ print $14 + $15 }' "/proc/$GPID/stat"; }
HZ=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$SECONDS_IDLE"
t1=$(ticks)
kill -0 "$GPID" 2>/dev/null || { echo "idle_cpu: the game ended early"; exit 1; }
awk -v a="$t0" -v b="$t1" -v hz="$HZ" -v s="$SECONDS_IDLE" \
  'BEGIN { cpu = (b - a) / hz; printf "idle_cpu: %.2f CPU seconds over %d s (%.1f%% of one core)\n", cpu, s, 100 * cpu / s }'
