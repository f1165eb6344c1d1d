#!/usr/bin/env bash
# Starts the windowed game on a virtual display and plays it with real key events: New from the menu, the birth
# screens, walking with the digit keys, the cursor keys and the keypad, a held key, a sub-window from the menu and
# a larger main window, then save and quit. The savefile given on the command line opens the game again in the
# layout it was left in. Last, a damaged settings file still gives a window that quits cleanly.
set -euo pipefail
source "$(dirname "$0")/window_session.sh" "$1"

# True once the program has taken at least the given number of key releases.
key_released() {
    report
    (($(state_value releases) >= $1))
}

cpu_ticks() {
    awk '{print $14 + $15}' "/proc/$game/stat"
}

start_game
new_character

# The digits through the keymap, the cursor block, the keypad without and with Num Lock.
expect_step 0 -1 4
expect_step 0 1 6
expect_step 0 -1 Left
expect_step 0 1 Right
expect_step 1 0 KP_Down
expect_step -1 0 KP_Up
expect_step 0 1 KP_6
expect_step 0 -1 KP_4

# A menu left with Escape and entered again from the keyboard gives the keys back to the game after its command.
press alt+o Escape alt+o s alt+o s
expect_note a "a menu left with Escape and sound twice from it"

# A held key walks while it is held and stops when it is let go: no more than the one step that was queued when
# it was let go follows.
before=$(player_place)
let_go=$(($(state_value releases) + 1))
xdotool keydown Right
# As long as a player holds a key down.
sleep 1
xdotool keyup Right
wait_until "the key to be let go" key_released "$let_go"
released=$(player_place_now)
later=$(player_place)
[[ $released != "$before" ]] || fail "a held key did not walk"
read -r _ c0 <<<"$released"
read -r _ c1 <<<"$later"
((c1 - c0 <= 2)) || fail "the player went on walking after the key was let go: $released, then $later"

# Waiting for a key takes no processor time.
await_player
ticks=$(cpu_ticks)
sleep 3
idle=$(($(cpu_ticks) - ticks))
((idle <= 10)) || fail "waiting for a key took $idle ticks of processor time in 3 seconds"

# Sub-window 1 from the Window menu, and a larger main window with more cells.
press alt+w v Down Return
find_window '^Term-1$' >/dev/null
resize_window 0 "$window" 1000 600
rows=$(wc -l <"$(snapshot)")
((rows > 24)) || fail "the terminal kept $rows rows in a larger window"

# Save and quit past the hall of fame; the layout is written beside the program.
report
read -r x y _ <<<"$(window_state 0)"
xdotool windowmove "$window" 60 50
wait_until "the main window to move" window_moved 0 "$x $y"
place=$(display_place "$window")
press_to_end "saving and quitting" ctrl+x Return Escape
grep -qa '^NumRows=24' <(sed -n '/^\[Term-0\]/,/^\[/p' quellmire.INI) && fail "the main window's size was not kept"
sed -n '/^\[Term-1\]/,/^\[/p' quellmire.INI | grep -qa '^Visible=1' || fail "the sub-window was not kept open"
savefile=$(find lib/save -maxdepth 1 -type f ! -name '*.*' | head -1)
[[ -n $savefile ]] || fail "no savefile was written"

# The savefile on the command line: the game comes back in the same layout.
start_game "$savefile"
await_settled
find_window '^Term-1$' >/dev/null
await_placed 0 "$window"
[[ $(display_place "$window") == "$place" ]] || fail "the main window came back at $(display_place "$window"), not at $place"
rows=$(wc -l <"$(snapshot)")
((rows > 24)) || fail "the main window came back with $rows rows"
player_place >/dev/null
press_to_end "saving and quitting the loaded game" ctrl+x Return Escape

# A damaged settings file gives the defaults: the window opens, and Exit from the menu ends the program well.
printf '[Grymire]\nGraphics=99\nBackGround=1\nBackGroundBitmap=/nowhere.bmp\n[Term-0]\nNumCols=-5\nNumRows=99999\n' >quellmire.INI
printf 'FontHgt=2000000000\nFontWid=-3\nTileWid=0\n[Term-2\nVisible=1\nFont=\n\377\376\n' >>quellmire.INI
start_game
# The missing wallpaper is named in a message box.
find_focused_window '^警告！$' >/dev/null
type_keys Return
window_gone '^警告！$'
await_player
press_to_end "leaving from the menu with a damaged settings file" alt+f x

# A termination request ends a program that waits for a key, before any key comes.
start_game
await_player
kill -TERM "$game"
await_end "a termination request while waiting for a key"
echo "the game started, a character was made, walked, was saved and opened again in its layout, and the window was drawn"
