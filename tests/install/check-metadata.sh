#!/usr/bin/env bash
# The desktop entry and the AppStream metadata speak every language the game does: the
# languages are the translation table's columns, so a language added there is missed here.
#   check-metadata.sh SOURCE_DIR APP_ID
set -uo pipefail
src=$1 id=$2
desktop=$src/desktop/$id.desktop
meta=$src/desktop/$id.metainfo.xml
failed=0
# The table's column codes, as the desktop and AppStream name them.
langs=$(head -1 "$src/assets/i18n/Language.csv" | tr -d '\r' | tr ',' '\n' | tail -n +3 |
  sed -e 's/^CN$/zh_CN/' -e 's/^TW$/zh_TW/' | sed -e '/_/!y/ABCDEFGHIJKLMNOPQRSTUVWXYZ/abcdefghijklmnopqrstuvwxyz/')
[ "$(wc -w <<<"$langs")" -ge 17 ] || { echo "FAIL: the translation table has only $(wc -w <<<"$langs") languages besides English"; exit 1; }
en_items=$(grep -c '<li>' "$meta")
for l in $langs; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$l\]=." "$desktop" || { echo "FAIL: the desktop entry has no $key[$l]"; failed=1; }
  done
  grep -q "<summary xml:lang=\"$l\">" "$meta" || { echo "FAIL: the metadata has no summary in $l"; failed=1; }
  n=$(grep -c "<li xml:lang=\"$l\">" "$meta")
  p=$(grep -c "<p xml:lang=\"$l\">" "$meta")
  [ "$n" = "$en_items" ] && [ "$p" -ge 2 ] || { echo "FAIL: the metadata's description is not whole in $l ($p paragraphs, $n of $en_items items)"; failed=1; }
done
grep -q '<url type="homepage">https://' "$meta" || { echo "FAIL: the metadata has no homepage"; failed=1; }
grep -q '<screenshot type="default">' "$meta" || { echo "FAIL: the metadata has no screenshot"; failed=1; }
[ "$failed" -eq 0 ] && echo "desktop entry and metadata in $(wc -w <<<"$langs") languages besides English"
exit "$failed"
