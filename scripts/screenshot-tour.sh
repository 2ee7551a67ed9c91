#!/usr/bin/env bash
# A screenshot of every screen and panel, in each language given: the daily reward (due, taken,
# a tip), the coins collected, the bundle, pack and level lists, settings, languages, rating,
# message box, free coins, the console, a level of each geometry (both hexagon layouts), a
# hint, the result with the gift box's coins, the pack cleared and the continue offer after a
# restart. The game plays headless from a save made for the tour (coins for hints, one level
# short of clearing the first pack, a point short of the gift box).
#
#   scripts/screenshot-tour.sh [--out DIR] [--bin TESSERA] [LANG ...]   (default: EN CN AR TH JA RU DE)
#
# Pictures go to DIR/LANG/NN-name.png (DIR defaults to build/tour). Exits 1 when a step of the
# tour fails (a control that is not there), so a broken screen does not go unnoticed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/tour"
bin="$root/build/bin/tessera"
langs=()
while (($#)); do
    case "$1" in
        --out) out="$2"; shift 2 ;;
        --bin) bin="$2"; shift 2 ;;
        -h | --help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) langs+=("$1"); shift ;;
    esac
done
((${#langs[@]})) || langs=(EN CN AR TH JA RU DE)

tour_script() {
    local d="$1"
    cat <<EOF
set-clock 2026-12-23T10:00:00
wait 3
screenshot $d/01-signin-due.png
tap GuiManager/SignInPanel/BtnCollect
wait 1
screenshot $d/02-coin-collect.png
tap GuiManager/CoinCollectPanel/BtnCollect
wait 2
tap Main/Buttons/BtnSign
wait 1
screenshot $d/03-signin-taken.png
tap GuiManager/SignInPanel/BtnCollect
wait 0.4
screenshot $d/04-tip.png
tap GuiManager/SignInPanel/BtnClose
wait 2
screenshot $d/05-bundles.png
tap Main/TopBar/PlayerLevel
wait 0.5
screenshot $d/06-bundles-solved.png
tap Main/TopBar/PlayerLevel
tap Main/Buttons/BtnSetting
wait 1
screenshot $d/07-settings.png
tap GuiManager/SettingPanel/BtnLan
wait 1
screenshot $d/08-language.png
tap GuiManager/LanguagePanel/BtnClose
wait 1
tap GuiManager/SettingPanel/BtnComment
wait 1
screenshot $d/09-rating.png
tap GuiManager/CommentPanel/BtnClose
wait 1
tap GuiManager/SettingPanel/BtnClose
wait 1
tap Main/Buttons/BtnTest
wait 1
screenshot $d/10-msgbox.png
tap GuiManager/MsgBox/BtnOK
wait 1
tap Main/BtnCoin
wait 1
screenshot $d/11-free-coins.png
tap GuiManager/GetCoinPanel/BtnClose
wait 1
EOF
    # The console: ten taps on its free corner, then its panel.
    for _ in 1 2 3 4 5 6 7 8 9 10; do echo "tap VConsole/Trigger"; done
    cat <<EOF
wait 0.5
tap VConsole/Bar/BtnShow
wait 0.5
screenshot $d/12-console.png
tap VConsole/Bar/BtnShow
tap VConsole/Bar/BtnHide
wait 0.5
EOF
    # A level of each geometry: the first level of each bundle, and the other hexagon layout.
    local b names=(squares triangles hexagons half-squares diamonds)
    for b in 0 1 2 3 4; do
        cat <<EOF
tap Bundle_$b
wait 2
EOF
        ((b == 0)) && echo "screenshot $d/13-packs.png"
        cat <<EOF
tap Pack_0
wait 2
EOF
        ((b == 0)) && echo "screenshot $d/14-levels.png"
        cat <<EOF
tap Level_0
wait 1.5
screenshot $d/15-game-$b-${names[$b]}.png
tap Game/TopBar/BtnBack
wait 1.5
EOF
        if ((b == 2)); then
            cat <<EOF
tap Main/ViewList/LevelView/BtnBack
wait 2
tap Pack_1
wait 2
tap Level_0
wait 1.5
screenshot $d/15-game-2-hexagons-columns.png
tap Game/TopBar/BtnBack
wait 1.5
EOF
        fi
        cat <<EOF
tap Main/ViewList/LevelView/BtnBack
wait 2
tap Main/ViewList/PackView/BtnBack
wait 2
EOF
    done
    # The first pack's last level: a hint, the result with the gift box, the pack cleared;
    # then a piece placed on a level of the half squares and a restart: the continue offer.
    cat <<EOF
tap Bundle_0
wait 2
tap Pack_0
wait 2
tap Level_20
wait 1.5
tap Game/BottomBar/BtnHint
wait 1
screenshot $d/16-hint.png
solve
wait 1.6
screenshot $d/17-result.png
wait 2.5
screenshot $d/18-result-gift.png
wait 2.2
tap BtnNext
wait 1.5
screenshot $d/19-pack-cleared.png
tap GuiManager/LevelClearPanel/BtnClear
wait 2
tap Game/TopBar/BtnBack
wait 1.5
tap Main/ViewList/LevelView/BtnBack
wait 2
tap Main/ViewList/PackView/BtnBack
wait 2
tap Bundle_3
wait 2
tap Pack_0
wait 2
tap Level_1
wait 1.5
place-piece 0 0 0
wait 1
restart
wait 3
screenshot $d/20-continue.png
EOF
}

status=0
for lang in "${langs[@]}"; do
    d="$(echo "$lang" | tr '[:upper:]' '[:lower:]')"
    data="$(mktemp -d)"
    mkdir -p "$out/$d"
    # Every bundle's first pack opened, the first pack one level short of its end.
    cat >"$data/dummy.json" <<EOF
{"lang":"$lang","coin":500,"experience":4,
 "lvDatas":[[20,0,0,0,0,0],[1,0,0,0,0,0],[1,1,0,0,0,0],[1,0,0,0,0,0],[1,0,0,0,0,0]]}
EOF
    script="$data/tour.txt"
    tour_script "$d" >"$script"
    echo "== $lang"
    if ! "$bin" --headless --data-dir "$data" --seed 1 --script "$script" --screenshot-dir "$out" 2>/dev/null | grep -v "^\[" ; then
        status=1
    fi
    rm -rf "$data"
done
echo "pictures in $out"
exit $status
