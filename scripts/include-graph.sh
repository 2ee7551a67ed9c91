#!/usr/bin/env bash
# The folder-to-folder include table of src/, and every include cycle between folders.
#
#   scripts/include-graph.sh [SOURCE_ROOT]
#
# A folder is the first part of a path under src/ (engine/backends counts as a folder of
# its own, being a layer of its own). Each row names a folder and, for every other folder it
# includes, how many #include lines do so. A cycle is a chain of folders that leads back to
# its start; the script lists each one found and exits 1 when there is any.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root/src"

folder_of() {  # path under src/ -> folder
    case "$1" in
        engine/backends/*) echo engine/backends ;;
        */*) echo "${1%%/*}" ;;
        *) echo "" ;;
    esac
}

edges=$(
    find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort | while read -r file; do
        from=$(folder_of "$file")
        grep -hoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$file" | sed -E 's/.*"([^"]+)"/\1/' |
            while read -r inc; do
                # A relative include names a file beside this one.
                [[ "$inc" == */* && "$inc" != ../* && "$inc" != ./* ]] || continue
                to=$(folder_of "$inc")
                [[ -n "$to" && -e "$inc" && "$to" != "$from" ]] && echo "$from $to"
            done
    done | sort | uniq -c | awk '{print $2, $3, $1}'
)

echo "folder -> included folders (include lines)"
awk '{ row[$1] = row[$1] sprintf(" %s(%s)", $2, $3) } END { for (f in row) printf "  %-16s%s\n", f, row[f] }' <<<"$edges" | sort

# Cycles: a depth-first search from every folder; a cycle is reported once, from its
# alphabetically first folder.
cycles=$(awk '
    { adj[$1] = adj[$1] " " $2; nodes[$1]; nodes[$2] }
    function walk(start, node, path, depth,    n, i, next_) {
        n = split(adj[node], next_, " ")
        for (i = 1; i <= n; i++) {
            if (next_[i] == start) { print path " -> " start; continue }
            if (next_[i] < start || (index(" " path " ", " " next_[i] " ") > 0) || depth > 20) continue
            walk(start, next_[i], path " -> " next_[i], depth + 1)
        }
    }
    END { for (s in nodes) walk(s, s, s, 0) }' <<<"$edges" | sort)

if [[ -n "$cycles" ]]; then
    echo "include cycles between folders:"
    sed 's/^/  /' <<<"$cycles"
    exit 1
fi
echo "no include cycle between folders"
