#!/bin/bash
# clang-tidy.sh SOURCE_DIR BUILD_DIR: the checks of .clang-tidy over the game's and the tools'
# sources, as compiled (BUILD_DIR/compile_commands.json). Any finding fails; exit 77 (skipped)
# when clang-tidy is not installed. TIDY_JOBS sets how many files run at once.
set -u
src=$1 build=$2
command -v clang-tidy >/dev/null || { echo "clang-tidy is not installed: skipped"; exit 77; }
db=$build/compile_commands.json
[ -f "$db" ] || { echo "FAIL: no $db (configure with CMAKE_EXPORT_COMPILE_COMMANDS)"; exit 1; }
jobs=${TIDY_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}
# Every translation unit under src/ and tools/, once.
files=$(python3 - "$db" "$src" <<'PY'
import json, os, sys
db, src = sys.argv[1], os.path.realpath(sys.argv[2])
seen = set()
for e in json.load(open(db)):
    f = os.path.realpath(os.path.join(e.get("directory", ""), e["file"]))
    rel = os.path.relpath(f, src)
    if rel.split(os.sep)[0] in ("src", "tools") and f not in seen:
        seen.add(f)
        print(f)
PY
)
[ -n "$files" ] || { echo "FAIL: no source of src/ or tools/ in $db"; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# --quiet keeps the counts of suppressed warnings out; findings go to stdout.
if printf '%s\n' $files | xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet >"$out" 2>/dev/null; then
  echo "clang-tidy: $(printf '%s\n' $files | wc -l) files clean"
  exit 0
fi
grep -E "(warning|error):" "$out" | sort -u
echo "FAIL: clang-tidy found the above (fix them, or turn a check off in .clang-tidy with a reason)"
exit 1
