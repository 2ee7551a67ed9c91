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
# Each pack makes four levels for every one it keeps and keeps an even climb through its band.
pack() {
  local file=$1 name=$2 seed=$3 geometry=$4 width=$5 height=$6 pieces=$7
  shift 7
  "$TOOL" generate --into "$OUT/$file.json" --name "$name" --seed "$seed" --count "$COUNT" --unique --pool 4 --seconds 600 \
    --geometry "$geometry" --width "$width" --height "$height" --pieces "$pieces" --outline mixed "$@" >/dev/null
}
# lesson FILE NAME SEED GEOMETRY WIDTH HEIGHT PIECES POOL FIRST-LEVELS: a bundle's first pack.
# The levels the game's scripts know come first as they are, then three forced levels of
# three, four and five pieces, then levels that need real choices (a larger pool on boards
# whose small levels bunch at a few difficulties).
lesson() {
  local file=$1 name=$2 seed=$3 geometry=$4 width=$5 height=$6 pieces=$7 pool=$8 first=$9
  "$TOOL" generate --into "$OUT/$file.json" --name "$name" --seed "$seed" --count 3 --unique --lead "$first" \
    --seconds 600 --geometry "$geometry" --width "$width" --height "$height" --pieces 3-5 --difficulty 3-5 >/dev/null
  local kept
  kept=$(( COUNT - 3 - $(tr -cd ';' <<<"$first" | wc -c) - 1 ))
  "$TOOL" generate --into "$OUT/$file.json" --name "$name" --seed "$((seed + 50))" --count "$kept" --unique \
    --pool "$pool" --seconds 600 --append --geometry "$geometry" --width "$width" --height "$height" \
    --pieces "$pieces" --difficulty 7-20 --outline mixed >/dev/null
}

rm -f "$OUT"/square.json "$OUT"/triangle.json "$OUT"/hexagon.json "$OUT"/isosceles.json "$OUT"/diamond.json

# Every level has one solution (up to swapping identical pieces). After the lesson each pack
# takes the levels of one band of difficulty, the bands doubling from pack to pack and meeting
# at their ends, so a bundle climbs from its first level to its last without a step back or a
# jump; every bundle ends in the same band. Later packs have more, smaller pieces: more
# choices, so more wrong guesses.
#
#      file      name        seed geometry  W  H  pieces  difficulty
lesson square    square-1    1101 square     5  5 3-6 16 "g1101-0,0,False,4,4,2,2,2,2,2,2,2,3,2,2,3,3,2,3,3,3"
pack   square    square-2    1102 square     5  5 4-7   --difficulty 20-40
pack   square    square-3    1103 square     6  6 5-8   --difficulty 40-80 --margin 1
pack   square    square-4    1104 square     7  7 8-11  --difficulty 80-160 --blocks 1
pack   square    square-5    1105 square     8  8 10-13 --difficulty 160-330 --blocks 2
pack   square    square-6    1106 square     9  9 12-15 --difficulty 330-700 --blocks 2

lesson triangle  triangle-1  2101 triangle   8  4 3-6 16 "g2101-0,1,False,3,6,2,2,2,2,2,2,3,2,2,2,2,2,3,3,3,3,2,2"
pack   triangle  triangle-2  2102 triangle   8  4 6-9   --difficulty 20-40
pack   triangle  triangle-3  2103 triangle  10  5 8-12  --difficulty 40-80
pack   triangle  triangle-4  2104 triangle  12  6 11-15 --difficulty 80-160 --blocks 1
pack   triangle  triangle-5  2105 triangle  13  7 14-18 --difficulty 160-330 --blocks 2
pack   triangle  triangle-6  2106 triangle  14  8 16-20 --difficulty 330-700 --blocks 2

# Hexagons in both orientations, taking turns; the first pack shows both.
lesson hexagon   hexagon-1   3101 hex-v      5  5 3-6 16 "g3101-0,2,False,4,4,2,2,2,3,2,2,3,3,2,2,3,3,2,3,3,3;g3102-0,2,True,5,5,0,2,2,3,0,2,2,2,3,3,2,3,3,3,3,3,4,4,4,3,0,4,4,4,0"
pack   hexagon   hexagon-2   3102 hex-h      5  5 5-8   --difficulty 20-40
pack   hexagon   hexagon-3   3103 hex-v      6  6 6-9   --difficulty 40-80 --margin 1
pack   hexagon   hexagon-4   3104 hex-h      6  7 8-11  --difficulty 80-160 --blocks 1
pack   hexagon   hexagon-5   3105 hex-v      7  8 10-13 --difficulty 160-330 --blocks 2
pack   hexagon   hexagon-6   3106 hex-h      8  7 11-14 --difficulty 330-700 --blocks 2

lesson isosceles isosceles-1 4101 isosceles 10  4 3-7 32 "g4101-0,3,False,3,6,2,2,2,3,3,3,2,2,2,3,3,3,2,2,2,2,3,3"
pack   isosceles isosceles-2 4102 isosceles  8  4 7-10  --difficulty 20-40
pack   isosceles isosceles-3 4103 isosceles 10  5 9-13  --difficulty 40-80
pack   isosceles isosceles-4 4104 isosceles 12  6 12-16 --difficulty 80-160 --blocks 1
pack   isosceles isosceles-5 4105 isosceles 14  7 16-19 --difficulty 160-330 --blocks 2
pack   isosceles isosceles-6 4106 isosceles 16  8 19-23 --difficulty 330-700 --blocks 2

lesson diamond   diamond-1   5101 diamond    8  4 3-6 16 "g5101-0,4,False,3,6,2,2,2,2,2,2,3,3,3,2,2,2,3,3,3,3,2,2"
pack   diamond   diamond-2   5102 diamond    8  4 6-9   --difficulty 20-40
pack   diamond   diamond-3   5103 diamond   10  5 8-11  --difficulty 40-80
pack   diamond   diamond-4   5104 diamond   10  6 10-13 --difficulty 80-160 --blocks 1
pack   diamond   diamond-5   5105 diamond   12  7 12-15 --difficulty 160-330 --blocks 2
pack   diamond   diamond-6   5106 diamond   14  8 14-18 --difficulty 330-700 --blocks 2

"$TOOL" validate "$OUT"/square.json "$OUT"/triangle.json "$OUT"/hexagon.json "$OUT"/isosceles.json "$OUT"/diamond.json | tail -n 1
