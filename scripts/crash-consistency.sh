#!/usr/bin/env bash
# Crash consistency of the save file: plays the game headless from scripts (daily rewards
# collected, hints bought, levels solved, pieces placed and taken back) and kills the process
# with SIGKILL at a random moment, again and again on the same data folder. After every kill
# the save file must exist, parse as a JSON object and hold, byte for byte, either the last
# document whose write finished or the one whose write had begun: never a mix, never nothing.
# The backup beside it must be a whole earlier document, and the next start must load the save
# without setting anything aside.
#
# The game records every atomic write in the journal named by TESSERA_WRITE_JOURNAL ("begin
# PATH LENGTH", the text, "done PATH"), which is what tells "before" from "after" here.
#
# Usage: scripts/crash-consistency.sh [KILLS] [BUILD_DIR]   (defaults: 200, build)
# Prints one line per fault and a summary; exits 1 on any torn or lost save.
set -euo pipefail
cd "$(dirname "$0")/.."
KILLS=${1:-200}
BUILD=${2:-build}
BIN="$BUILD/bin/tessera"
[ -x "$BIN" ] || { echo "crash-consistency: no $BIN (build first)" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
DATA="$WORK/data"
mkdir -p "$DATA"

# One play script per run: a new day (so the daily reward is due), hints, placements and
# returns on levels picked at random, each level solved.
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

# Checks the data folder against the journal of the run that was killed. Prints "ok STATE"
# (STATE: old, new or only: which document the disk holds) or "FAULT reason".
check() {  # data folder, journal, initial save copy (may be absent), initial backup copy (may be absent)
  python3 - "$@" <<'EOF'
import json, os, sys
data, journal, init_save, init_bak = sys.argv[1:5]
save, bak = os.path.join(data, "dummy.json"), os.path.join(data, "dummy.json.bak")

def read(p):
    try:
        with open(p, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None

raw = read(journal) or b""
done, pending, begun, i = read(init_save), None, [], 0
while i < len(raw):
    nl = raw.find(b"\n", i)
    if nl < 0:
        break  # a record cut short: its write had not started
    head = raw[i:nl].decode()
    kind, rest = head.split(" ", 1)
    if kind == "begin":
        path, n = rest.rsplit(" ", 1)
        n = int(n)
        text = raw[nl + 1:nl + 1 + n]
        if len(text) < n or raw[nl + 1 + n:nl + 2 + n] != b"\n":
            break
        i = nl + 2 + n
        if path == save:
            pending = text
            begun.append(text)
        continue
    i = nl + 1
    if rest == save and pending is not None:
        if kind == "done":
            done = pending
        pending = None

disk = read(save)
def fault(msg):
    print("FAULT " + msg)
    sys.exit(0)
if disk is None:
    fault("the save file is missing")
try:
    doc = json.loads(disk.decode("utf-8"))
except Exception as e:
    fault("the save file does not parse: %s" % e)
if not isinstance(doc, dict):
    fault("the save file is not a JSON object")
if disk == done:
    state = "old" if pending is not None else "only"
elif pending is not None and disk == pending:
    state = "new"
else:
    fault("the save file holds neither the last finished document nor the one being written")
b = read(bak)
if b is not None and b not in begun and b not in (done, read(init_save), read(init_bak)):
    fault("the backup is not a whole earlier document")
print("ok " + state)
EOF
}

# A first run without a kill leaves a save file behind, so that "missing" is always a fault.
make_script "$WORK/play.txt"
t0=$(date +%s%N)
TESSERA_WRITE_JOURNAL="$WORK/journal" "$BIN" --headless --data-dir "$DATA" --clock 2026-12-23T10:00:00 --seed 1 \
  --script "$WORK/play.txt" >/dev/null 2>&1 || true
full_ms=$(( ($(date +%s%N) - t0) / 1000000 ))
[ -f "$DATA/dummy.json" ] || { echo "crash-consistency: the first run wrote no save file" >&2; exit 1; }

# The check must be able to tell: that run's folder, damaged (and put back), with its save
# missing, torn, an older document (a lost update) or a well-formed mix of the last two
# documents (one key from the older), must each be a fault.
nth_doc() {  # N: the Nth save document of that run's journal from the end (1 = the last)
  python3 - "$WORK/journal" "$DATA/dummy.json" "$1" <<'EOF'
import sys
raw, path, k = open(sys.argv[1], "rb").read(), sys.argv[2], int(sys.argv[3])
out, i = [], 0
while i < len(raw):
    nl = raw.find(b"\n", i)
    kind, rest = raw[i:nl].decode().split(" ", 1)
    if kind == "begin":
        p, n = rest.rsplit(" ", 1)
        if p == path:
            out.append(raw[nl + 1:nl + 1 + int(n)])
        i = nl + 2 + int(n)
    else:
        i = nl + 1
sys.stdout.buffer.write(out[-k])
EOF
}
nth_doc 1 >"$WORK/doc1"; nth_doc 2 >"$WORK/doc2"; nth_doc 3 >"$WORK/doc3"
selftest() {  # name, command that damages the folder (put back afterwards)
  cp -a "$DATA" "$WORK/orig"
  (cd "$DATA" && eval "$2")
  local r
  r=$(check "$DATA" "$WORK/journal" /nonexistent /nonexistent)
  rm -rf "$DATA" && mv "$WORK/orig" "$DATA"
  case "$r" in
    FAULT*) ;;
    *) echo "crash-consistency: the check missed a $1 save" >&2; exit 1 ;;
  esac
}
[ "$(check "$DATA" "$WORK/journal" /nonexistent /nonexistent)" = "ok only" ] ||
  { echo "crash-consistency: the check fails a good save" >&2; exit 1; }
selftest missing 'rm dummy.json'
selftest torn 'head -c 200 dummy.json > t && mv t dummy.json'
selftest mixed 'python3 -c "
import json, sys
new, old = (json.load(open(f)) for f in sys.argv[1:3])
key = next(k for k in new if k in old and new[k] != old[k])
new[key] = old[key]
open(\"dummy.json\", \"w\").write(json.dumps(new, indent=2, ensure_ascii=False))
" "$WORK/doc1" "$WORK/doc2"'
selftest stale 'cp "$WORK/doc3" dummy.json'

kills=0 finished=0 faults=0 runs=0 old=0 new=0 only=0 writes=0
while [ "$kills" -lt "$KILLS" ]; do
  runs=$((runs + 1))
  day=$(date -u -d "2026-12-23 + $runs days" +%Y-%m-%d)
  make_script "$WORK/play.txt"
  rm -f "$WORK/journal" "$WORK/save0" "$WORK/bak0"
  cp "$DATA/dummy.json" "$WORK/save0" 2>/dev/null || true
  cp "$DATA/dummy.json.bak" "$WORK/bak0" 2>/dev/null || true
  # Anywhere from start-up to a little past the end of a whole run.
  delay=$(awk -v r="$RANDOM" -v ms="$full_ms" 'BEGIN { printf "%.3f", (r / 32767) * ms * 1.05 / 1000 }')
  TESSERA_WRITE_JOURNAL="$WORK/journal" "$BIN" --headless --data-dir "$DATA" --clock "${day}T10:00:00" \
    --seed "$runs" --script "$WORK/play.txt" >/dev/null 2>&1 &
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
  n=$(grep -ac '^done ' "$WORK/journal" 2>/dev/null) || n=0
  writes=$((writes + n))
  result=$(check "$DATA" "$WORK/journal" "$WORK/save0" "$WORK/bak0")
  case "$killed $result" in
    "1 ok old") old=$((old + 1)) ;;
    "1 ok new") new=$((new + 1)) ;;
    "1 ok only") only=$((only + 1)) ;;
    "0 ok "*) ;;
    *) faults=$((faults + 1)); echo "run $runs (kill after ${delay}s): ${result#FAULT }" ;;
  esac
  if ls "$DATA"/dummy.json.corrupt-* >/dev/null 2>&1; then
    faults=$((faults + 1)); echo "run $runs: a save file was set aside as unreadable"
    rm -f "$DATA"/dummy.json.corrupt-*
  fi
done

coin=$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(d.get("coin"), d.get("experience"))' "$DATA/dummy.json" 2>/dev/null || echo "unreadable")
echo "crash-consistency: $kills kills (and $finished runs that ended before their kill), $writes save writes finished"
echo "  a write was under way at $((new + old)) kills: the disk held the new document $new times, the one before $old times;"
echo "  at the other $only kills it held the last document written"
echo "  final coins and experience: $coin"
echo "  torn or lost saves: $faults"
[ "$faults" -eq 0 ]
