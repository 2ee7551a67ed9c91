#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and checks the install as a player's
# machine would see it: exactly the expected files, an executable that finds its data and the
# system's fonts from the installed paths and plays, a desktop entry and metadata that
# validate, and an uninstall that leaves nothing behind.
#   check-install.sh BUILD_DIR SOURCE_DIR [BINDIR DATADIR]
# BINDIR and DATADIR are the build's install folders under the prefix (bin, share/tessera);
# the manifest names them so, and a build that installs elsewhere (games) is mapped.
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
bindir=${3:-bin}
datadir=${4:-share/tessera}
prefix=/usr/local
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dest=$work/root
root=$dest$prefix
fail() { echo "FAIL: $*"; exit 1; }

# The folder the install goes into exists already (as /usr/local does), so the install must
# make and later remove only the folders under it that it needs.
mkdir -p "$root/share/applications"
touch "$root/share/applications/other.desktop"
DESTDIR=$dest bash "$src/scripts/install-tree.sh" install "$build" "$prefix" >"$work/install.log" ||
  { cat "$work/install.log"; fail "install"; }
[ ! -e "$build/install_manifest.txt" ] || fail "the install left cmake's manifest in the build tree"

# 1. The file list, against the manifest.
(cd "$root" && find . \( -type f -o -type l \) ! -name other.desktop | sed 's|^\./||' | LC_ALL=C sort) >"$work/got"
grep -v '^#' "$src/tests/install/expected-files.txt" | grep . |
  sed -e "s|^bin/|$bindir/|" -e "s|^share/tessera/|$datadir/|" | LC_ALL=C sort >"$work/want"
if ! diff -u "$work/want" "$work/got" >"$work/diff"; then
  cat "$work/diff"
  fail "the installed files differ from tests/install/expected-files.txt (update it when the change is meant)"
fi
nothing_else=$(cd "$dest" && find . -mindepth 1 -maxdepth 2 ! -path ./usr ! -path ./usr/local)
[ -z "$nothing_else" ] || fail "installed outside the prefix: $nothing_else"
for f in $bindir/tessera $bindir/tessera-levels; do [ -x "$root/$f" ] || fail "$f is not executable"; done

# 2. The desktop entry starts an installed program with an installed icon.
desktop=$root/share/applications/com.tovrel.tessera.desktop
exec_cmd=$(sed -n 's/^Exec=//p' "$desktop" | awk '{print $1}')
[ -x "$root/$bindir/$exec_cmd" ] || fail "Exec=$exec_cmd is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for s in 16 22 24 32 48 64 128 256 512; do
  png=$root/share/icons/hicolor/${s}x${s}/apps/$icon.png
  [ -f "$png" ] || fail "no $s px icon"
  # The PNG header's width and height (bytes 17-24).
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{printf "%d %d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$dims" = "$s $s" ] || fail "the $s px icon is $dims"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "note: desktop-file-validate not installed; the entry was not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$root/share/metainfo/com.tovrel.tessera.metainfo.xml" >"$work/as.log" 2>&1 ||
    { cat "$work/as.log"; fail "appstreamcli validate"; }
else
  echo "note: appstreamcli not installed; the metadata was not validated"
fi

# 3. The installed game plays from its installed data: no build folder nearby, a working
# folder without assets, a home of its own. Fonts come through fontconfig.
mkdir -p "$work/home" "$work/cwd" "$work/shots"
(cd "$work/cwd" && HOME=$work/home XDG_DATA_HOME=$work/home/data \
  "$root/$bindir/tessera" --headless --seed 1 --script "$src/tests/install/installed-play.txt" \
  --screenshot-dir "$work/shots" >"$work/play.out" 2>"$work/play.err") ||
  { cat "$work/play.out" "$work/play.err"; fail "the installed game did not play its script"; }
tail -1 "$work/play.out"
if grep -E "missing|no font|not found" "$work/play.err"; then fail "the installed game lacks data or fonts"; fi
[ -s "$work/shots/installed-result-cn.png" ] || fail "no screenshot"
[ -f "$work/home/data/tessera/dummy.json" ] || fail "the save file is not in the XDG data folder"
(cd "$work/cwd" && "$root/$bindir/tessera-levels" validate "$root/$datadir"/levels/*.json >/dev/null) ||
  fail "tessera-levels validate on the installed packs"

# 4. Uninstall with another DESTDIR or prefix removes nothing (a staging install never
# speaks for the real one); a file changed since the install, or one a package owns, stays.
(cd "$work" && DESTDIR=$work/elsewhere bash "$src/scripts/install-tree.sh" uninstall "$build" "$prefix") | grep -q "nothing was installed" ||
  fail "uninstall with another DESTDIR did not say it had nothing to remove"
DESTDIR=$dest bash "$src/scripts/install-tree.sh" uninstall "$build" /usr | grep -q "nothing was installed" ||
  fail "uninstall with another prefix did not say it had nothing to remove"
echo "changed by the user" >>"$root/share/man/man6/tessera.6"
owned=$root/$datadir/levels/square.json
mkdir -p "$work/fakebin"
printf '#!/bin/sh\n[ "$1" = -S ] && [ "$2" = "%s" ] && { echo "tessera: $2"; exit 0; }\nexit 1\n' "$owned" >"$work/fakebin/dpkg-query"
chmod +x "$work/fakebin/dpkg-query"
PATH=$work/fakebin:$PATH DESTDIR=$dest bash "$src/scripts/install-tree.sh" uninstall "$build" "$prefix" >"$work/uninstall.log" ||
  { cat "$work/uninstall.log"; fail "uninstall"; }
left=$(cd "$dest" && find . \( -type f -o -type l \) | LC_ALL=C sort | tr '\n' ' ')
want=$(printf '%s\n' ".$prefix/$datadir/levels/square.json" ".$prefix/share/applications/other.desktop" ".$prefix/share/man/man6/tessera.6" | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = "$want" ] || fail "after uninstall: left '$left', expected '$want'"
# The folders it made go when empty; the ones that were there before stay.
[ -d "$root/share/applications" ] || fail "uninstall removed a folder it did not make"
[ ! -e "$root/share/icons" ] || fail "uninstall left the icon folders it made"
[ ! -e "$root/$bindir" ] || fail "uninstall left $bindir, which it made"
echo "installed $(wc -l <"$work/got") files, played, uninstalled: all gone but what changed or a package owns"
