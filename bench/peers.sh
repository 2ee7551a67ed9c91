#!/usr/bin/env bash
# Whole-program measurements of Tessera beside a peer program from Debian (sgt-filling, a
# number-region puzzle in C/GTK), under one Xvfb, both started as a user starts them: no
# renderer or tuning variables and the user's own locale, so each program draws and starts the
# way it chooses on this machine.
#
# The programs take turns in rounds (peer then us, us then peer in the next round, and so on),
# and every ratio is taken within a round, so a drift of the machine's load hits both sides of
# it alike; the table shows each ratio's min/median/max over the rounds. Per round and program:
#   - start to window mapped (polled every 5 ms), and for us start to the first frame presented
#     (the game writes that moment to the file named by TESSERA_FIRST_FRAME_FILE);
#   - resident memory 3 s after start (VmRSS, VmHWM);
#   - CPU over IDLE_S seconds of the idle main screen;
#   - CPU over a drag of about 5 s: a figure of eight of 500 moves 10 ms apart from one xdotool
#     process. For us the drag holds a real piece, on a 9 x 9 shipped level (--play 0/5/20) and
#     on a 20 x 20 generated one, each in a start of its own; for the peer the same figure
#     crosses its grid from the middle of its window.
# CPU is in nanoseconds from /proc/PID/task/*/schedstat (all threads), and the X server's CPU
# over the same seconds is counted apart and beside the program's: what a program sends to its
# window is drawn by the server. bench/xwatch.c (built here) counts the frames, rectangles and
# pixels each program draws into its window during the drag (DAMAGE extension) and takes a
# screenshot at the press and at the end of each drag; a drag whose two screenshots are the same
# picture moved nothing and is reported.
#
# Usage: bench/peers.sh [ROUNDS] [BUILD_DIR]   (defaults: 7, build)
# Environment: IDLE_S (10), SHOTS (a folder for the screenshots; a temporary one otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
ROUNDS=${1:-7}
BUILD=${2:-build}
IDLE_S=${IDLE_S:-10}
# A desktop session always sets a locale; a bare shell may set none, and the C locale skips work
# (the input method's compose table) a user's start pays.
if [ -z "${LC_ALL:-}${LC_CTYPE:-}${LANG:-}" ]; then export LANG=C.UTF-8; fi

bash scripts/install-deps.sh peers
make -s build BUILD="$BUILD" >/dev/null

TESSERA="$PWD/$BUILD/bin/tessera"
FILLING=/usr/games/sgt-filling
[ -x "$FILLING" ] || FILLING=$(command -v sgt-filling)

WORK=$(mktemp -d)
SHOTS=${SHOTS:-$WORK/shots}
mkdir -p "$SHOTS"
cc -O2 -o "$WORK/xwatch" bench/xwatch.c -lXdamage -lX11 -lz
XWATCH=$WORK/xwatch

# The server picks a free display number itself and writes it to the pipe.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -noreset -nolisten tcp 2>/dev/null)
XVFB_PID=$!
PID=""
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null || true
  [ "$SHOTS" != "$WORK/shots" ] && rm -rf "$WORK"
  true
}
trap cleanup EXIT
read -r -t 10 DISPLAY_NUM <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$DISPLAY_NUM
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# A 20 x 20 square level, the same every run (kept as text: the generator's output for a seed
# changes as the generator does).
BIG=$(cat bench/level-20x20.txt)

now_ms() { date +%s%3N; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }

# Starts a program and polls every 5 ms for a mapped window of that process; sets PID, WID and
# START_MS (start to window), T0 (the moment of the start).
start_and_wait() {
  T0=$(now_ms)
  "$@" >/dev/null 2>&1 &
  PID=$!
  WID=""
  while :; do
    WID=$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -1 || true)
    [ -n "$WID" ] && break
    kill -0 "$PID" 2>/dev/null || { echo "peers: start failed: $*" >&2; exit 1; }
    sleep 0.005
  done
  START_MS=$(($(now_ms) - T0))
}

stop_program() { kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; PID=""; }

# A point of our 750 x 1334 design canvas (from its top) in the window, letterboxed.
design() {
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$X" -v y="$Y" -v dx="$1" -v dy="$2" 'BEGIN {
    s = w / 750; if (h / 1334 < s) s = h / 1334
    printf "%d %d\n", x + (w - 750 * s) / 2 + dx * s, y + (h - 1334 * s) / 2 + dy * s }'
}

# The drag, pressed at (px, py), then the figure of eight around (cx, cy) with half-widths
# (ax, ay). Prints: process ns, X server ns, ms, frames, rects, pixels, moved (1 or 0).
drag() {  # tag px py cx cy ax ay
  local tag=$1 px=$2 py=$3 cx=$4 cy=$5 ax=$6 ay=$7 moves c0 x0 t0 c1 x1 t1 a b dmg wpid
  xdotool mousemove "$px" "$py" mousedown 1
  sleep 0.3
  a=$("$XWATCH" shot "$WID" "$SHOTS/$tag-press.png")
  moves=$(awk -v cx="$cx" -v cy="$cy" -v ax="$ax" -v ay="$ay" 'BEGIN {
    for (i = 0; i < 500; i++) { t = i / 250 * 3.14159265
      printf "mousemove %d %d sleep 0.01 ", cx + ax * sin(t), cy + ay * sin(2 * t) } }')
  "$XWATCH" damage "$WID" >"$WORK/damage" &
  wpid=$!
  for _ in $(seq 200); do grep -q ready "$WORK/damage" 2>/dev/null && break; sleep 0.005; done
  c0=$(cpu_ns "$PID"); x0=$(cpu_ns "$XVFB_PID"); t0=$(now_ms)
  # shellcheck disable=SC2086
  xdotool $moves
  c1=$(cpu_ns "$PID"); x1=$(cpu_ns "$XVFB_PID"); t1=$(now_ms)
  sleep 0.05  # the last frame reaches the server
  kill -TERM "$wpid"; wait "$wpid" || true
  b=$("$XWATCH" shot "$WID" "$SHOTS/$tag-end.png")
  xdotool mouseup 1
  dmg=$(awk '/^frames/ {print $2, $4, $6}' "$WORK/damage")
  echo "$((c1 - c0)) $((x1 - x0)) $((t1 - t0)) ${dmg:-0 0 0} $([ "$a" != "$b" ] && echo 1 || echo 0)"
}

# One program's turn: start, memory, idle, drag. Prints one line of figures.
turn() {  # name round
  local name=$1 round=$2 first=-1 rss hwm c0 x0 c1 x1 d big=""
  if [ "$name" = filling ]; then
    start_and_wait "$FILLING"
  else
    rm -f "$WORK/first-frame"
    TESSERA_FIRST_FRAME_FILE=$WORK/first-frame start_and_wait "$TESSERA" --data-dir "$WORK/data" --fresh-data
  fi
  sleep 3
  [ -f "$WORK/first-frame" ] && [ "$name" = tessera ] && first=$(($(cat "$WORK/first-frame") - T0))
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$PID/status"); hwm=$(awk '/VmHWM/ {print $2}' "/proc/$PID/status")
  c0=$(cpu_ns "$PID"); x0=$(cpu_ns "$XVFB_PID")
  sleep "$IDLE_S"
  c1=$(cpu_ns "$PID"); x1=$(cpu_ns "$XVFB_PID")
  eval "$(xdotool getwindowgeometry --shell "$WID")"
  if [ "$name" = filling ]; then
    d=$(drag "r$round-filling" $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) \
      $((WIDTH * 35 / 100)) $((HEIGHT / 4)))
    stop_program
  else
    # Ours holds a real piece: a start of its own straight into the level, pressed on the tray
    # slot of its first piece (design point 91, 880 from the top); the finger then circles below
    # the board's middle (375, 900) by 260 x 180, so that the piece, which floats above the
    # finger, crosses the board and its preview comes and goes.
    stop_program
    local sx sy
    for level in 0/5/20 big; do
      if [ "$level" = big ]; then
        start_and_wait "$TESSERA" --data-dir "$WORK/data" --fresh-data --play-text "$BIG"
      else
        start_and_wait "$TESSERA" --data-dir "$WORK/data" --fresh-data --play "$level"
      fi
      sleep 1
      eval "$(xdotool getwindowgeometry --shell "$WID")"
      read -r px py < <(design 91 880)
      read -r cx cy < <(design 375 900)
      read -r sx sy < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 750; if (h / 1334 < s) s = h / 1334
        printf "%d %d\n", 260 * s, 180 * s }')
      if [ "$level" = big ]; then big=$(drag "r$round-tessera-20x20" "$px" "$py" "$cx" "$cy" "$sx" "$sy")
      else d=$(drag "r$round-tessera-9x9" "$px" "$py" "$cx" "$cy" "$sx" "$sy"); fi
      stop_program
    done
  fi
  echo "$name $round $START_MS $first $((rss / 1024)) $((hwm / 1024)) $((c1 - c0)) $((x1 - x0)) $d ${big:-}"
}

RESULTS=$WORK/results
: >"$RESULTS"
for r in $(seq "$ROUNDS"); do
  if [ $((r % 2)) -eq 1 ]; then order="filling tessera"; else order="tessera filling"; fi
  for name in $order; do turn "$name" "$r" >>"$RESULTS"; done
done

echo "locale: LANG=${LANG:-} LC_ALL=${LC_ALL:-} LC_CTYPE=${LC_CTYPE:-}; idle ${IDLE_S} s; drag 500 moves 10 ms apart"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; screenshots in $SHOTS"
# Fields: name round start first rss hwm idle_ns idle_x_ns | drag: ns x_ns ms frames rects pixels moved | 20x20 the same
awk -v idle="$IDLE_S" '
  function pct(ns, ms) { return ms > 0 ? ns / 1e6 / ms * 100 : 0 }
  function sort(a, m,   i, j, t) { for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t } }
  function stat(a, m, fmt,   b, i) { for (i = 1; i <= m; i++) b[i] = a[i]; sort(b, m)
    return sprintf(fmt "/" fmt "/" fmt, b[1], (m % 2) ? b[(m + 1) / 2] : (b[m / 2] + b[m / 2 + 1]) / 2, b[m]) }
  {
    r = $2
    if ($1 == "filling") { fs[r] = $3; frss[r] = $5; fhwm[r] = $6; fidle[r] = pct($7 + $8, idle * 1000)
      fd[r] = pct($9, $11); fdx[r] = pct($9 + $10, $11); ffr[r] = $12; fpx[r] = $14; fmv[r] = $15 }
    else { ts[r] = $3; tf[r] = $4; trss[r] = $5; thwm[r] = $6; tidle[r] = pct($7 + $8, idle * 1000)
      td[r] = pct($9, $11); tdx[r] = pct($9 + $10, $11); tfr[r] = $12; tpx[r] = $14; tmv[r] = $15
      bd[r] = pct($16, $18); bdx[r] = pct($16 + $17, $18); bfr[r] = $19; bpx[r] = $21; bmv[r] = $22 }
    if (r > n) n = r
  }
  END {
    for (r = 1; r <= n; r++) {
      q_start[r] = ts[r] / fs[r]; q_first[r] = tf[r] / fs[r]; q_rss[r] = trss[r] / frss[r]
      q_d[r] = fd[r] > 0 ? td[r] / fd[r] : 0; q_dx[r] = tdx[r] / fdx[r]
      q_bd[r] = fd[r] > 0 ? bd[r] / fd[r] : 0; q_bdx[r] = bdx[r] / fdx[r]
      pf_t[r] = tfr[r] > 0 ? tpx[r] / tfr[r] : 0; pf_b[r] = bfr[r] > 0 ? bpx[r] / bfr[r] : 0; pf_f[r] = ffr[r] > 0 ? fpx[r] / ffr[r] : 0
      if (!fmv[r] || !tmv[r] || !bmv[r]) printf "round %d: a drag moved nothing on screen (filling %d, 9x9 %d, 20x20 %d)\n", r, fmv[r], tmv[r], bmv[r]
    }
    printf "%-30s %-22s %-22s %-18s\n", "measure (min/median/max)", "tessera", "sgt-filling", "ratio in a round"
    printf "%-30s %-22s %-22s %-18s\n", "start to window ms", stat(ts, n, "%d"), stat(fs, n, "%d"), stat(q_start, n, "%.2f")
    printf "%-30s %-22s %-22s %-18s\n", "start to first frame ms", stat(tf, n, "%d"), "(its window)", stat(q_first, n, "%.2f")
    printf "%-30s %-22s %-22s %-18s\n", "resident MB at 3 s", stat(trss, n, "%d"), stat(frss, n, "%d"), stat(q_rss, n, "%.2f")
    printf "%-30s %-22s %-22s %-18s\n", "peak resident MB", stat(thwm, n, "%d"), stat(fhwm, n, "%d"), "-"
    printf "%-30s %-22s %-22s %-18s\n", "idle CPU % (with X server)", stat(tidle, n, "%.3f"), stat(fidle, n, "%.3f"), "-"
    printf "%-30s %-22s %-22s %-18s\n", "drag 9x9 CPU % process", stat(td, n, "%.2f"), stat(fd, n, "%.2f"), stat(q_d, n, "%.2f")
    printf "%-30s %-22s %-22s %-18s\n", "drag 9x9 CPU % + X server", stat(tdx, n, "%.2f"), stat(fdx, n, "%.2f"), stat(q_dx, n, "%.2f")
    printf "%-30s %-22s %-22s %-18s\n", "drag 20x20 CPU % process", stat(bd, n, "%.2f"), stat(fd, n, "%.2f"), stat(q_bd, n, "%.2f")
    printf "%-30s %-22s %-22s %-18s\n", "drag 20x20 CPU % + X server", stat(bdx, n, "%.2f"), stat(fdx, n, "%.2f"), stat(q_bdx, n, "%.2f")
    printf "%-30s %-22s %-22s %-18s\n", "drag 9x9 frames sent", stat(tfr, n, "%d"), stat(ffr, n, "%d"), "-"
    printf "%-30s %-22s %-22s %-18s\n", "drag 9x9 pixels a frame", stat(pf_t, n, "%d"), stat(pf_f, n, "%d"), "-"
    printf "%-30s %-22s %-22s %-18s\n", "drag 20x20 frames sent", stat(bfr, n, "%d"), "-", "-"
    printf "%-30s %-22s %-22s %-18s\n", "drag 20x20 pixels a frame", stat(pf_b, n, "%d"), "-", "-"
  }' "$RESULTS"
