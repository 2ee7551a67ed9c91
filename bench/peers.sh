#!/usr/bin/env bash
# Whole-program measurements of Tessera beside a peer program from Debian, under Xvfb, both
# started as a user starts them (no renderer or tuning variables: each program picks its own
# way of drawing): start to window shown (and, for us, to the first frame presented),
# resident memory 3 s after start, CPU over 10 s of idle, CPU while a pointer drags for ~5 s.
# The game writes the wall-clock time (ms since 1970) of its first presented frame to the file
# named by TESSERA_FIRST_FRAME_FILE.
# For us the drag holds a real piece of a shipped level (a second start, with --play 0/5/20:
# the square bundle's sixth pack, level 21, a 9 x 9 board) and moves it in a figure of eight
# across the board; for the peer the same figure of eight crosses the middle of its window.
# Usage: bench/peers.sh [RUNS] [BUILD_DIR]   (defaults: 5, build). Prints min/median/max and
# our ratio to the peer.
# The peer is sgt-filling (a number-region puzzle, C/GTK). We do not run piece-placement
# board games beside ours, so the second suggested peer (pentobi) is left out.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-5}
BUILD=${2:-build}
export LC_ALL=C

need=()
for p in sgt-puzzles xvfb xdotool x11-utils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
make -s build BUILD="$BUILD" >/dev/null

TESSERA="$PWD/$BUILD/bin/tessera"
FILLING=/usr/games/sgt-filling
[ -x "$FILLING" ] || FILLING=$(command -v sgt-filling)

# The server picks a free display number itself and writes it to the pipe.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -noreset -nolisten tcp 2>/dev/null)
XVFB_PID=$!
trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
read -r -t 10 DISPLAY_NUM <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$DISPLAY_NUM
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
DATA=$(mktemp -d)

now_ms() { date +%s%3N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
clk=$(getconf CLK_TCK)

# Starts a program and polls every 5 ms for a mapped window of that process.
start_and_wait() {
  local t0 pid wid
  t0=$(now_ms)
  "$@" >/dev/null 2>&1 &
  pid=$!
  while :; do
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "start failed: $*" >&2; echo "$pid -1 0 $t0"; return; }
    sleep 0.005
  done
  echo "$pid $(( $(now_ms) - t0 )) $wid $t0"
}

measure() {  # name, command...
  local name=$1; shift
  for r in $(seq "$RUNS"); do
    rm -f "${TESSERA_FIRST_FRAME_FILE:-/nonexistent}"
    read -r pid ms wid t_start < <(start_and_wait "$@")
    [ "$ms" -lt 0 ] && continue
    sleep 3
    rss=$(awk '/VmRSS/{print $2}' "/proc/$pid/status"); hwm=$(awk '/VmHWM/{print $2}' "/proc/$pid/status")
    c0=$(cpu_ticks "$pid"); sleep 10; c1=$(cpu_ticks "$pid")
    idle=$(awk -v a="$c0" -v b="$c1" -v h="$clk" 'BEGIN{printf "%.2f", (b-a)/h/10*100}')
    first=""
    [ -n "${TESSERA_FIRST_FRAME_FILE:-}" ] && [ -f "$TESSERA_FIRST_FRAME_FILE" ] && first=$(( $(cat "$TESSERA_FIRST_FRAME_FILE") - t_start ))
    # The drag: a figure of eight, 500 moves 10 ms apart from one xdotool process (about
    # 100 motion events a second), around a centre (cx, cy) with half-widths (ax, ay).
    if [ -n "${DRAG_PLAY:-}" ]; then
      # Ours holds a real piece: a second start, straight into the level, pressed on the tray
      # slot of its first piece (design point 91, 880 from the top of the 750 x 1334 canvas);
      # the finger then circles below the board's middle (375, 900) by 260 x 180, so the
      # piece, which floats above the finger, crosses the board and its preview comes and goes.
      kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
      # From an empty save: a piece dropped on the board in one run would come back with the
      # level in the next, and the press on its tray slot would hold nothing.
      read -r pid _ wid _ < <(start_and_wait "$@" --fresh-data --play "$DRAG_PLAY")
      sleep 1
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      design() { awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$X" -v y="$Y" -v dx="$1" -v dy="$2" 'BEGIN {
        s = w / 750; if (h / 1334 < s) s = h / 1334
        printf "%d %d\n", x + (w - 750 * s) / 2 + dx * s, y + (h - 1334 * s) / 2 + dy * s }'; }
      read -r px py < <(design 91 880)
      read -r cx cy < <(design 375 900)
      read -r ax ay < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { s = w / 750; if (h / 1334 < s) s = h / 1334; printf "%d %d\n", 260 * s, 180 * s }')
      xdotool mousemove "$px" "$py" mousedown 1
      sleep 0.3
    else
      # The peer: pressed in the middle of its window, the figure of eight over its grid.
      eval "$(xdotool getwindowgeometry --shell "$wid")"
      cx=$((X + WIDTH / 2)); cy=$((Y + HEIGHT / 2)); ax=$((WIDTH * 35 / 100)); ay=$((HEIGHT / 4))
      xdotool mousemove "$cx" "$cy" mousedown 1
    fi
    moves=$(awk -v cx="$cx" -v cy="$cy" -v ax="$ax" -v ay="$ay" 'BEGIN {
      for (i = 0; i < 500; i++) { t = i / 250 * 3.14159265
        printf "mousemove %d %d sleep 0.01 ", cx + ax * sin(t), cy + ay * sin(2 * t) } }')
    c0=$(cpu_ticks "$pid"); t0=$(now_ms)
    # shellcheck disable=SC2086
    xdotool $moves
    t1=$(now_ms); c1=$(cpu_ticks "$pid")
    xdotool mouseup 1
    drag=$(awk -v a="$c0" -v b="$c1" -v h="$clk" -v ms=$((t1 - t0)) 'BEGIN{printf "%.2f", (b-a)/h/(ms/1000)*100}')
    echo "$name $ms $((rss / 1024)) $((hwm / 1024)) $idle $drag $first"
    kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
  done
}

RESULTS=$(mktemp)
measure filling "$FILLING" >>"$RESULTS"
export TESSERA_FIRST_FRAME_FILE="$DATA/first-frame-ms"
DRAG_PLAY=0/5/20 measure tessera "$TESSERA" --data-dir "$DATA" >>"$RESULTS"

echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
awk '
  { n[$1]++; for (k = 2; k <= 6; k++) v[$1, k, n[$1]] = $k; if (NF >= 7) { f[$1, ++nf[$1]] = $7 } }
  function med(name, k,   i, j, t, a, m) {
    m = n[name]; for (i = 1; i <= m; i++) a[i] = v[name, k, i]
    for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    lo[name, k] = a[1]; hi[name, k] = a[m]
    return (m % 2) ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
  }
  END {
    split("start_ms rss_MB hwm_MB idle_cpu% drag_cpu%", label, " ")
    printf "%-12s %-24s %-24s %-10s\n", "measure", "tessera min/med/max", "sgt-filling min/med/max", "ratio"
    for (k = 2; k <= 6; k++) {
      t = med("tessera", k); fl = med("filling", k)
      printf "%-12s %-24s %-24s %-10s\n", label[k - 1],
        lo["tessera", k] "/" t "/" hi["tessera", k], lo["filling", k] "/" fl "/" hi["filling", k],
        (fl > 0 ? sprintf("%.2f", t / fl) : "-")
    }
    if (nf["tessera"] > 0) {
      printf "tessera start to first frame presented (ms): "; for (i = 1; i <= nf["tessera"]; i++) { printf "%s ", f["tessera", i]; ff[i] = f["tessera", i] }
      m = nf["tessera"]
      for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (ff[j] < ff[i]) { t = ff[i]; ff[i] = ff[j]; ff[j] = t }
      fm = (m % 2) ? ff[(m + 1) / 2] : (ff[m / 2] + ff[m / 2 + 1]) / 2
      fl = med("filling", 2)
      printf "\nfirst_frame_ms median %s against sgt-filling start to window %s: ratio %s\n", fm, fl, (fl > 0 ? sprintf("%.2f", fm / fl) : "-")
    }
  }' "$RESULTS"
