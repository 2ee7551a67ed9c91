#!/usr/bin/env bash
# Builds the browser version into a folder that is the whole site (default build-web/):
#   scripts/build-web.sh [OUT_DIR]
# CMake's own files go into OUT_DIR/.cmake, so serving OUT_DIR shows only the site.
set -euo pipefail
cd "$(dirname "$0")/.."
OUT="$(mkdir -p "${1:-build-web}" && cd "${1:-build-web}" && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
# Debian's emscripten runs its JavaScript tools with the system's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
if ! command -v emcmake >/dev/null 2>&1; then
  echo "build-web: emscripten is missing (run scripts/install-deps.sh)" >&2
  exit 1
fi
emcmake cmake -S . -B "$OUT/.cmake" -DCMAKE_BUILD_TYPE=Release -DTESSERA_WEB_OUT="$OUT" >/dev/null
cmake --build "$OUT/.cmake" -j "$JOBS"
