#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the translations: the template po/velmora-sudoku.pot holds exactly
# the texts the sources mark (run scripts/update-po.sh after changing one),
# and every catalogue of po/LINGUAS translates each of them, none fuzzy,
# with msgfmt's format checks passing.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
bash scripts/update-po.sh "$work/fresh.pot"
ids() { msgcat --no-location --no-wrap --sort-output "$1" | grep -v '^#'; }
if ! diff <(ids po/velmora-sudoku.pot) <(ids "$work/fresh.pot") > "$work/diff"; then
  echo "check-po: po/velmora-sudoku.pot is not the sources' template (run scripts/update-po.sh):" >&2
  cat "$work/diff" >&2
  status=1
fi
while read -r lang; do
  case "$lang" in ''|'#'*) continue ;; esac
  stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "po/$lang.po" 2>&1) || status=1
  case "$stats" in
    *fuzzy*|*untranslated*) echo "check-po: po/$lang.po: $stats" >&2; status=1 ;;
  esac
  if ! msgcmp "po/$lang.po" "$work/fresh.pot" 2>"$work/cmp"; then
    echo "check-po: po/$lang.po misses texts of the template:" >&2
    cat "$work/cmp" >&2
    status=1
  fi
done < po/LINGUAS
[ "$status" -eq 0 ] && echo "check-po: the template is current; $(paste -sd' ' po/LINGUAS) complete"
exit "$status"
