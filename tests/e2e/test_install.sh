#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a fresh prefix gives the launcher, the game, its data,
# its catalogues, a translated desktop entry, the icon at the hicolor sizes, the AppStream metadata and
# the manual page; the installed launcher starts the game from anywhere.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

BUILD_DIR=$(dirname "$GAME_BIN")
PREFIX="$WORK/prefix"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || fail "install failed: $(cat "$WORK/install.log")"

for f in bin/velmora-sudoku libexec/velmora-sudoku/velmora-sudoku \
         share/velmora-sudoku/data/0.dat share/velmora-sudoku/.i/icon.png \
         share/velmora-sudoku/.i2x/menu/title_bg.jpg share/velmora-sudoku/.i2x/game/grid.png \
         share/applications/com.quorvane.VelmoraSudoku.desktop \
         share/icons/hicolor/32x32/apps/velmora-sudoku.png \
         share/icons/hicolor/256x256/apps/velmora-sudoku.png \
         share/metainfo/com.quorvane.VelmoraSudoku.metainfo.xml \
         share/man/man6/velmora-sudoku.6 \
         share/locale/de/LC_MESSAGES/velmora-sudoku.mo share/locale/fr/LC_MESSAGES/velmora-sudoku.mo \
         share/locale/es/LC_MESSAGES/velmora-sudoku.mo; do
    [ -e "$PREFIX/$f" ] || fail "missing after install: $f"
done
[ -x "$PREFIX/bin/velmora-sudoku" ] || fail "the launcher is not executable"
# The desktop icon is a plain PNG (the data's pictures carry an 8-byte prefix).
[ "$(head -c 4 "$PREFIX/share/icons/hicolor/32x32/apps/velmora-sudoku.png" | od -An -tx1 | tr -d ' ')" = 89504e47 ] \
    || fail "the desktop icon is not a PNG"
grep -q '^Exec=velmora-sudoku$' "$PREFIX/share/applications/com.quorvane.VelmoraSudoku.desktop" || fail "desktop entry Exec"
# The menu entry and the AppStream metadata in the catalogues' languages.
grep -qx 'GenericName\[de\]=Sudoku-Rätselspiel' "$PREFIX/share/applications/com.quorvane.VelmoraSudoku.desktop" \
    || fail "the desktop entry is not translated"
grep -q '<summary xml:lang="fr">' "$PREFIX/share/metainfo/com.quorvane.VelmoraSudoku.metainfo.xml" \
    || fail "the AppStream metadata is not translated"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$PREFIX/share/applications/com.quorvane.VelmoraSudoku.desktop" || fail "desktop entry invalid"
fi

# The launcher works from any folder, also through a symlink.
ln -s "$PREFIX/bin/velmora-sudoku" "$WORK/linked-launcher"
start_desktop 1920x1080
GAME_BIN="$WORK/linked-launcher"
RESOURCES=/
start_game
quit_game
[ "$GAME_RC" = 0 ] || fail "installed game exit status $GAME_RC: $(cat "$WORK/game.err")"
echo "install: ok"
