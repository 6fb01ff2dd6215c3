#!/usr/bin/env bash
# The player, difficulty and options screens with the real binary. A first
# run asks for a name, the player selection creates a second player, the
# options switch to a window and store it, the difficulty selection starts a
# game through the rules; a second start then opens the 800x600 window that
# a 1024x768 desktop gets, with the same players.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

OPTIONS="$USER_FOLDER/options.dat"

# Bytes of a file as spaced hex.
hex() { od -An -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# The name stored in slot i's profile: a length-prefixed string at offset 8.
stored_name() {
    local f="$USER_FOLDER/player$1.dat" len
    len=$(od -An -tu4 --endian=big -j8 -N4 "$f" | tr -d ' ')
    [ "$len" -gt 0 ] || return 0
    dd if="$f" bs=1 skip=12 count=$((len - 1)) 2>/dev/null
}

# click X Y: a press and release at logical (X, Y) a moment after the
# pointer arrived, scaled to the window's size and placed in it.
click() {
    local geometry w h ox oy x y
    geometry=$(window_geometry)
    w=${geometry%%x*}
    h=${geometry#*x}; h=${h%%+*}
    ox=${geometry#*+}; ox=${ox%%+*}
    oy=${geometry##*+}
    x=$((ox + $1 * w / 1024))
    y=$((oy + $2 * h / 768))
    xdotool mousemove "$x" "$y" sleep 0.15 mousemove "$x" $((y + 1)) sleep 0.1 click 1
}

start_desktop 1024x768
start_game
sleep 7  # splash, fade and the title's loading pass
click 512 384
sleep 1.5
screenshot new-player
xdotool type --delay 60 ann
sleep 0.5
screenshot new-player-named
xdotool key Return
sleep 1.5
screenshot main-menu-ann

click 512 728  # the change-player strip under the welcome line
sleep 1.5
screenshot choose-player
click 906 410  # create on the third row (slot 2)
sleep 0.8
screenshot choose-player-name-dialog
xdotool type --delay 60 bob
xdotool key Return
sleep 0.5
screenshot choose-player-bob
click 300 208  # the first row (slot 0): ann again
sleep 0.5
screenshot choose-player-ann-current
click 906 410  # delete bob? No.
sleep 0.8
screenshot choose-player-delete-question
click 670 510
sleep 0.5
xdotool key Escape
sleep 1.5

click 512 313  # Options
sleep 1.5
screenshot options
click 400 599  # the windowed box's label
sleep 1.5
screenshot options-windowed
xdotool key Escape
sleep 1.5
[ "$(hex "$OPTIONS")" = "b1 76 90 ae 00 00 00 00 50 00 00 00 3c 00 00 00 64" ] ||
    fail "options.dat after choosing the window: $(hex "$OPTIONS")"

click 512 211  # Play
sleep 1.5
screenshot choose-game
click 430 230  # Medium, twice quickly: a double click
xdotool click 1
sleep 1.5
screenshot after-double-click
xdotool key Escape
sleep 1.5
screenshot after-rules

# Quit from the main menu: Escape until the quit question, then yes.
for _ in 1 2; do
    xdotool key Escape
    sleep 1.5
done
screenshot quit-question
xdotool key Return
wait_for_exit 10
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
[ "$(stored_name 0)" = ann ] || fail "slot 0 holds '$(stored_name 0)'"
[ "$(stored_name 2)" = bob ] || fail "slot 2 holds '$(stored_name 2)'"

# Best ranks 5, 3, 0 and 1 for ann (after her 3-byte name, at offset 31).
printf '\0\0\0\x05\0\0\0\x03\0\0\0\0\0\0\0\x01' |
    dd of="$USER_FOLDER/player0.dat" bs=1 seek=31 conv=notrunc 2>/dev/null

# Second start on the same desktop: the stored window choice gives 800x600.
start_game
sleep 1
geometry=$(window_geometry)
case "$geometry" in 800x600+*) ;; *) fail "second start: window is $geometry, expected 800x600" ;; esac
sleep 6
click 512 384
sleep 1.5
screenshot window-main-menu
click 512 313  # Options
sleep 1.5
screenshot window-options
xdotool key Escape
sleep 1.5
click 512 728
sleep 1.5
screenshot window-choose-player
xdotool key Escape
sleep 1.5
click 512 211  # Play: ann's Medium game from the first run comes back
sleep 1.5
screenshot window-resumed-game
click 848 412  # Change Difficulty
sleep 1.5
screenshot window-choose-game
click 760 230  # the pointer on Expert lights its hot spot
sleep 0.3
screenshot window-choose-game-expert
quit_game
[ "$GAME_RC" = 0 ] || fail "second start: exit status $GAME_RC"
echo "player menus: ok"
