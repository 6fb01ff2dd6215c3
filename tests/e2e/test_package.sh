#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages as a distribution and a player meet them:
# scripts/package.sh builds them, scripts/check-package.sh checks them
# (lintian on both binary packages and the source package, the menu entry,
# the AppStream metadata, the manual page); the source package, unpacked
# with dpkg-source -x in a fresh folder, builds again into packages with the
# same files and the same data as resources/; dpkg installs the program and
# its data into this system, the menu entry's command starts the installed
# game from an unrelated folder and it reaches the main menu, and dpkg
# --purge leaves no file of either behind. The player's folder is the same
# after installing as before, and after removing as before removing.
# Installing needs root: without it the test is skipped, and also when a
# velmora-sudoku package that this test did not install is present (a
# player's installation is left alone). The unit tests run in the build
# only where DEB_BUILD_OPTIONS asks for them: the test command runs them
# already.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/journey.sh"
e2e_init "$@"
SOURCE_DIR=$(dirname "$RESOURCES")
PKG=velmora-sudoku
PKGS=(velmora-sudoku velmora-sudoku-data)
DATA=/usr/share/games/velmora-sudoku
# The mark of an installation made by this test, kept across runs, so a run
# that was killed half-way is cleaned up by the next one.
MARK=/var/tmp/velmora-sudoku-package-test.installed

skip() {
    echo "SKIP: $*"
    exit 77
}

# "installed", "not-installed" or dpkg's word, for one package.
package_status() {
    dpkg-query -W -f='${db:Status-Status}' "${1:-$PKG}" 2>/dev/null || echo not-installed
}

# not-installed when neither package is there.
packages_status() {
    local p status=not-installed
    for p in "${PKGS[@]}"; do
        [ "$(package_status "$p")" = not-installed ] || status=$(package_status "$p")
    done
    echo "$status"
}

# The game first (it runs from the package's files), then the package.
package_cleanup() {
    if [ -n "$GAME_PID" ]; then
        kill -KILL "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
        GAME_PID=""
    fi
    if [ -e "$MARK" ]; then
        echo "removing the package this test installed"
        dpkg --purge "${PKGS[@]}" >/dev/null || true
        rm -f "$MARK"
    fi
    e2e_cleanup
}

# Every folder and file below HOME with its size, mode and contents.
snapshot() {
    (cd "$HOME" && find . -printf '%y %m %s %p\n' | sort && find . -type f -exec sha256sum {} + | sort)
}

[ "$(id -u)" = 0 ] || skip "installing a package needs root"
# One package test at a time on this machine, from whichever checkout.
lock_dir=/run/lock
[ -d "$lock_dir" ] || lock_dir=/tmp
exec 8>"$lock_dir/velmora-sudoku-package-test.lock"
flock -w 300 8 || fail "another package test held the lock for 5 minutes"
trap package_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP
if [ "$(packages_status)" != not-installed ]; then
    [ -e "$MARK" ] || skip "$PKG is installed on this system and not by this test"
    echo "removing the packages that an interrupted run left installed"
    dpkg --purge "${PKGS[@]}" >/dev/null
    rm -f "$MARK"
fi
trace "ready"

# ---- build and check
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc) nocheck}"
bash "$SOURCE_DIR/scripts/package.sh" >"$WORK/package.log" 2>&1 \
    || fail "the package build failed: $(tail -30 "$WORK/package.log")"
cat "$WORK/package.log"
VERSION=$(cd "$SOURCE_DIR" && dpkg-parsechangelog -S Version)
ARCH=$(dpkg-architecture -qDEB_HOST_ARCH)
DEB="$SOURCE_DIR/out/${PKG}_${VERSION}_$ARCH.deb"
DATA_DEB="$SOURCE_DIR/out/${PKG}-data_${VERSION}_all.deb"
DBGSYM="$SOURCE_DIR/out/${PKG}-dbgsym_${VERSION}_$ARCH.deb"
DSC="$SOURCE_DIR/out/deb/${PKG}_${VERSION}.dsc"
for f in "$DEB" "$DATA_DEB" "$DBGSYM" "$DSC"; do
    [ -f "$f" ] || fail "no $f after the build"
done
trace "built"
bash "$SOURCE_DIR/scripts/check-package.sh" "$DEB" "$DATA_DEB" "$DBGSYM" "$DSC" || fail "the package checks failed"
# The debug symbols are the program's, found by its build ID.
dpkg-deb -x "$DEB" "$WORK/main"
build_id=$(readelf -n "$WORK/main/usr/libexec/velmora-sudoku/velmora-sudoku" | sed -n 's/.*Build ID: //p')
[ -n "$build_id" ] || fail "the program has no build ID"
dpkg-deb -c "$DBGSYM" >"$WORK/dbgsym-files"
grep "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" "$WORK/dbgsym-files" >/dev/null \
    || fail "the -dbgsym package has no debug symbols for build ID $build_id"
trace "checked"

# ---- the source package alone builds the same packages again
# Only the packages' contents are compared: built without optimisation and
# left uncompressed, they take a quarter less time.
mkdir "$WORK/rebuild"
(cd "$WORK/rebuild" && dpkg-source -x "$DSC" src >../rebuild.log 2>&1 \
    && cd src && DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS noopt" DPKG_DEB_COMPRESSOR_TYPE=none dpkg-buildpackage -b -us -uc >>../../rebuild.log 2>&1) \
    || fail "the rebuild from $DSC failed: $(tail -30 "$WORK/rebuild.log")"
for built in "$DEB" "$DATA_DEB"; do
    again="$WORK/rebuild/$(basename "$built")"
    [ -f "$again" ] || fail "the rebuild made no $(basename "$built")"
    diff <(dpkg-deb -c "$built" | awk '{print $1, $NF}') <(dpkg-deb -c "$again" | awk '{print $1, $NF}') \
        || fail "the rebuilt $(basename "$built") holds other files"
done
mkdir "$WORK/rebuilt-data"
dpkg-deb -x "$WORK/rebuild/$(basename "$DATA_DEB")" "$WORK/rebuilt-data"
diff -r --exclude=.gitkeep "$RESOURCES" "$WORK/rebuilt-data$DATA" >"$WORK/rebuilt.diff" \
    || fail "the rebuilt data differs from resources/: $(head "$WORK/rebuilt.diff")"
trace "rebuilt from the source package"

# ---- a player who has played before, and a file of their own beside
mkdir -p "$USER_FOLDER"
{
    printf '\x50\x70\xb6\xf4\0\0\0\0'            # magic, reserved
    printf '\0\0\0\x04Ann\0'                      # name
    printf '\0\0\0\0\0\x01\0'                     # playTime, isEmpty, isCurrent, showHowToPlay
} >"$USER_FOLDER/player0.dat"
echo "my notes" >"$USER_FOLDER/notes.txt"
snapshot >"$WORK/home-before-install"

# ---- install
touch "$MARK"
dpkg -i "$DEB" "$DATA_DEB" >"$WORK/install.log" 2>&1 || fail "dpkg -i failed: $(cat "$WORK/install.log")"
for p in "${PKGS[@]}"; do
    [ "$(package_status "$p")" = installed ] || fail "$p is $(package_status "$p") after dpkg -i"
done
trace "installed"
snapshot | diff "$WORK/home-before-install" - || fail "installing changed the player's folder"

# The Debian games layout, the data exactly as shipped.
[ -x /usr/games/velmora-sudoku ] || fail "no launcher /usr/games/velmora-sudoku"
[ -x /usr/libexec/velmora-sudoku/velmora-sudoku ] || fail "no program in /usr/libexec/velmora-sudoku"
diff -r --exclude=.gitkeep "$RESOURCES" "$DATA" >"$WORK/data.diff" \
    || fail "$DATA differs from the shipped data: $(head "$WORK/data.diff")"
# Both picture folders are dot-folders: the 1x pictures and their 2x twins.
for f in .i/menu/title_bg.jpg .i2x/menu/title_bg.jpg .i/game/grid.png .i2x/game/grid.png; do
    [ -f "$DATA/$f" ] || fail "the data package lacks $f"
done
ENTRY=/usr/share/applications/com.quorvane.VelmoraSudoku.desktop
[ -f /usr/share/doc/$PKG/play-screen.png ] || fail "the AppStream screenshot is not shipped"
grep -qx 'Exec=velmora-sudoku' "$ENTRY" || fail "the menu entry does not run velmora-sudoku"
grep -qx 'Icon=velmora-sudoku' "$ENTRY" || fail "the menu entry names no velmora-sudoku icon"
grep -q '^Categories=\(.*;\)\?Game;\(.*;\)\?LogicGame;' "$ENTRY" || fail "the menu entry is not a logic game"
for n in 16 22 24 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${n}x${n}/apps/velmora-sudoku.png
    [ -f "$icon" ] || fail "no ${n}x${n} icon"
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG ${n}x${n}" ] \
        || fail "$icon is $(identify -format '%m %wx%h' "$icon")"
done
grep -q '<screenshot type="default">' /usr/share/metainfo/*.metainfo.xml || fail "no AppStream screenshot"
# The catalogues, in the data package, and the menu entry translated from them.
for lang in de es fr; do
    mo=/usr/share/locale/$lang/LC_MESSAGES/velmora-sudoku.mo
    dpkg -S "$mo" 2>/dev/null | grep -q "^$PKG-data:" || fail "the data package lacks $mo"
    grep -q "^Comment\[$lang\]=" "$ENTRY" || fail "the menu entry has no $lang comment"
done
[ "$(man -w 6 velmora-sudoku)" = /usr/share/man/man6/velmora-sudoku.6.gz ] || fail "no manual page in section 6"
for licence in OFL-1.1 Apache-2.0; do
    grep -q "^License: $licence" /usr/share/doc/$PKG/copyright || fail "the copyright file lacks $licence"
done
depends=$(dpkg-query -W -f='${Depends}' "$PKG")
grep -q "${PKG}-data (= $VERSION)" <<<"$depends" || fail "the program does not depend on its data of its version: $depends"
[ "$(dpkg-query -W -f='${Architecture}' "$PKG-data")" = all ] || fail "the data package is not Architecture: all"
dpkg -L "$PKG" >"$WORK/program-files"
dpkg -L "$PKG-data" >"$WORK/data-files"
! grep "^$DATA/" "$WORK/program-files" >/dev/null || fail "the program's package holds data files"
grep "^$DATA/\.a/" "$WORK/data-files" >/dev/null || fail "the data package holds no sounds"
for lib in libsdl1.2debian libsdl-image1.2 libsdl-mixer1.2 libsdl-gfx1.2-5; do
    grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done

# ---- start it as the menu does, from another folder: the command of the
# entry looked up on the PATH a Debian player's session has.
start_desktop 1280x800
command=$(sed -n 's/^Exec=//p' "$ENTRY")
[ "$(PATH=/usr/bin:/bin:/usr/games command -v "$command")" = /usr/games/velmora-sudoku ] \
    || fail "$command is not found in /usr/games"
(cd "$WORK" && PATH=/usr/bin:/bin:/usr/games exec "$command" >"$WORK/game.out" 2>"$WORK/game.err") &
GAME_PID=$!
wait_for_window  # by the game's window title
window_layout
# The installed pictures are the ones the screens are recognised by.
RESOURCES=$DATA
through_splash_and_title package "$BG_MAIN_MENU"
trace "main menu"
quit_by_dialog package
expect "the saved player's name" "$(profile_name "$USER_FOLDER/player0.dat")" Ann

# ---- remove
snapshot >"$WORK/home-before-removal"
dpkg -L "${PKGS[@]}" >"$WORK/package-files"
dpkg --purge "${PKGS[@]}" >"$WORK/purge.log" 2>&1 || fail "dpkg --purge failed: $(cat "$WORK/purge.log")"
rm -f "$MARK"
[ "$(packages_status)" = not-installed ] || fail "the packages are $(packages_status) after dpkg --purge"
trace "removed"
# Only folders that other packages own too may stay.
while read -r path; do
    [ "$path" = /. ] && continue
    [ -e "$path" ] || [ -L "$path" ] || continue
    [ -d "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
    fail "left after removal: $path"
done <"$WORK/package-files"
snapshot | diff "$WORK/home-before-removal" - || fail "removing changed the player's folder"
echo "package: ok"
