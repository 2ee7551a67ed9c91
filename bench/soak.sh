#!/usr/bin/env bash
# The long soak of the board: 100,000 random pointer events from several fingers on a shipped
# level of each geometry (square, triangle, both hexagon rows, isosceles, diamond), the board's
# invariants checked after every frame. The short form of the same test runs in `make test`.
# Usage: bench/soak.sh [EVENTS_PER_LEVEL] [BUILD_DIR]   (defaults: 100000, build)
set -euo pipefail
cd "$(dirname "$0")/.."
EVENTS=${1:-100000}
BUILD=${2:-build}
[ -x "$BUILD/bin/tessera_tests" ] || { echo "soak: no $BUILD/bin/tessera_tests (build first)" >&2; exit 2; }
t0=$(date +%s%N)
status=0
out=$(TESSERA_SOAK_EVENTS=$EVENTS "$BUILD/bin/tessera_tests" --gtest_filter='Geometries/SoakTest.*' --gtest_brief=1 2>&1) || status=1
grep -E '^soak |Failure|Which is|after [0-9]+ events|PASSED|FAILED' <<<"$out" || true
echo "soak: $((6 * EVENTS)) events in $(( ($(date +%s%N) - t0) / 1000000 )) ms"
exit $status
