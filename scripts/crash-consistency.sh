#!/usr/bin/env bash
# Crash consistency of the save file and of what the player was shown. Two ways to stop the
# game:
#   random:   play scripts headless (daily rewards collected, hints bought, levels solved,
#             pieces placed and taken back) and kill the process with SIGKILL at a random
#             moment, again and again on the same data folder;
#   --inject: play one scripted walk (tests/quality/crash-walk.txt: sign-in, collect, a hint,
#             placements, a solve, next level, the gift box, home, the daily puzzle) from the
#             same save, crashing it at every file operation N that changes a file, just before
#             it, just after it and half-way through a write (the seam TESSERA_CRASH_AT in the
#             platform's file layer).
# After every stop the game starts again on the folder (a short run that continues a level in
# progress), and scripts/crash_classify.py compares its write journal (TESSERA_WRITE_JOURNAL:
# every write, and notes of what the player was shown and paid) with the disk: the save file
# must exist, parse and hold the last document written or the one being written, never a mix;
# the backup must be a whole earlier document; nothing shown may be missing from the disk
# (a loss); no reward may be recorded twice (a double payment); and the next start must load
# the save without setting anything aside.
#
# Usage: scripts/crash-consistency.sh [KILLS] [BUILD_DIR]           (defaults: 200, build)
#        scripts/crash-consistency.sh --inject [STRIDE] [BUILD_DIR]  (every STRIDE-th operation
#          crashed in all three ways, 1 by default; "rotate": every operation once, the way
#          taking turns)
# LANES=N plays N games at once (default 1). Prints one line per fault and a summary; exits 1
# on any fault.
set -euo pipefail
cd "$(dirname "$0")/.."
MODE=random
if [ "${1:-}" = "--inject" ]; then
  MODE=inject
  STRIDE=${2:-1}
  BUILD=${3:-build}
else
  KILLS=${1:-200}
  BUILD=${2:-build}
fi
LANES=${LANES:-1}
BIN="$BUILD/bin/tessera"
[ -x "$BIN" ] || { echo "crash-consistency: no $BIN (build first)" >&2; exit 2; }
BIN=$(cd "$(dirname "$BIN")" && pwd)/tessera
CLASSIFY="$PWD/scripts/crash_classify.py"
WALK="$PWD/tests/quality/crash-walk.txt"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export BIN CLASSIFY WALK WORK
export PYTHONDONTWRITEBYTECODE=1  # the selftest loads the classifier as a module

# The start after a stop: whatever panel greets the player, a level in progress continued.
cat >"$WORK/settle.txt" <<'EOF'
wait 1.5
tap GuiManager/ContinuePanel/BtnOK
wait 2.5
EOF

check() { python3 "$CLASSIFY" "$@"; }

# One play script per random run: a new day (so the daily reward is due), hints, placements
# and returns on levels picked at random, each level solved.
make_script() {  # file
  {
    echo "wait 1"
    echo "tap GuiManager/SignInPanel/BtnCollect"
    echo "wait 1"
    echo "tap GuiManager/CoinCollectPanel/BtnCollect"
    echo "wait 2.5"
    for b in 0 1 2 3 4; do
      echo "play $b/$((RANDOM % 2))/$((RANDOM % 21))"
      echo "tap BtnHint"
      echo "wait 0.3"
      echo "place-piece 0 0 0"
      echo "solve"
      echo "wait 2"
    done
  } >"$1"
}

# The start of the walk: a few coins (with the sign-in, enough for one hint) and one point
# short of the gift box after two solves.
INIT_SAVE='{"coin": 30, "experience": 3, "tutorialDone": true, "review": true}'

# Plays script $3 on folder $1 with journal $2 (clock $4, seed $5), environment as given.
play() {  # data, journal, script, clock, seed
  TESSERA_WRITE_JOURNAL="$2" "$BIN" --headless --data-dir "$1" --clock "$4" --seed "$5" --script "$3" >/dev/null 2>&1 &
  wait $! 2>/dev/null
}

# After a stop: keeps the folder as the kill left it (what is classified), starts the game
# again on it and classifies. Prints the classifier's line; "FAULT" also for kept-aside files.
after_stop() {  # data, journal, save0, bak0, clock, seed, killed-copy
  rm -rf "$7" && cp -a "$1" "$7"
  printf 'note restart\n' >>"$2"
  play "$1" "$2" "$WORK/settle.txt" "$5" "$6" || true
  local r
  r=$(check "$7" "$2" "$3" "$4" "$1")
  if ls "$1"/dummy.json.corrupt-* >/dev/null 2>&1; then
    r="FAULT the next start set the save file aside as unreadable"
    rm -f "$1"/dummy.json.corrupt-*
  fi
  echo "$r"
}
export -f play after_stop check

# The check must be able to tell: a good run must pass, and its folder damaged (missing, torn,
# an older document, a well-formed mix of the last two documents) or its journal telling of a
# reward shown that the disk lacks or paid twice must each be a fault.
selftest() {  # data, journal, init save
  local data=$1 journal=$2 init=$3 nth
  [ "$(check "$data" "$journal" "$init" /nonexistent)" = "ok only" ] ||
    { echo "crash-consistency: the check fails a good run: $(check "$data" "$journal" "$init" /nonexistent)" >&2; exit 1; }
  nth() {  # N: the Nth save document of the journal from the end (1 = the last)
    python3 -c '
import sys, importlib.util
found = importlib.util.spec_from_file_location("c", sys.argv[1]); c = importlib.util.module_from_spec(found); found.loader.exec_module(c)
recs = c.parse_journal(open(sys.argv[2], "rb").read())
docs = [r[2] for r in recs if r[0] == "begin" and r[1] == sys.argv[3]]
sys.stdout.buffer.write(docs[-int(sys.argv[4])])' "$CLASSIFY" "$journal" "$data/dummy.json" "$1"
  }
  nth 1 >"$WORK/doc1"; nth 2 >"$WORK/doc2"; nth 3 >"$WORK/doc3"
  one() {  # name, command that damages a copy of the folder or the journal
    rm -rf "$WORK/st" && cp -a "$data" "$WORK/st" && cp "$journal" "$WORK/st.journal"
    (cd "$WORK/st" && J="$WORK/st.journal" eval "$2")
    case "$(check "$WORK/st" "$WORK/st.journal" "$init" /nonexistent)" in
      FAULT*) ;;
      *) echo "crash-consistency: the check missed a $1" >&2; exit 1 ;;
    esac
  }
  one "missing save" 'rm dummy.json'
  one "torn save" 'head -c 200 dummy.json > t && mv t dummy.json'
  one "mixed save" 'python3 -c "
import json, sys
new, old = (json.load(open(f)) for f in sys.argv[1:3])
key = next(k for k in new if k in old and new[k] != old[k])
new[key] = old[key]
open(\"dummy.json\", \"w\").write(json.dumps(new, indent=2, ensure_ascii=False))
" "$WORK/doc1" "$WORK/doc2"'
  one "stale save" 'cp "$WORK/doc3" dummy.json'
  # Coins shown that no write holds (a panel showing a reward before it is saved).
  one "loss of coins shown" 'printf "note shown coin 999999 collect 1\n" >>"$J"'
  # A pass shown with the level still unpassed on disk.
  one "loss of a pass shown" 'printf "note shown solved 4_1_20 pass 21 exp 0\n" >>"$J"'
  # The same gift recorded twice, with the coins to match.
  one "double payment" 'python3 -c "
import json, sys
d = json.load(open(\"dummy.json\")); d[\"coin\"] += 25; t = json.dumps(d, indent=2).encode()
p = sys.argv[1]; j = open(p, \"ab\")
j.write(b\"note paid gift:5 25\nbegin \" + sys.argv[2].encode() + b\" %d\n\" % len(t) + t + b\"\ndone \" + sys.argv[2].encode() + b\"\n\")
open(\"dummy.json\", \"wb\").write(t)
" "$J" "$data/dummy.json"'
}

summary_faults=0

if [ "$MODE" = inject ]; then
  CLOCK=2026-12-23T10:00:00
  # A run without a crash counts the operations and must itself pass the check.
  mkdir -p "$WORK/dry"
  echo "$INIT_SAVE" >"$WORK/dry/dummy.json"
  cp "$WORK/dry/dummy.json" "$WORK/init.json"
  TESSERA_CRASH_AT="0 count" play "$WORK/dry" "$WORK/dry.journal" "$WALK" "$CLOCK" 1 || true
  OPS=$(grep -ac '^op ' "$WORK/dry.journal" || true)
  [ "${OPS:-0}" -gt 0 ] || { echo "crash-consistency: the walk made no file operation" >&2; exit 1; }
  for want in "paid sign:" "shown hint" "shown place" "paid solve:0_0_0" "paid gift:" "paid daily:"; do
    grep -aq "^note $want" "$WORK/dry.journal" || { echo "crash-consistency: the walk never reached \"$want\"" >&2; exit 1; }
  done
  selftest "$WORK/dry" "$WORK/dry.journal" "$WORK/init.json"

  point() {  # op, how
    local d="$WORK/p-$1-$2"
    mkdir -p "$d/data"
    cp "$WORK/init.json" "$d/data/dummy.json"
    TESSERA_CRASH_AT="$1 $2" play "$d/data" "$d/journal" "$WALK" 2026-12-23T10:00:00 1 || true
    local crashed=0
    grep -aq "^crash " "$d/journal" && crashed=1
    local r
    r=$(after_stop "$d/data" "$d/journal" "$WORK/init.json" /nonexistent 2026-12-23T10:00:00 1 "$d/killed")
    echo "$1 $2 $crashed $r"
    rm -rf "$d"
  }
  export -f point
  hows=(before after torn)
  for ((op = 1; op <= OPS; op++)); do
    if [ "$STRIDE" = rotate ]; then
      echo "$op ${hows[op % 3]}"
    elif [ $(( (op - 1) % STRIDE )) -eq 0 ]; then
      for how in "${hows[@]}"; do echo "$op $how"; done
    fi
  done | xargs -P "$LANES" -n 2 bash -c 'point "$0" "$1"' >"$WORK/results"
  points=$(wc -l <"$WORK/results")
  crashed=$(awk '$3 == 1' "$WORK/results" | wc -l)
  old=$(awk '$4 == "ok" && $5 == "old"' "$WORK/results" | wc -l)
  new=$(awk '$4 == "ok" && $5 == "new"' "$WORK/results" | wc -l)
  only=$(awk '$4 == "ok" && $5 == "only"' "$WORK/results" | wc -l)
  losses=$(grep -c 'FAULT loss' "$WORK/results" || true)
  doubles=$(grep -c 'FAULT double payment' "$WORK/results" || true)
  summary_faults=$(grep -c 'FAULT' "$WORK/results" || true)
  grep 'FAULT' "$WORK/results" | sed 's/^/point /' || true
  if [ "$STRIDE" = rotate ]; then ways="each crashed once, before, after or half-way in turn"
  else ways="every ${STRIDE}th crashed before, after and half-way"; fi
  echo "crash-consistency --inject: $OPS file operations in the walk, $ways: $points points ($crashed crashed; a tear of an operation that writes no data ends like a crash after it)"
  echo "  the disk held the document being written $new times, the one before it $old times, the last one written $only times"
  echo "  losses (shown, not saved): $losses; double payments: $doubles; all faults: $summary_faults"
  [ "$summary_faults" -eq 0 ]
  exit
fi

# ---- random kills ----
lane() {  # lane number, kills
  local L="$WORK/lane$1" kills=0 finished=0 faults=0 runs=0 old=0 new=0 only=0 writes=0 losses=0 doubles=0
  local DATA="$L/data" full_ms t0 day delay pid killed n result
  mkdir -p "$DATA"
  # A first run without a kill leaves a save file behind, so that "missing" is always a fault.
  # Timed on a second run (the first also makes the save from nothing).
  make_script "$L/play.txt"
  play "$DATA" "$L/journal" "$L/play.txt" 2026-12-22T10:00:00 1 || true
  rm -f "$L/journal"
  cp "$DATA/dummy.json" "$L/save-first"
  make_script "$L/play.txt"
  t0=$(date +%s%N)
  play "$DATA" "$L/journal" "$L/play.txt" 2026-12-23T10:00:00 1 || true
  full_ms=$(( ($(date +%s%N) - t0) / 1000000 ))
  [ -f "$DATA/dummy.json" ] || { echo "crash-consistency: the first run wrote no save file" >&2; exit 1; }
  [ "$1" -eq 0 ] && selftest "$DATA" "$L/journal" "$L/save-first"
  while [ "$kills" -lt "$2" ]; do
    runs=$((runs + 1))
    day=$(date -u -d "2026-12-23 + $((runs + 1000 * $1)) days" +%Y-%m-%d)
    make_script "$L/play.txt"
    rm -f "$L/journal" "$L/save0" "$L/bak0"
    cp "$DATA/dummy.json" "$L/save0" 2>/dev/null || true
    cp "$DATA/dummy.json.bak" "$L/bak0" 2>/dev/null || true
    # Anywhere from start-up to a little past the end of a whole run.
    delay=$(awk -v r="$RANDOM" -v ms="$full_ms" 'BEGIN { printf "%.3f", (r / 32767) * ms * 1.05 / 1000 }')
    TESSERA_WRITE_JOURNAL="$L/journal" "$BIN" --headless --data-dir "$DATA" --clock "${day}T10:00:00" \
      --seed "$runs" --script "$L/play.txt" >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    killed=0
    if kill -KILL "$pid" 2>/dev/null; then
      wait "$pid" 2>/dev/null || true
      kills=$((kills + 1)) killed=1
    else
      wait "$pid" 2>/dev/null || true
      finished=$((finished + 1))
    fi
    n=$(grep -ac '^done ' "$L/journal" 2>/dev/null) || n=0
    writes=$((writes + n))
    result=$(after_stop "$DATA" "$L/journal" "$L/save0" "$L/bak0" "${day}T10:00:00" "$runs" "$L/killed")
    case "$killed $result" in
      "1 ok old") old=$((old + 1)) ;;
      "1 ok new") new=$((new + 1)) ;;
      "1 ok only") only=$((only + 1)) ;;
      "0 ok "*) ;;
      *)
        faults=$((faults + 1))
        case "$result" in *"FAULT loss"*) losses=$((losses + 1)) ;; *"FAULT double"*) doubles=$((doubles + 1)) ;; esac
        echo "lane $1 run $runs (kill after ${delay}s): ${result#FAULT }" ;;
    esac
  done
  echo "$kills $finished $writes $old $new $only $faults $losses $doubles" >"$L/counts"
}
export -f lane make_script selftest

per=$(( (KILLS + LANES - 1) / LANES ))
for ((l = 0; l < LANES; l++)); do lane "$l" "$per" & done
wait
for ((l = 0; l < LANES; l++)); do
  [ -f "$WORK/lane$l/counts" ] || { echo "crash-consistency: lane $l stopped early" >&2; exit 1; }
done
read -r kills finished writes old new only faults losses doubles < <(
  cat "$WORK"/lane*/counts | awk '{ for (i = 1; i <= NF; i++) s[i] += $i } END { for (i = 1; i <= 9; i++) printf "%d ", s[i]; print "" }')
coin=$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(d.get("coin"), d.get("experience"))' "$WORK/lane0/data/dummy.json" 2>/dev/null || echo "unreadable")
echo "crash-consistency: $kills kills (and $finished runs that ended before their kill) in $LANES lanes, $writes save writes finished"
echo "  a write was under way at $((new + old)) kills: the disk held the new document $new times, the one before $old times;"
echo "  at the other $only kills it held the last document written"
echo "  final coins and experience (lane 0): $coin"
echo "  losses (shown, not saved): $losses; double payments: $doubles; all faults: $faults"
[ "$faults" -eq 0 ]
