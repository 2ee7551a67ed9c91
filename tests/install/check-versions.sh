#!/usr/bin/env bash
# One version everywhere a release states it: the build (--version), the AppStream release,
# the Debian changelog, the release notes and the man pages; and the man pages format without warnings.
#   check-versions.sh SOURCE_DIR VERSION APP_ID
set -uo pipefail
src=$1 version=$2 id=$3
failed=0
check() { if [ "$2" != "$3" ]; then echo "FAIL: $1 says '$2', the build says '$3'"; failed=1; fi; }

check "the AppStream metadata's newest release" \
  "$(grep -o '<release version="[^"]*"' "$src/desktop/$id.metainfo.xml" | head -1 | cut -d'"' -f2)" "$version"
check "debian/changelog" "$(head -1 "$src/debian/changelog" | sed -n 's/^[^ ]* (\([^)-]*\).*/\1/p')" "$version"
check "NEWS.md's newest release" "$(sed -n 's/^## \([0-9][0-9.]*\) .*/\1/p' "$src/NEWS.md" | head -1)" "$version"
for m in tessera tessera-levels; do
  check "man/$m.6" "$(sed -n 's/^\.TH .*"tessera \([^"]*\)".*/\1/p' "$src/man/$m.6")" "$version"
  if command -v groff >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$src/man/$m.6" 2>&1)
    [ -z "$warnings" ] || { echo "FAIL: man/$m.6: $warnings"; failed=1; }
  fi
done
[ "$failed" -eq 0 ] && echo "version $version everywhere"
exit "$failed"
