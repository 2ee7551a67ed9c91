#!/usr/bin/env bash
# The solver beside dancing links: the npm package dancing-links (a port of Knuth's DLX) on
# the very exact-cover rows our solver builds for every shipped level (one row per place of
# each piece, as `tessera-levels solve --rows` prints them), every solution counted, per
# layout. Ours is the whole solve from the level text (parse, places, cover, search); theirs
# is building its matrix and the search. Best of RUNS for both; the ratio is ours to theirs.
#   bash bench/solver.sh [BUILD_DIR] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
RUNS=${2:-5}
TOOL=$BUILD/bin/tessera-levels
BENCH=$BUILD/bin/tessera_bench
[ -x "$TOOL" ] && [ -x "$BENCH" ] || { echo "solver.sh: build first (make build)" >&2; exit 1; }
# The yardstick lives in its own folder with its own package.json, installed here only.
[ -d bench/dlx/node_modules/dancing-links ] || (cd bench/dlx && npm ci --no-audit --no-fund --silent)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$TOOL" assets/levels/*.json >"$work/rows.json" <<'PY'
import json, subprocess, sys
tool, files = sys.argv[1], sys.argv[2:]
out = []
for f in files:
    for texts in json.load(open(f)).values():
        for text in texts:
            out.append(json.loads(subprocess.run([tool, "solve", text, "--rows"], check=True,
                                                 capture_output=True, text=True).stdout))
json.dump(out, sys.stdout)
PY
node bench/dlx/run.mjs "$work/rows.json" "$RUNS" >"$work/dlx.json"
"$BENCH" --benchmark_filter='BM_SolveShipped' --benchmark_repetitions="$RUNS" \
  --benchmark_report_aggregates_only=false --benchmark_format=json >"$work/ours.json" 2>/dev/null

python3 - "$work/dlx.json" "$work/ours.json" <<'PY'
import json, sys
dlx = json.load(open(sys.argv[1]))
ours = {}
for b in json.load(open(sys.argv[2]))["benchmarks"]:
    if b.get("run_type") != "iteration":
        continue
    layout = b["name"].split("/")[1].replace("_", "-")
    ms = b["real_time"] if b["time_unit"] == "ms" else b["real_time"] / 1000.0
    best = ours.get(layout, (1e18, 0))[0]
    ours[layout] = (min(best, ms), int(b["solutions"]))
print("| layout | levels | solutions (both) | tessera ms | dancing-links ms | ratio |")
print("|---|---|---|---|---|---|")
for layout in ["square", "triangle", "hex-v", "hex-h", "isosceles", "diamond"]:
    d, (ms, solutions) = dlx[layout], ours[layout]
    same = str(solutions) if solutions == d["solutions"] else f"{solutions} against {d['solutions']}"
    print(f"| {layout} | {d['levels']} | {same} | {ms:.2f} | {d['ms']:.2f} | {ms / d['ms']:.2f} |")
PY
