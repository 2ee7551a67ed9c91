#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need.
# Idempotent: asks dpkg first and stays quiet when everything is present.
#   install-deps.sh             what `make run`, `make test` and `make release` need
#   install-deps.sh packaging   and what building and checking the Debian package needs
#   install-deps.sh bench       and what bench/peers.sh needs (the peer, the damage counter)
set -euo pipefail

PKGS=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libharfbuzz-dev libicu-dev libfontconfig-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-noto-core fonts-wqy-microhei fonts-noto-cjk
  xvfb xdotool x11-utils
  python3
  desktop-file-utils appstream
  emscripten chromium nodejs
)
if [ "${1:-}" = "packaging" ]; then
  PKGS+=(debhelper dpkg-dev fakeroot lintian)
fi
if [ "${1:-}" = "bench" ]; then
  PKGS+=(sgt-puzzles libx11-dev libxdamage-dev zlib1g-dev)
fi

missing=()
for p in "${PKGS[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The browser tests drive the system's Chromium through puppeteer-core (no browser of its
# own is downloaded), installed from npm into tests/web/.
npm_deps() {
  local dir
  dir="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
  [ -f "$dir/node_modules/puppeteer-core/package.json" ] && return 0
  command -v npm >/dev/null 2>&1 || return 0
  echo "install-deps: installing the browser tests' npm packages into tests/web"
  (cd "$dir" && npm install --no-package-lock --no-audit --no-fund --loglevel=error >/dev/null)
}

# Some nodejs builds bring npm with them; Debian's own needs the npm package.
if ! command -v npm >/dev/null 2>&1 && ! dpkg-query -W -f='${Status}' npm 2>/dev/null | grep -q "install ok installed"; then
  missing+=(npm)
fi

if [ ${#missing[@]} -eq 0 ]; then
  npm_deps
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
npm_deps
