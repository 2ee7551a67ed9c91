#!/usr/bin/env bash
# The long crash runs behind the figures in the notes: the scripted walk crashed at every
# file operation (before it, after it, half-way through a write), then KILLS random SIGKILLs
# during play, each stop followed by a start on what the disk held and the check that nothing
# the player was shown is missing and nothing is paid twice (scripts/crash-consistency.sh).
#
# Usage: bench/crash.sh [KILLS] [BUILD_DIR]   (defaults: 10000, build; LANES=N games at once, 6)
set -euo pipefail
cd "$(dirname "$0")/.."
KILLS=${1:-10000}
BUILD=${2:-build}
export LANES=${LANES:-6}
t0=$(date +%s)
bash scripts/crash-consistency.sh --inject 1 "$BUILD"
t1=$(date +%s)
echo "crash injection: $((t1 - t0)) s"
bash scripts/crash-consistency.sh "$KILLS" "$BUILD"
echo "random kills: $(($(date +%s) - t1)) s"
