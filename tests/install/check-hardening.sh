#!/usr/bin/env bash
# The executables carry the hardening a distribution's packages have: a position-independent
# executable, read-only relocations bound at start (full RELRO), the stack protector, and
# fortified libc calls. Prints one line per executable; fails on any that lacks one.
#   check-hardening.sh EXECUTABLE...
set -euo pipefail
command -v readelf >/dev/null || { echo "SKIPPED: readelf is missing"; exit 77; }
bad=0
for exe in "$@"; do
  header=$(readelf -h "$exe")
  segments=$(readelf -lW "$exe")
  dynamic=$(readelf -dW "$exe")
  imports=$(readelf --dyn-syms -W "$exe" | awk '$7 == "UND" {print $8}')
  missing=()
  grep -q 'Type: *DYN' <<<"$header" || missing+=("PIE")
  grep -q 'GNU_RELRO' <<<"$segments" || missing+=("RELRO")
  grep -Eq 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic" || missing+=("BIND_NOW")
  grep -q '^__stack_chk_fail' <<<"$imports" || missing+=("stack protector")
  grep -Eq '^__[a-z_]+_chk(@|$)' <<<"$imports" || missing+=("fortify")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$(basename "$exe"): lacks ${missing[*]}"; bad=1
  else
    echo "$(basename "$exe"): PIE, full RELRO, stack protector, fortify"
  fi
done
exit $bad
