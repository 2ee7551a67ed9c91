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
# The host compiler's flags (a package build exports its hardening flags) are not the wasm
# build's: the stack protector, for one, has no runtime there.
unset CFLAGS CXXFLAGS CPPFLAGS LDFLAGS
if ! command -v emcmake >/dev/null 2>&1; then
  echo "build-web: emscripten is missing (run scripts/install-deps.sh)" >&2
  exit 1
fi
# The manifest's icons, drawn by the game's own art code (the desktop build's tessera-icon).
ICON_TOOL="${TESSERA_ICON:-}"
if [ -z "$ICON_TOOL" ] && [ -x build/bin/tessera-icon ]; then ICON_TOOL=build/bin/tessera-icon; fi
if [ -n "$ICON_TOOL" ]; then
  mkdir -p "$OUT/icons"
  "$ICON_TOOL" --size 192 --out "$OUT/icons/icon-192.png" --size 512 --out "$OUT/icons/icon-512.png" \
    --size 320 --out "$OUT/icons/maskable-art.png"
  # The maskable icon: the art inside the safe circle on a full square of the game's navy.
  python3 web/maskable-icon.py "$OUT/icons/maskable-art.png" "$OUT/icons/icon-maskable-512.png" 512 171c26
  rm -f "$OUT/icons/maskable-art.png"
else
  echo "build-web: no tessera-icon (make build makes it): the page has no icons" >&2
fi
emcmake cmake -S . -B "$OUT/.cmake" -DCMAKE_BUILD_TYPE=Release -DTESSERA_WEB_OUT="$OUT" >/dev/null
cmake --build "$OUT/.cmake" -j "$JOBS"
