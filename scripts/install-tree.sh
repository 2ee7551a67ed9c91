#!/usr/bin/env bash
# Installs a build, or removes what an install of it wrote, without ever building and without
# touching what it does not own.
#   [DESTDIR=D] install-tree.sh install BUILD PREFIX
#   [DESTDIR=D] install-tree.sh uninstall BUILD PREFIX
# An install records, in BUILD/install-manifests/, one manifest per DESTDIR and PREFIX: every
# file with the checksum of what was written, and the folders the install created. Uninstall
# with the same DESTDIR and PREFIX removes a listed file only while it still holds what was
# installed and no Debian package owns it, then the folders the install made, once empty.
# Run as root (sudo make install), the manifest is given to the build tree's owner, so the
# tree stays theirs to rebuild.
set -euo pipefail
cmd=${1:-}
build=${2:-}
prefix=${3:-/usr/local}
dest=${DESTDIR:-}
dest=${dest%/}
[ "$cmd" = install ] || [ "$cmd" = uninstall ] || { echo "usage: install-tree.sh install|uninstall BUILD PREFIX" >&2; exit 2; }
case "$prefix" in /*) ;; *) echo "install-tree: PREFIX must be an absolute path, not '$prefix'" >&2; exit 2 ;; esac
if [ -n "$dest" ]; then
  case "$dest" in /*) ;; *) dest=$(pwd)/$dest ;; esac
fi

key=$(printf '%s\n%s\n' "$dest" "$prefix" | sha256sum | cut -c1-16)
manifests=$build/install-manifests
manifest=$manifests/$key.txt
where="DESTDIR='${dest}' PREFIX='$prefix'"

# The owner of the build tree: files the install leaves in it are handed back to them.
give_back() {
  [ "$(id -u)" -eq 0 ] || return 0
  local owner
  owner=$(stat -c %u:%g "$build")
  chown -R "$owner" "$manifests" 2>/dev/null || true
}

owned_by_package() {
  command -v dpkg-query >/dev/null 2>&1 || return 1
  dpkg-query -S "$1" >/dev/null 2>&1
}

if [ "$cmd" = install ]; then
  for f in bin/tessera bin/tessera-levels cmake_install.cmake; do
    [ -e "$build/$f" ] || { echo "install-tree: nothing built in $build/: run 'make release' first (install never builds)" >&2; exit 1; }
  done
  # The file list comes from a dry run into a folder of our own, so the folders the real
  # install will create are known before it runs.
  stage=$(mktemp -d)
  trap 'rm -rf "$stage"' EXIT
  DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >/dev/null
  rm -f "$build/install_manifest.txt"
  (cd "$stage" && find . \( -type f -o -type l \) | sed 's|^\.||' | LC_ALL=C sort) >"$stage.files"
  mv "$stage.files" "$stage/.files"
  made=()
  while IFS= read -r f; do
    d=$(dirname "$f")
    while [ "$d" != / ] && [ ! -e "$dest$d" ]; do made+=("$d"); d=$(dirname "$d"); done
  done <"$stage/.files"
  DESTDIR=$dest cmake --install "$build" --prefix "$prefix"
  # cmake writes its own manifest into the build tree; ours replaces it.
  rm -f "$build/install_manifest.txt"
  mkdir -p "$manifests"
  {
    echo "# installed with $where"
    while IFS= read -r f; do
      if [ -L "$dest$f" ]; then echo "l - $f"; else echo "f $(sha256sum <"$dest$f" | cut -d' ' -f1) $f"; fi
    done <"$stage/.files"
    if [ ${#made[@]} -gt 0 ]; then printf 'd - %s\n' "${made[@]}" | LC_ALL=C sort -u; fi
  } >"$manifest"
  give_back
  echo "install-tree: installed $(grep -c '^[fl] ' "$manifest") files ($where); 'make uninstall' with the same DESTDIR and PREFIX removes them"
  exit 0
fi

[ -f "$manifest" ] || { echo "install-tree: nothing was installed from $build/ with $where"; exit 0; }
removed=0 kept=0
while read -r kind sum path; do
  case "$kind" in f|l) ;; *) continue ;; esac
  f=$dest$path
  [ -e "$f" ] || [ -L "$f" ] || continue
  if owned_by_package "$f"; then
    echo "install-tree: keeping $f: a package owns it"; kept=$((kept + 1)); continue
  fi
  if [ "$kind" = f ] && [ "$(sha256sum <"$f" | cut -d' ' -f1)" != "$sum" ]; then
    echo "install-tree: keeping $f: it changed since it was installed"; kept=$((kept + 1)); continue
  fi
  rm -f "$f"; removed=$((removed + 1))
done <"$manifest"
# The folders the install made, deepest first, when nothing else lives in them.
grep '^d - ' "$manifest" | cut -c5- | awk '{print length, $0}' | sort -rn | cut -d' ' -f2- |
  while IFS= read -r d; do rmdir "$dest$d" 2>/dev/null || true; done
rm -f "$manifest"
rmdir "$manifests" 2>/dev/null || true
echo "install-tree: removed $removed files ($where), kept $kept"
