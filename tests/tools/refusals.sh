#!/usr/bin/env bash
# The level tools refuse nonsense: every bad number of an option, and a pack file that names
# one pack twice, end with a line naming the option (or the pack) and exit status 1.
#   tests/tools/refusals.sh path/to/tessera-levels
set -u
TOOL=$1
L="0,0,False,2,3,2,2,0,1,3,3"
failed=0
# expect WHAT-THE-MESSAGE-NAMES COMMAND...
expect() {
  local names=$1
  shift
  local err
  err=$("$TOOL" "$@" 2>&1)
  local rc=$?
  if [ "$rc" -ne 1 ] || ! grep -q -- "$names" <<<"$err"; then
    echo "FAIL (exit $rc): $* -> $err"
    failed=1
  fi
}
for v in 1e30 0 -5 abc 120.5 nan inf "" 99999999999999999999; do
  expect --max-cell layout "$L" --area 700x640 --max-cell "$v"
done
for v in 0x640 -700x640 700x 700x1e30 axb 700 nanx640 700x640x3; do
  expect --area layout "$L" --area "$v" --max-cell 120
done
expect --tray layout "$L" --area 700x640 --max-cell 120 --tray 0x270
expect --template layout "$L" --area 700x640 --max-cell 120 --template -1x100
expect --shapes-in-row layout "$L" --area 700x640 --max-cell 120 --shapes-in-row 0
expect --limit solve "$L" --limit 0
expect --limit solve "$L" --limit -3
expect --limit validate assets/levels/square.json --limit x
G=(generate --geometry square --count 1 --seed 1)
expect --width "${G[@]}" --width 99999999999 --height 4 --pieces 2-3
expect --width "${G[@]}" --width 65 --height 4 --pieces 2-3
expect --height "${G[@]}" --width 4 --height -4 --pieces 2-3
expect --pieces "${G[@]}" --width 4 --height 4 --pieces 2-x
expect --count generate --geometry square --width 4 --height 4 --pieces 2-3 --count 0 --seed 1
expect --seed generate --geometry square --width 4 --height 4 --pieces 2-3 --count 1 --seed -1
expect --margin "${G[@]}" --width 4 --height 4 --pieces 2-3 --margin 9
expect --difficulty "${G[@]}" --width 4 --height 4 --pieces 2-3 --difficulty 1e3

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf '{"twice": ["%s"], "once": ["%s"], "twice": ["%s"]}\n' "$L" "$L" "$L" >"$dir/packs.json"
expect 'pack "twice".*used more than once' validate "$dir/packs.json"
exit $failed
