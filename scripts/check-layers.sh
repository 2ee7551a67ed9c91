#!/usr/bin/env bash
# Checks every #include of src/ against the layer table: a file may include only its own
# layer and the layers it builds on. Prints each upward (or sideways) include and exits 1
# when there is one. The build holds the same rule through each layer's include root
# (CMakeLists.txt); this check names the offending line and also catches relative paths.
#
#   scripts/check-layers.sh [SOURCE_ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root/src"

# folder -> layer
layer_of() {
    case "$1" in
        platform | platform/*) echo platform ;;
        rules/*) echo rules ;;
        engine/backends/*) echo backends ;;
        engine/*) echo engine ;;
        framework/*) echo framework ;;
        content/* | board/* | data/* | screens/* | i18n/* | ads/* | audio_fx/* | effects/* | console/* | maker/*) echo game ;;
        app/*) echo app ;;
        *) echo unknown ;;
    esac
}

# layer -> the layers it may include (itself included)
declare -A may=(
    [platform]="platform"
    [rules]="rules platform"
    [engine]="engine platform"
    [backends]="backends engine platform"
    [framework]="framework engine platform"
    [game]="game framework rules engine platform"
    [app]="app game framework rules backends engine platform"
)

faults=0
while read -r file; do
    from=$(layer_of "$file")
    if [[ "$from" == unknown ]]; then
        echo "$file: not in the layer table (scripts/check-layers.sh)"
        faults=$((faults + 1))
        continue
    fi
    while IFS=: read -r line inc; do
        inc=$(sed -E 's/.*"([^"]+)".*/\1/' <<<"$inc")
        # A relative include is resolved from the including file's folder.
        if [[ "$inc" == ../* || "$inc" == ./* ]]; then
            inc=$(realpath -m --relative-to=. "$(dirname "$file")/$inc")
        elif [[ "$inc" != */* ]]; then
            continue  # a file beside this one: same folder, same layer
        fi
        [[ -e "$inc" ]] || continue  # not a file of src/ (a system or generated header)
        to=$(layer_of "$inc")
        if [[ " ${may[$from]} " != *" $to "* ]]; then
            echo "$file:$line: includes \"$inc\": layer $from may not include layer $to"
            faults=$((faults + 1))
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find . \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)

if ((faults)); then
    echo "$faults include(s) against the layers"
    exit 1
fi
echo "every include keeps to the layers"
