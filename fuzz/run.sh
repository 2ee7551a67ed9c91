#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60) on its corpus.
# Crashes land in fuzz/artifacts/; keep each as a regression input under fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
bash scripts/install-deps.sh
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j "$(nproc)" >/dev/null
mkdir -p fuzz/artifacts
for t in level pack save progress csv link; do
  bin=build-fuzz/fuzz_$t
  [ -x "$bin" ] || { echo "fuzz_$t: not built"; continue; }
  mkdir -p "build-fuzz/work-$t"
  echo "== fuzz_$t for ${SECONDS_EACH}s"
  "$bin" -max_total_time="$SECONDS_EACH" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix=fuzz/artifacts/$t- "build-fuzz/work-$t" "fuzz/corpus/$t" 2>&1 | tail -3
done
