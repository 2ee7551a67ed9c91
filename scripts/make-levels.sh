#!/usr/bin/env bash
# Makes the shipped pack files in assets/levels/ with the level generator. Every pack is one
# command with its seed, so running this again makes the same files byte for byte; to change
# a pack, change its line here and run the script, never edit the pack file by hand.
#
#   scripts/make-levels.sh [path/to/tessera-levels]      (default: build/bin/tessera-levels)
#
# Each bundle holds six packs of 21 levels, small boards with few pieces first. The pack names
# are translation keys and make level ids, so they are unique across the game; the save counts
# a player's progress by pack index, so names and order stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
TOOL=${1:-build/bin/tessera-levels}
OUT=assets/levels
COUNT=21
[ -x "$TOOL" ] || { echo "make-levels: build tessera-levels first (make build)" >&2; exit 1; }
mkdir -p "$OUT"

# pack FILE NAME SEED GEOMETRY WIDTH HEIGHT PIECES [more generate options]
pack() {
  local file=$1 name=$2 seed=$3 geometry=$4 width=$5 height=$6 pieces=$7
  shift 7
  "$TOOL" generate --into "$OUT/$file.json" --name "$name" --seed "$seed" --count "$COUNT" --unique \
    --geometry "$geometry" --width "$width" --height "$height" --pieces "$pieces" "$@" >/dev/null
}

rm -f "$OUT"/square.json "$OUT"/triangle.json "$OUT"/hexagon.json "$OUT"/isosceles.json "$OUT"/diamond.json

# Every level has one solution (up to swapping identical pieces), and each pack takes the
# levels of one band of difficulty, the bands rising from pack to pack and meeting at their
# ends, so the levels of a bundle never get easier. The first pack teaches the geometry with
# two or three large pieces on a small board.
#
#    file      name        seed geometry  W  H  pieces difficulty
pack square    square-1    1101 square     4  4 2-3 --difficulty 2-3
pack square    square-2    1102 square     5  5 3-5 --difficulty 3-5 --outline mixed
pack square    square-3    1103 square     6  6 4-7 --difficulty 5-7 --outline mixed --margin 1
pack square    square-4    1104 square     7  7 5-8 --difficulty 7-10 --outline mixed --blocks 1
pack square    square-5    1105 square     8  8 7-10 --difficulty 10-16 --outline mixed --blocks 2
pack square    square-6    1106 square     9  9 9-13 --difficulty 16-40 --outline mixed --blocks 2

pack triangle  triangle-1  2101 triangle   6  3 2-3 --difficulty 2-3
pack triangle  triangle-2  2102 triangle   8  4 3-5 --difficulty 3-5 --outline mixed
pack triangle  triangle-3  2103 triangle  10  5 4-6 --difficulty 5-6 --outline mixed
pack triangle  triangle-4  2104 triangle  12  6 5-8 --difficulty 6-8 --outline mixed --blocks 1
pack triangle  triangle-5  2105 triangle  13  7 6-9 --difficulty 8-10 --outline mixed --blocks 2
pack triangle  triangle-6  2106 triangle  14  8 8-12 --difficulty 10-24 --outline mixed --blocks 2

# Hexagons in both orientations, taking turns.
pack hexagon   hexagon-1   3101 hex-v      4  4 2-3 --difficulty 2-3
pack hexagon   hexagon-2   3102 hex-h      5  5 3-5 --difficulty 3-5 --outline mixed
pack hexagon   hexagon-3   3103 hex-v      6  6 4-7 --difficulty 5-7 --outline mixed --margin 1
pack hexagon   hexagon-4   3104 hex-h      6  7 5-8 --difficulty 7-9 --outline mixed --blocks 1
pack hexagon   hexagon-5   3105 hex-v      7  8 6-10 --difficulty 9-14 --outline mixed --blocks 2
pack hexagon   hexagon-6   3106 hex-h      8  7 7-12 --difficulty 14-30 --outline mixed --blocks 2

pack isosceles isosceles-1 4101 isosceles  6  3 2-3 --difficulty 2-3
pack isosceles isosceles-2 4102 isosceles  8  4 3-5 --difficulty 3-5 --outline mixed
pack isosceles isosceles-3 4103 isosceles 10  5 5-7 --difficulty 5-7 --outline mixed
pack isosceles isosceles-4 4104 isosceles 12  6 6-9 --difficulty 7-9 --outline mixed --blocks 1
pack isosceles isosceles-5 4105 isosceles 14  7 8-11 --difficulty 9-11 --outline mixed --blocks 2
pack isosceles isosceles-6 4106 isosceles 16  8 9-13 --difficulty 11-20 --outline mixed --blocks 2

pack diamond   diamond-1   5101 diamond    6  3 2-3 --difficulty 2-3
pack diamond   diamond-2   5102 diamond    8  4 3-5 --difficulty 3-5 --outline mixed
pack diamond   diamond-3   5103 diamond   10  5 4-7 --difficulty 5-7 --outline mixed
pack diamond   diamond-4   5104 diamond   10  6 5-9 --difficulty 7-10 --outline mixed --blocks 1
pack diamond   diamond-5   5105 diamond   12  7 7-11 --difficulty 10-14 --outline mixed --blocks 2
pack diamond   diamond-6   5106 diamond   14  8 9-13 --difficulty 14-30 --outline mixed --blocks 2

"$TOOL" validate "$OUT"/square.json "$OUT"/triangle.json "$OUT"/hexagon.json "$OUT"/isosceles.json "$OUT"/diamond.json | tail -n 1
