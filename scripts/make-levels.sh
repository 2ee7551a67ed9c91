#!/usr/bin/env bash
# Makes the shipped pack files in assets/levels/ with the level generator. Every pack is one
# command with its seed, so running this again makes the same files byte for byte; to change
# a pack, change its line here and run the script, never edit the pack file by hand.
#
#   scripts/make-levels.sh [path/to/tessera-levels]      (default: build/bin/tessera-levels)
#
# Each bundle holds six packs, small boards with few pieces first; from the fifth pack on the
# levels have exactly one solution. The pack names are translation keys and make level ids, so
# they are unique across the game.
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
  "$TOOL" generate --into "$OUT/$file.json" --name "$name" --seed "$seed" --count "$COUNT" \
    --geometry "$geometry" --width "$width" --height "$height" --pieces "$pieces" "$@" >/dev/null
}

rm -f "$OUT"/square.json "$OUT"/triangle.json "$OUT"/hexagon.json "$OUT"/isosceles.json "$OUT"/diamond.json

pack square square-1 1101 square 4 4 2-4
pack square square-2 1102 square 5 5 3-5 --outline mixed
pack square square-3 1103 square 6 6 4-6 --outline mixed --margin 1
pack square square-4 1104 square 7 7 5-8 --outline mixed --blocks 1
pack square square-5 1105 square 8 8 7-10 --outline mixed --blocks 2 --unique
pack square square-6 1106 square 9 9 9-13 --outline mixed --blocks 2 --unique

pack triangle triangle-1 2101 triangle 6 3 2-3
pack triangle triangle-2 2102 triangle 8 4 3-5 --outline mixed
pack triangle triangle-3 2103 triangle 10 5 4-6 --outline mixed
pack triangle triangle-4 2104 triangle 12 6 5-8 --outline mixed --blocks 1
pack triangle triangle-5 2105 triangle 13 7 6-9 --outline mixed --blocks 2 --unique
pack triangle triangle-6 2106 triangle 14 8 8-12 --outline mixed --blocks 2 --unique

# Hexagons in both orientations, taking turns.
pack hexagon hexagon-1 3101 hex-v 4 4 2-4
pack hexagon hexagon-2 3102 hex-h 5 5 3-5 --outline mixed
pack hexagon hexagon-3 3103 hex-v 6 6 4-6 --outline mixed --margin 1
pack hexagon hexagon-4 3104 hex-h 6 7 5-7 --outline mixed --blocks 1
pack hexagon hexagon-5 3105 hex-v 7 8 6-9 --outline mixed --blocks 2 --unique
pack hexagon hexagon-6 3106 hex-h 8 7 7-10 --outline mixed --blocks 2 --unique

pack isosceles isosceles-1 4101 isosceles 6 3 2-3
pack isosceles isosceles-2 4102 isosceles 8 4 3-5 --outline mixed
pack isosceles isosceles-3 4103 isosceles 10 5 4-6 --outline mixed
pack isosceles isosceles-4 4104 isosceles 12 6 5-8 --outline mixed --blocks 1
pack isosceles isosceles-5 4105 isosceles 14 7 7-10 --outline mixed --blocks 2 --unique
pack isosceles isosceles-6 4106 isosceles 16 8 9-12 --outline mixed --blocks 2 --unique

pack diamond diamond-1 5101 diamond 6 3 2-3
pack diamond diamond-2 5102 diamond 8 4 3-5 --outline mixed
pack diamond diamond-3 5103 diamond 10 5 4-6 --outline mixed
# Diamond boards stay under about twice as many columns as rows: wider ones fit the grid
# area by their width, and the half-tile offset of the odd columns then runs past its edge.
pack diamond diamond-4 5104 diamond 10 6 5-8 --outline mixed --blocks 1
pack diamond diamond-5 5105 diamond 12 7 7-10 --outline mixed --blocks 2 --unique
pack diamond diamond-6 5106 diamond 14 8 9-12 --outline mixed --blocks 2 --unique

"$TOOL" validate "$OUT"/square.json "$OUT"/triangle.json "$OUT"/hexagon.json "$OUT"/isosceles.json "$OUT"/diamond.json | tail -n 1
