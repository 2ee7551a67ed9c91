#!/usr/bin/env bash
# The command lines follow GNU conventions: --help and --version print to standard output
# and exit 0; a usage error prints one line and a hint to standard error, prints nothing on
# standard output, and exits 2. Existing invocations keep working.
#   check-command-lines.sh BIN_DIR
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0 passed=0

# expect STATUS OUT_PATTERN ERR_PATTERN -- COMMAND...   ("-" = that stream is empty)
expect() {
  local status=$1 outPat=$2 errPat=$3
  shift 4
  "$@" >"$work/out" 2>"$work/err" </dev/null
  local got=$? why=""
  [ "$got" = "$status" ] || why="exit $got, wanted $status"
  if [ "$outPat" = "-" ]; then [ -s "$work/out" ] && why+=" stdout not empty"
  else grep -q -- "$outPat" "$work/out" || why+=" stdout lacks '$outPat'"; fi
  if [ "$errPat" = "-" ]; then [ -s "$work/err" ] && why+=" stderr not empty: $(head -c 200 "$work/err")"
  else grep -q -- "$errPat" "$work/err" || why+=" stderr lacks '$errPat'"; fi
  # A mistake on the command line is one line on standard error (beside the game's own log
  # lines, "[level] ...", when it got as far as starting).
  if [ "$status" = 2 ]; then
    local n
    n=$(grep -cv '^\[' "$work/err")
    [ "$n" = 1 ] || why+=" stderr says it in $n lines, not one"
  fi
  if [ -n "$why" ]; then
    echo "FAIL: $*:$why"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

T=$bin/tessera
L=$bin/tessera-levels
LEVEL="0,0,False,2,3,2,2,0,1,3,3"

expect 0 "^Usage: tessera \[OPTION\]" - -- "$T" --help
expect 0 "^Usage: tessera" - -- "$T" -h
expect 0 "dummy.json" - -- "$T" --help
expect 0 "^tessera [0-9]" - -- "$T" --version
expect 2 - "unknown option --bogus" -- "$T" --bogus
expect 2 - "(try 'tessera --help')" -- "$T" --bogus
expect 2 - "no scene Nope" -- "$T" --headless --data-dir "$work/data" --scene Nope
expect 2 - "--play 9/9/9" -- "$T" --headless --data-dir "$work/data" --play 9/9/9
expect 2 - "--play wants BUNDLE/PACK/LEVEL" -- "$T" --headless --data-dir "$work/data" --play 0/x/1
expect 2 - "--seed needs a value" -- "$T" --seed
expect 2 - "--seed wants a whole number" -- "$T" --seed x
expect 2 - "--fresh-data needs --data-dir" -- "$T" --fresh-data
expect 2 - "exclude each other" -- "$T" --play 0/0/0 --play-text "$LEVEL"

expect 0 "^Usage: tessera-levels COMMAND" - -- "$L" --help
expect 0 "^Usage: tessera-levels COMMAND" - -- "$L" help
expect 0 "^tessera-levels [0-9]" - -- "$L" --version
expect 2 - "no command" -- "$L"
expect 2 - "unknown command frobnicate" -- "$L" frobnicate
expect 2 - "unknown command frobnicate" -- "$L" help frobnicate
for verb in inspect layout render solve validate generate; do
  expect 0 "^Usage: tessera-levels $verb" - -- "$L" "$verb" --help
  expect 0 "^Usage: tessera-levels $verb" - -- "$L" help "$verb"
done
expect 2 - "solve: unrecognised option '--bogus'" -- "$L" solve "$LEVEL" --bogus
expect 2 - "(try 'tessera-levels solve --help')" -- "$L" solve "$LEVEL" --limt 3
# The overview gives each command a whole line of its own, not a sentence cut short.
"$L" --help | sed -n '/^Commands:/,/^$/p' | grep '^  [a-z]' >"$work/summaries"
if grep -E '^.{80,}|[,:;]$' "$work/summaries" || [ "$(wc -l <"$work/summaries")" -lt 6 ]; then
  echo "FAIL: a command's summary in 'tessera-levels --help' is cut or malformed"; failed=$((failed + 1))
else passed=$((passed + 1)); fi
expect 2 - "--limit needs a value" -- "$L" solve "$LEVEL" --limit
expect 2 - "render needs --out" -- "$L" render "$LEVEL"
expect 2 - "validate needs one or more pack files" -- "$L" validate
expect 2 - "generate needs --geometry" -- "$L" generate --width 4

# What scripts and tests already run keeps working.
expect 0 '"xCells": 3' - -- "$L" inspect "$LEVEL"
expect 0 '"solutions": [0-9]' - -- "$L" solve "$LEVEL" --limit 10
expect 1 - "tessera-levels:" -- "$L" inspect "0,0,False,2,3,2,2,0"
expect 0 '"cells"' - -- "$L" layout "$LEVEL" --area 700x700 --max-cell 120
expect 0 "level.png" - -- "$L" render "$LEVEL" --out "$work/level.png" --solved

# The sound maker's help writes no sounds.
src=$(cd "$(dirname "$0")/../.." && pwd)
expect 0 "^usage: make-sounds.py" - -- python3 "$src/tools/make-sounds.py" --help
[ ! -e "--help" ] && [ ! -e "$work/--help" ] || { echo "FAIL: make-sounds.py --help made a folder"; failed=$((failed + 1)); }
expect 2 - "make-sounds.py:" -- python3 "$src/tools/make-sounds.py" a b

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
