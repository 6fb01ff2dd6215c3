#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the translation template po/velmora-sudoku.pot from the sources (every
# text marked with tr, trn, trc or N_ in src/, the menu entry's and the AppStream
# metadata's templates in packaging/) and merges it into each catalogue of
# po/LINGUAS, whose new or changed texts then wait, untranslated or fuzzy,
# for their translators.
#   bash scripts/update-po.sh           the template and the catalogues
#   bash scripts/update-po.sh OUT.pot   only a fresh template, written to OUT.pot
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-po/velmora-sudoku.pot}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$work/sources"
common=(--from-code=UTF-8 --add-comments=TRANSLATORS: --package-name="Velmora Sudoku"
        --msgid-bugs-address="developers@velmora.invalid" --sort-by-file)
xgettext "${common[@]}" --force-po --language=C++ --keyword= --keyword=tr --keyword=trn:1,2 --keyword=trc:1c,2 --keyword=N_ \
  --files-from="$work/sources" -o "$work/code.pot"
xgettext "${common[@]}" --language=Desktop -o "$work/desktop.pot" packaging/com.quorvane.VelmoraSudoku.desktop.in
xgettext "${common[@]}" -o "$work/metainfo.pot" packaging/com.quorvane.VelmoraSudoku.metainfo.xml.in
msgcat --use-first "$work/code.pot" "$work/desktop.pot" "$work/metainfo.pot" -o "$work/all.pot"
# The header as xgettext writes it, with the project's own first lines.
sed -e '1s/.*/# The texts of Velmora Sudoku to translate./' \
    -e '2s/.*/# SPDX-License-Identifier: GPL-3.0-or-later/' \
    -e '3,4d' -e '/^"POT-Creation-Date:/d' "$work/all.pot" > "$out"
[ $# -gt 0 ] && exit 0
while read -r lang; do
  case "$lang" in ''|'#'*) continue ;; esac
  msgmerge --quiet --update --backup=none --previous "po/$lang.po" "$out"
done < po/LINGUAS
