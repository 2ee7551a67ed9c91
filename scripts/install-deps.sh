#!/usr/bin/env bash
# Installs the Debian packages a command needs, and no more. Idempotent: asks dpkg first and
# stays quiet when everything is present.
#   install-deps.sh [SET...]    SET is one or more of:
#     run        building and playing (`make run`, `make build`, `make release`; the default)
#     web        and the browser version (`make web`, `make serve`): emscripten, node
#     test       and every test (`make test`): GoogleTest, the test fonts, the browser tests'
#                Chromium and npm driver (the suite tests the browser version too, so web is implied)
#     bench      and the benchmarks (`make bench`, bench/*.sh): Google Benchmark, Xvfb, xdotool
#     peers      and bench/peers.sh: the peer program, and what its damage counter builds with
#     packaging  and building and checking the Debian package (`make deb`)
set -euo pipefail

RUN=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libharfbuzz-dev libicu-dev libfontconfig-dev
  nlohmann-json3-dev
  fonts-noto-core fonts-wqy-microhei
  python3
  # Opened at run time for pictures: the build's icon maker writes PNGs with it.
  libsdl2-image-2.0-0
)
WEB=(
  emscripten nodejs
  # The page's music and long sounds as Ogg Vorbis, its fonts cut to the game's characters as
  # WOFF2, and the brotli copies the server sends (web/subset-fonts.py, web/make-site.py).
  vorbis-tools python3-fonttools python3-brotli
)
TEST=(
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  # Japanese forms in the text tests; the game falls back to the Chinese font without it.
  fonts-noto-cjk
  desktop-file-utils appstream
  chromium
  # A real window under a private X server: tests/app/window_wake.sh.
  xvfb xdotool x11-utils
)
BENCH=(libbenchmark-dev xvfb xdotool x11-utils)
PEERS=(sgt-puzzles libx11-dev libxdamage-dev zlib1g-dev)
PACKAGING=(debhelper dpkg-dev fakeroot lintian)

sets=("$@")
[ ${#sets[@]} -gt 0 ] || sets=(run)
PKGS=("${RUN[@]}")
want_npm=0
for set in "${sets[@]}"; do
  case "$set" in
    run) ;;
    web) PKGS+=("${WEB[@]}") ;;
    test) PKGS+=("${WEB[@]}" "${TEST[@]}"); want_npm=1 ;;
    bench) PKGS+=("${BENCH[@]}") ;;
    peers) PKGS+=("${BENCH[@]}" "${PEERS[@]}") ;;
    packaging) PKGS+=("${PACKAGING[@]}") ;;
    *) echo "install-deps: unknown set '$set' (run, web, test, bench, peers, packaging)" >&2; exit 2 ;;
  esac
done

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
  [ "$want_npm" = 1 ] || return 0
  [ -f "$dir/node_modules/puppeteer-core/package.json" ] && return 0
  command -v npm >/dev/null 2>&1 || return 0
  echo "install-deps: installing the browser tests' npm packages into tests/web"
  (cd "$dir" && npm install --no-package-lock --no-audit --no-fund --loglevel=error >/dev/null)
}

# Some nodejs builds bring npm with them; Debian's own needs the npm package.
if [ "$want_npm" = 1 ] && ! command -v npm >/dev/null 2>&1 && ! dpkg-query -W -f='${Status}' npm 2>/dev/null | grep -q "install ok installed"; then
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
