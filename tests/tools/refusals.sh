#!/usr/bin/env bash
# The level tools refuse nonsense with one line that names what is wrong: a bad value of an
# option is a command-line mistake (status 2, as every other); a level text or a pack file at
# fault is status 1. Texts and files far beyond any board are refused before they are read.
#   tests/tools/refusals.sh path/to/tessera-levels
set -u
TOOL=$1
L="0,0,False,2,3,2,2,0,1,3,3"
failed=0
# expect STATUS WHAT-THE-MESSAGE-NAMES COMMAND...
expect() {
  local status=$1 names=$2
  shift 2
  local err
  err=$("$TOOL" "$@" 2>&1)
  local rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -q -- "$names" <<<"$err"; then
    echo "FAIL (exit $rc, wanted $status): ${*:0:6} -> ${err:0:300}"
    failed=1
  fi
}
for v in 1e30 0 -5 abc 120.5 nan inf "" 99999999999999999999; do
  expect 2 --max-cell layout "$L" --area 700x640 --max-cell "$v"
done
for v in 0x640 -700x640 700x 700x1e30 axb 700 nanx640 700x640x3; do
  expect 2 --area layout "$L" --area "$v" --max-cell 120
done
expect 2 --tray layout "$L" --area 700x640 --max-cell 120 --tray 0x270
# A tray smaller than its padding and spacing has no slot for a piece.
expect 2 "--tray 10x10 leaves no room" layout "$L" --area 700x640 --max-cell 120 --tray 10x10
expect 2 --template layout "$L" --area 700x640 --max-cell 120 --template -1x100
expect 2 --shapes-in-row layout "$L" --area 700x640 --max-cell 120 --shapes-in-row 0
expect 2 --limit solve "$L" --limit 0
expect 2 --limit solve "$L" --limit -3
expect 2 --max-steps solve "$L" --max-steps 0
expect 2 --limit validate assets/levels/square.json --limit x
G=(generate --geometry square --count 1 --seed 1)
expect 2 --width "${G[@]}" --width 99999999999 --height 4 --pieces 2-3
expect 2 --width "${G[@]}" --width 65 --height 4 --pieces 2-3
expect 2 --height "${G[@]}" --width 4 --height -4 --pieces 2-3
expect 2 --pieces "${G[@]}" --width 4 --height 4 --pieces 2-x
expect 2 --count generate --geometry square --width 4 --height 4 --pieces 2-3 --count 0 --seed 1
expect 2 --seed generate --geometry square --width 4 --height 4 --pieces 2-3 --count 1 --seed -1
expect 2 --margin "${G[@]}" --width 4 --height 4 --pieces 2-3 --margin 9
expect 2 --difficulty "${G[@]}" --width 4 --height 4 --pieces 2-3 --difficulty 1e3
expect 2 --seconds "${G[@]}" --width 4 --height 4 --pieces 2-3 --seconds 0

# Level texts every tool refuses, whatever the command: sizes that are nonsense, more cell
# values than cells, a second text.
for verb in inspect solve; do
  expect 1 "-1 rows by 3 columns" $verb "0,0,False,-1,3,2,2,2"
  expect 1 "0 rows by 0 columns" $verb "0,0,False,0,0"
  expect 1 "1 too many" $verb "0,0,False,1,2,2,2,3"
  expect 1 "more than the 10000" $verb "0,0,False,1000000000,1000000000,2"
  expect 2 "one level text, not 2" $verb "$L" "$L"
done
expect 1 "1 too many" layout "0,0,False,1,2,2,2,3" --area 700x640 --max-cell 120
expect 1 "no pieces" solve "0,0,False,1,2,1,1"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
expect 2 "one of them" solve "$L" --file "$dir/none.txt"
# A text longer than any board is refused by its size, before it is read or split.
head -c 1000100 /dev/zero | tr '\0' ',' >"$dir/long.txt"
expect 1 "a level text is at most" inspect --file "$dir/long.txt"
# A pack file far beyond any real one is refused unread; a pack named twice is a fault.
truncate -s 9M "$dir/huge.json"
expect 1 "a pack file is at most" validate "$dir/huge.json"
printf '{"twice": ["%s"], "once": ["%s"], "twice": ["%s"]}\n' "$L" "$L" "$L" >"$dir/packs.json"
expect 1 'pack "twice".*used more than once' validate "$dir/packs.json"
printf '[1, 2]\n' >"$dir/array.json"
expect 1 'not a JSON object of packs' validate "$dir/array.json"
# A level with astronomically many answers stops at the step budget and says so.
expect 0 "count is a lower bound" solve "0,0,False,4,4,2,2,3,4,5,5,3,4,6,7,8,8,6,7,9,9" --limit 1000000000 --max-steps 5
exit $failed
