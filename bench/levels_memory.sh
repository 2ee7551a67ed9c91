#!/usr/bin/env bash
# The level tools' peak memory on inputs far beyond any real one: a pack file at the 8 MB
# bound (some 400,000 small levels, checked one at a time), a 40 MB pack and a 40 MB level
# text (refused by their size before they are read), and a level that claims a billion rows.
# Prints the peak resident memory of each run (getrusage of the child) and its exit status.
#   bash bench/levels_memory.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
TOOL=${1:-build}/bin/tessera-levels
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PY'
import json, sys
d = sys.argv[1]
level = json.dumps("t,0,False,1,2,2,3")
n = (8 * 1024 * 1024 - 16) // (len(level) + 1)
with open(f"{d}/pack8.json", "w") as f:
    f.write('{"big": [' + ",".join([level] * n) + "]}")
with open(f"{d}/pack40.json", "w") as f:
    f.write('{"big": [' + ",".join([level] * (5 * n)) + "]}")
with open(f"{d}/text40.txt", "w") as f:
    f.write("t,0,False,1,20000000" + ",2" * 20000000)
# 12 x 12 in blocks of two dominoes, across and down by turns: astronomically many answers.
g = [[0] * 12 for _ in range(12)]
k = 2
for y in range(0, 12, 2):
    for x in range(0, 12, 2):
        if (x // 2 + y // 2) % 2 == 0:
            g[y][x] = g[y][x + 1] = k; g[y + 1][x] = g[y + 1][x + 1] = k + 1
        else:
            g[y][x] = g[y + 1][x] = k; g[y][x + 1] = g[y + 1][x + 1] = k + 1
        k += 2
with open(f"{d}/many.txt", "w") as f:
    f.write("t,0,False,12,12," + ",".join(str(v) for row in g for v in row))
PY
peak() {  # peak MB and status of one command
  python3 -c '
import resource, subprocess, sys, time
t = time.time()
rc = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
print(f"{mb:7.1f} MB  exit {rc}  {time.time() - t:6.1f} s")' "$@"
}
printf '%-44s %s\n' "validate, 8 MB pack ($(grep -o 't,0' "$work/pack8.json" | wc -l) levels)" "$(peak "$TOOL" validate "$work/pack8.json")"
printf '%-44s %s\n' "validate, 40 MB pack" "$(peak "$TOOL" validate "$work/pack40.json")"
printf '%-44s %s\n' "inspect --file, 40 MB text" "$(peak "$TOOL" inspect --file "$work/text40.txt")"
printf '%-44s %s\n' "solve --file, 40 MB text" "$(peak "$TOOL" solve --file "$work/text40.txt")"
printf '%-44s %s\n' "layout, a billion rows claimed" "$(peak "$TOOL" layout "0,0,False,1000000000,1,2" --area 700x640 --max-cell 120)"
printf '%-44s %s\n' "solve, 12 x 12 of many answers (step budget)" "$(peak "$TOOL" solve --file "$work/many.txt" --distinct --limit 1000000000000)"
