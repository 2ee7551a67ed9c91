#!/usr/bin/env bash
# Builds the Debian package from the committed tree (a clean copy, so nothing of a build
# folder gets in and the parent folder stays clean), runs lintian, installs the package,
# plays a script headless from the installed paths, checks the files are where Debian keeps
# games, then purges it and checks nothing is left. Needs root, and the packaging tools
# (scripts/install-deps.sh packaging). Leaves the .deb and the logs in OUT (default out/deb).
#   scripts/check-deb.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
out=$(mkdir -p "${1:-out/deb}" && cd "${1:-out/deb}" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "check-deb: installing the package needs root" >&2; exit 1; }
if dpkg-query -W -f='${Status}' tessera 2>/dev/null | grep -q "install ok installed"; then
  echo "check-deb: a tessera package is installed already; remove it first" >&2
  exit 1
fi
version=$(head -1 debian/changelog | sed -n 's/^[^ ]* (\([^)]*\)).*/\1/p')
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
cleanup() {
  # Whatever happened, the machine is left without the package.
  if dpkg-query -W -f='${Status}' tessera 2>/dev/null | grep -q "installed"; then
    apt-get purge -y -qq tessera >/dev/null 2>&1 || dpkg --purge tessera >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "== building tessera $version from the committed tree"
git archive --format=tar --prefix="tessera-$version/" HEAD | tar -x -C "$work"
(cd "$work/tessera-$version" && dpkg-buildpackage -us -uc -b -j"${JOBS:-$(nproc)}") >"$out/build.log" 2>&1 ||
  { tail -40 "$out/build.log"; echo "check-deb: dpkg-buildpackage failed (log: $out/build.log)"; exit 1; }
deb=$work/tessera_${version}_${arch}.deb
cp "$deb" "$out/"
# The debug symbols' package is kept beside it.
cp "$work"/tessera-dbgsym_"${version}"_"${arch}".*deb "$out/" 2>/dev/null ||
  { echo "check-deb: no debug-symbols package was built"; exit 1; }
ls -l "$deb" | awk '{print $5, $9}'

echo "== lintian"
# Informational, experimental and pedantic tags shown; anything above informational fails.
lintian -I -E --pedantic "$deb" | tee "$out/lintian.txt" || true
if grep -Eq '^(E|W|P|X):' "$out/lintian.txt"; then echo "check-deb: lintian reports more than informational tags"; exit 1; fi

echo "== installing"
apt-get install -y -qq "$deb" >"$out/install.log" 2>&1 || { cat "$out/install.log"; exit 1; }
dpkg -L tessera | grep -E '^/usr/(games|share/games/tessera|share/applications|share/man/man6)/' | head -20
for f in /usr/games/tessera /usr/games/tessera-levels /usr/share/games/tessera/levels/square.json \
         /usr/share/applications/com.tovrel.tessera.desktop /usr/share/metainfo/com.tovrel.tessera.metainfo.xml \
         /usr/share/icons/hicolor/48x48/apps/com.tovrel.tessera.png /usr/share/man/man6/tessera.6.gz; do
  [ -e "$f" ] || { echo "check-deb: $f is not installed"; exit 1; }
done

echo "== playing from the installed paths (tessera on the PATH, a fresh home)"
mkdir -p "$work/home" "$work/cwd" "$work/shots"
(cd "$work/cwd" && env -i PATH=/usr/bin:/bin:/usr/games HOME="$work/home" \
  tessera --headless --seed 1 --script "$src/tests/install/installed-play.txt" --screenshot-dir "$work/shots" \
  >"$out/play.log" 2>&1) || { tail -20 "$out/play.log"; exit 1; }
tail -1 "$out/play.log"
if grep -E "missing|no font" "$out/play.log"; then echo "check-deb: the installed game lacks data or fonts"; exit 1; fi
[ -f "$work/home/.local/share/tessera/dummy.json" ] || { echo "check-deb: no save in ~/.local/share/tessera"; exit 1; }
cp "$work/shots/"*.png "$out/"
/usr/games/tessera-levels validate /usr/share/games/tessera/levels/*.json | tail -1
echo "== the package's autopkgtest against the installed package"
mkdir -p "$work/autopkgtest"
(cd "$src" && AUTOPKGTEST_TMP="$work/autopkgtest" sh debian/tests/installed-play >"$out/autopkgtest.log" 2>&1) ||
  { tail -20 "$out/autopkgtest.log"; echo "check-deb: debian/tests/installed-play failed"; exit 1; }
tail -1 "$out/autopkgtest.log"
/usr/games/tessera --version | head -1

echo "== purging"
apt-get purge -y -qq tessera >/dev/null
left=$(ls -d /usr/games/tessera* /usr/share/games/tessera /usr/share/applications/com.tovrel.tessera.desktop \
  /usr/share/metainfo/com.tovrel.tessera.* /usr/share/icons/hicolor/*/apps/com.tovrel.tessera.png \
  /usr/share/man/man6/tessera* /usr/share/doc/tessera 2>/dev/null || true)
[ -z "$left" ] || { echo "check-deb: left after purge: $left"; exit 1; }
echo "check-deb: built, lintian clean but for informational tags, installed, played, purged; nothing left"
