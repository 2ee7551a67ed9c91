#!/usr/bin/env bash
# Start-up time and peak memory of the real game on hostile save files: each file is written
# into a fresh data folder, the game starts headless and shows its main screen, and
# /usr/bin/time reports the wall time and the peak resident set. A real save is a few
# kilobytes; the target is a start under about 100 MB whatever the file.
#   bench/hostile_saves.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
game=$build/bin/tessera
[ -x "$game" ] || { echo "no $game: run make build first"; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 1\nexpect-scene Main\n' > "$work/script.txt"

make_file() {  # NAME: writes the hostile save of that name to stdout
  case $1 in
    plain)            printf '{"coin": 120, "lvDatas": [[3, 1], [2]]}' ;;
    array-200MB)      python3 -c 'import sys; sys.stdout.write("{\"x\": [" + "0," * 100_000_000 + "0]}")' ;;
    string-200MB)     python3 -c 'import sys; sys.stdout.write("{\"x\": \"" + "a" * 200_000_000 + "\"}")' ;;
    keys-1M)          python3 -c 'import sys; sys.stdout.write("{" + ",".join("\"k%d\":0" % i for i in range(1_000_000)) + "}")' ;;
    array-under-4MB)  python3 -c 'import sys; sys.stdout.write("{\"x\": [" + "0," * 2_090_000 + "0]}")' ;;
    keys-under-4MB)   python3 -c 'import sys; sys.stdout.write("{" + ",".join("\"k%d\":0" % i for i in range(300_000)) + "}")' ;;
    lvDatas-under-4MB) python3 -c 'import sys; sys.stdout.write("{\"lvDatas\": [[" + "1," * 2_090_000 + "1]]}")' ;;
    values-at-bound)  python3 -c 'import sys; sys.stdout.write("{\"lvDatas\": [[" + "1," * 99_990 + "1]]}")' ;;
  esac
}

printf '%-18s %10s %9s %8s\n' file bytes seconds peak_MB
for name in plain array-200MB string-200MB keys-1M array-under-4MB keys-under-4MB lvDatas-under-4MB values-at-bound; do
  dir=$work/data-$name
  mkdir -p "$dir"
  make_file "$name" > "$dir/dummy.json"
  bytes=$(stat -c %s "$dir/dummy.json")
  /usr/bin/time -o "$work/time" -f '%e %M' "$game" --headless --data-dir "$dir" --clock 2026-12-23T10:00:00 \
    --script "$work/script.txt" >/dev/null 2>&1 || true
  read -r secs kb < "$work/time"
  printf '%-18s %10s %9s %8s\n' "$name" "$bytes" "$secs" "$((kb / 1024))"
  rm -rf "$dir"
done
