#!/usr/bin/env bash
# Drives the windowed game through one behaviour of its window, given as the second argument:
#   menus        a menu closed by Escape, by a click elsewhere or by a command gives the next key to the game
#   keys         Delete erases one character at a prompt, and Control types what it does on a PC keyboard; Alt with
#                punctuation, and Alt+Shift with a digit, are triggers of their own
#   jis_keys     on a Japanese keyboard, Alt with a symbol takes the scan code of the key that types it, so keys
#                that type what another key types on a US keyboard still give triggers of their own
#   keyboard     the keyboard is a Japanese one where the desktop's language is Japanese, as the toolkit reads
#                that language, also from the list of languages the player prefers
#   fonts        the font dialog, titled with the window it sets, opens on the font in use, offers VL Gothic
#                first, and the window and the settings file take what is chosen; at the largest size it offers the
#                window is whole on the screen, and at the least its menu bar is whole
#   dialogs      the toolkit's own dialogs speak Japanese and give dates as Japan does, also on a desktop whose
#                theme has dialogs of its own
#   first_window the first window takes about two thirds of the screen's height; a size of the player's holds
#   layout       a main window that nobody moved opens again where it was, start after start, also beside a
#                sub-window; one kept at a place off the screen, or partly off it, opens wholly on it
#   sub_window   a sub-window opened from the menu on a fresh home comes up whole on the screen, clear of the main
#                window, and the next one clear of both; started again, both come back where they were
#   sub_window_mouse  a sub-window follows the mouse that drags it by its title bar, and grows with its corner;
#                it goes when another program comes in front and comes back with the game, and goes and comes
#                with the main window minimized and opened again, also while a dialog is open
#   dialogs_in_front  the game's own dialogs and message boxes lie above every sub-window, kept in front or not,
#                while they are open, also one clicked then, and a kept one stays above the main window under them;
#                a kept one clicked comes above the other kept one, under the dialog, also when the dialog is moved
#                onto one clicked clear of it, or that one is moved onto the dialog; while another program is in
#                front of an open dialog the sub-windows go and nothing of the game covers it, and they go with the
#                main window minimized under it and come back under it when it is opened again; a sub-window let go
#                from the front goes behind the main window, and stays there through its own font dialog
set -euo pipefail
part=$2
source "$(dirname "$0")/window_session.sh" "$1"

menus() {
    start_game
    new_character
    press alt+o Escape
    expect_note a "the options menu closed by Escape"
    press alt+o Escape alt+w Escape
    expect_note b "two menus closed by Escape"
    # Sound on and off again from its menu.
    press alt+o s
    expect_note c "sound from the options menu"
    press alt+o s
    expect_note d "sound again from the options menu"
    # A click on the map closes the menu.
    local width height
    read -r width height <<<"$(window_size "$window")"
    press alt+o
    xdotool mousemove --window "$window" $((width / 2)) $((height / 2)) click 1
    wait_until "the menu to close" menu_closed
    expect_note e "a click on the map closed the menu"
    press_to_end "saving and quitting after the menus" ctrl+x Return Escape
}

# Presses a chord at the command prompt and checks which trigger it gave: the macro of each trigger opens the note
# prompt and types a letter of its own there. A note takes no game time, so the town's people, who wake and walk
# while the player does, never come between the chord and what it typed. A letter of "-" is no trigger at all.
expect_trigger() {
    local key=$1 letter=$2 shown
    press "$key"
    if [[ $letter == - ]]; then
        shown=$(head -1 "$(snapshot)")
        [[ $shown != *メモ:* ]] || fail "$key typed \"$shown\", though it should give no trigger"
        press Escape
    else
        expect_note_shown "$letter" "$key"
    fi
}

keys() {
    # Macros for four chords that the window must tell apart: Alt with minus and equals, Alt+Shift with 1 and 2.
    printf 'A::k\nP:\\x1FAx0C\\r\nA::l\nP:\\x1FAx0D\\r\nA::m\nP:\\x1FSAx02\\r\nA::n\nP:\\x1FSAx03\\r\n' >lib/user/user.prf
    start_game
    new_character
    # A note typed, two steps back, Delete: one character goes.
    press shift+semicolon a b c d Left Left Delete
    local screen
    screen=$(snapshot)
    head -1 "$screen" | grep -q 'メモ: abd *$' || fail "Delete at the prompt left: $(head -1 "$screen")"
    press Return Escape
    # Control with a digit or a sign that has no control character types nothing; with Space it types a space, as
    # a PC keyboard does, though the desktop may type nothing.
    press shift+semicolon a ctrl+1 ctrl+period ctrl+shift+slash ctrl+space b
    screen=$(snapshot)
    head -1 "$screen" | grep -q 'メモ: a b *$' || fail "Control with a digit, a sign or Space typed: $(head -1 "$screen")"
    press Return Escape

    expect_trigger alt+minus k
    expect_trigger alt+equal l
    expect_trigger alt+shift+1 m
    expect_trigger alt+shift+2 n
    press_to_end "saving and quitting after the keys" ctrl+x Return Escape
}

jis_keys() {
    # The standard Japanese 109-key keyboard, where yen and backslash lie on keys of their own. The X server drops
    # the layout when its last client leaves, so it is checked once it is set.
    setxkbmap -layout jp -variant OADG109A || fail "the Japanese keyboard layout could not be set"
    setxkbmap -query | grep -q '^layout: *jp$' || fail "the display did not keep the Japanese keyboard layout"
    # The keys of a pair type what one key of a US keyboard types, or lie where a US keyboard has no key: only the
    # key's own place tells them apart.
    #   chord            trigger  note
    local -a chords=(
        alt+at           Ax1A     a
        alt+2            Ax03     b
        alt+colon        Ax28     c
        alt+semicolon    Ax27     d
        alt+asciicircum  Ax0D     e
        alt+6            Ax07     f
        alt+shift+2      SAx03    g
        alt+shift+7      SAx08    h
        alt+yen          Ax7D     i
        alt+backslash    Ax73     j
    )
    local i
    : >lib/user/user.prf
    for ((i = 0; i < ${#chords[@]}; i += 3)); do
        printf 'A::%s\nP:\\x1F%s\\r\n' "${chords[i + 2]}" "${chords[i + 1]}" >>lib/user/user.prf
    done
    start_game
    new_character
    for ((i = 0; i < ${#chords[@]}; i += 3)); do
        expect_trigger "${chords[i]}" "${chords[i + 2]}"
    done
    press_to_end "saving and quitting after the Japanese keys" ctrl+x Return Escape
}

keyboard() {
    # Alt with minus writes a note on a Japanese keyboard only.
    printf '?:[EQU $KEYBOARD JAPAN]\nA::k\nP:\\x1FAx0C\\r\n?:1\n' >lib/user/user.prf
    local -a desktops=(
        # the desktop's language settings          note
        "LANG=ja_JP.UTF-8"                          k
        "LANG=en_US.UTF-8 LANGUAGE=ja_JP:en"        k
        "LANG=en_US.UTF-8 LC_MESSAGES=ja_JP.UTF-8"  k
        "LANG=ja_JP.UTF-8 LANGUAGE=en_US"           -
        "LANG=en_US.UTF-8"                          -
        "LC_ALL=C LANGUAGE=ja_JP"                   -
    )
    local i setting
    for ((i = 0; i < ${#desktops[@]}; i += 2)); do
        # The shell itself may lack the locales named and says so; the game is what is tried.
        {
            unset LC_ALL LANG LANGUAGE LC_MESSAGES
            for setting in ${desktops[i]}; do export "${setting?}"; done
        } 2>/dev/null
        echo "on a desktop of ${desktops[i]}" >&2
        start_game
        new_character
        expect_trigger alt+minus "${desktops[i + 1]}"
        press_to_end "saving and quitting on the desktop of ${desktops[i]}" ctrl+x Return Escape
        rm -f lib/save/*
    done
}

# The main window's font dialog, by its title, which names the window it sets.
main_font_dialog='^メインウィンドウのフォント$'

# Opens the main window's font dialog and waits for it.
open_font_dialog() {
    press alt+w f
    type_keys Return
    find_focused_window "$main_font_dialog" >/dev/null
}

# True once the game waits for the player with no menu open.
menu_closed() {
    game_waits && (($(state_value menu) == 0))
}

# True once the dialog is wider than the width given.
dialog_grown() {
    local width
    read -r width _ <<<"$(window_size "$1")"
    ((width > $2))
}

fonts() {
    start_game
    new_character
    local before after again
    read -r _ before <<<"$(window_size "$window")"

    # Taken as it opens, the dialog gives the font in use.
    open_font_dialog
    import -window root font-dialog.png 2>/dev/null || true
    close_dialog Return
    window_gone "$main_font_dialog"
    await_window_size 0 "$window"
    read -r _ after <<<"$(window_size "$window")"
    ((after > before - 8 && after < before + 8)) ||
        fail "the font in use, taken again, changed the window from $before to $after pixels high"
    # The keys go to the game again once the dialog has closed.
    expect_note a "the font dialog closed on the font in use"

    # At the least size offered, the window's fewest cells still show every menu of its bar.
    open_font_dialog
    type_keys Tab Next Next Next Next Next
    close_dialog Return
    window_gone "$main_font_dialog"
    await_window_size 0 "$window"
    import -window root font-least.png 2>/dev/null || true
    report
    [[ $(state_value menu_bar_cut) == 0 ]] ||
        fail "at the least font offered the window is $(window_size "$window") and its menu bar is cut"

    # The first face offered, at 20 pixels.
    open_font_dialog
    type_keys Home Tab ctrl+a 2 0
    close_dialog Return
    await_window_size 0 "$window"
    read -r _ after <<<"$(window_size "$window")"
    # Cells are as high as the ink of every character, from the highest accent to the lowest tail.
    ((after > 24 * 20 && after < 24 * 27 + 40)) || fail "a font of 20 pixels gave a window $after pixels high"
    expect_note b "the font dialog closed on a font of 20 pixels"

    # The dialog keeps its size whatever size is chosen in it, so that its buttons stay where they are.
    local dialog narrow wide
    press alt+w f
    type_keys Return
    dialog=$(find_focused_window "$main_font_dialog")
    read -r narrow _ <<<"$(window_size "$dialog")"
    type_keys Tab Prior Prior
    patience=2 try_until dialog_grown "$dialog" "$narrow" || true
    read -r wide _ <<<"$(window_size "$dialog")"
    ((wide == narrow)) || fail "the font dialog grew from $narrow to $wide pixels wide with the size chosen in it"
    close_dialog Escape
    window_gone "$main_font_dialog"

    # Cancelled, it changes nothing.
    open_font_dialog
    type_keys Tab ctrl+a 9
    close_dialog Escape
    await_window_size 0 "$window"
    read -r _ again <<<"$(window_size "$window")"
    ((again == after)) || fail "a cancelled font dialog changed the window from $after to $again pixels high"
    expect_note c "a cancelled font dialog"
    press_to_end "saving and quitting after the fonts" ctrl+x Return Escape
    [[ $(setting Term-0 Font) == "VL Gothic" ]] || fail "the settings file keeps the font '$(setting Term-0 Font)', not VL Gothic"
    [[ $(setting Term-0 FontHgt) == 20 ]] || fail "the settings file keeps the size $(setting Term-0 FontHgt), not 20"

    # The next start draws with it.
    start_game
    await_window_size 0 "$window"
    read -r _ again <<<"$(window_size "$window")"
    ((again > after - 8 && again < after + 8)) || fail "the chosen font gave $after pixels, the next start $again"

    # The largest size offered keeps the whole window on the screen, moved up where it must be, and so does the
    # next start.
    open_font_dialog
    type_keys Tab Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior
    close_dialog Return
    window_gone "$main_font_dialog"
    await_window_size 0 "$window"
    await_placed 0 "$window"
    import -window root font-largest.png 2>/dev/null || true
    expect_clear "the main window at the largest font" "$(frame_area "$window")"
    press_to_end "leaving at the largest font" alt+f x
    (($(setting Term-0 FontHgt) > 24)) || fail "the largest font offered is $(setting Term-0 FontHgt) pixels"
    start_game
    await_settled
    await_window_size 0 "$window"
    await_placed 0 "$window"
    expect_clear "the main window started at the largest font" "$(frame_area "$window")"
    press_to_end "leaving after the fonts" alt+f x
}

# Opens the open dialog and reads what it shows.
check_open_dialog() {
    start_game
    await_player
    press alt+f
    type_keys o
    local dialog
    try_until window_shown '^開く$|^Open$' ||
        fail "the open dialog did not open${QT_QPA_PLATFORMTHEME:+ as the toolkit dialog under the $QT_QPA_PLATFORMTHEME theme}"
    dialog=$(find_focused_window '^開く$|^Open$')
    import -window root open-dialog.png 2>/dev/null || true
    [[ $(xdotool getwindowname "$dialog") == 開く ]] || fail "the open dialog is called $(xdotool getwindowname "$dialog")"
    # The dialog reads the folder while it shows.
    try_until lists_savefile || fail "the open dialog does not list the savefile: $(cat dialog-texts.txt)"
    grep -qx '2026/12/29 8:59' dialog-texts.txt ||
        fail "the open dialog gives the savefile's date as $(grep -A3 -x old-game dialog-texts.txt | tail -n +2)"
    close_dialog Escape
    press_to_end "leaving after the open dialog" alt+f x
}

# True once the open dialog lists the savefile and a date; its texts are left in dialog-texts.txt.
lists_savefile() {
    shown_texts >dialog-texts.txt
    grep -qx 'old-game' dialog-texts.txt && grep -q '^[0-9]*/[0-9]*/[0-9]* [0-9]*:[0-9]*$' dialog-texts.txt
}

dialogs() {
    # A savefile of a known time, which the open dialog lists with its date.
    mkdir -p lib/save
    touch -d '2026-12-29 08:59' lib/save/old-game
    start_accessibility
    check_open_dialog
    # A desktop whose toolkit theme brings dialogs of its own, in the desktop's language, as GNOME's does.
    export QT_QPA_PLATFORMTHEME=gtk3
    check_open_dialog
}

first_window() {
    local screen_width screen_height width height
    read -r screen_width screen_height <<<"$(xdotool getdisplaygeometry)"
    start_game
    await_window_size 0 "$window"
    read -r width height <<<"$(window_size "$window")"
    import -window root first-window.png 2>/dev/null || true
    ((height * 100 >= screen_height * 55 && height * 100 <= screen_height * 72)) ||
        fail "the first window is $width x $height on a screen of $screen_width x $screen_height"
    ((width <= screen_width)) || fail "the first window is $width pixels wide on a screen of $screen_width"
    press_to_end "leaving the first window" alt+f x
    [[ -n $(setting Term-0 FontHgt) ]] || fail "the settings file keeps no font size"

    # A size of the player's holds.
    sed -i 's/^FontHgt=.*/FontHgt=12/' quellmire.INI
    start_game
    await_window_size 0 "$window"
    read -r _ height <<<"$(window_size "$window")"
    ((height < 24 * 16 + 60)) || fail "a font of 12 pixels in the settings file gave a window $height pixels high"
    press_to_end "leaving with a size of the player's" alt+f x
}

layout() {
    local first place kept
    printf '[Term-1]\r\nVisible=1\r\n' >quellmire.INI
    start_game
    await_settled
    await_placed 0 "$window"
    first=$(display_place "$window")
    press_to_end "leaving the first start" alt+f x
    kept="$(setting Term-0 PositionX) $(setting Term-0 PositionY)"
    [[ $kept == "210 140" ]] || fail "the main window was left at $kept, not where it opens without a setting"
    for start in 2 3; do
        start_game
        await_settled
        await_placed 0 "$window"
        place=$(display_place "$window")
        [[ $place == "$first" ]] || fail "start $start put the main window at $place, the first at $first"
        press_to_end "leaving start $start" alt+f x
        [[ "$(setting Term-0 PositionX) $(setting Term-0 PositionY)" == "$kept" ]] ||
            fail "start $start kept the place $(setting Term-0 PositionX) $(setting Term-0 PositionY), the first $kept"
    done

    # As the settings file of a desktop with a screen that is gone leaves it.
    local screen_width screen_height x y
    read -r screen_width screen_height <<<"$(xdotool getdisplaygeometry)"
    sed -i '/^\[Term-0\]/,/^\[/{s/^PositionX=.*/PositionX=5000/;s/^PositionY=.*/PositionY=-3000/}' quellmire.INI
    start_game
    await_settled
    await_placed 0 "$window"
    read -r x y <<<"$(display_place "$window")"
    ((x >= 0 && x < screen_width - 100 && y >= 0 && y < screen_height - 100)) ||
        fail "a window kept at 5000 -3000 opened at $x $y, off the screen of $screen_width x $screen_height"
    press_to_end "leaving after a place off the screen" alt+f x

    # As a larger font, or a taller screen, leaves it: the window's title is on the screen, its bottom rows not.
    sed -i "/^\[Term-0\]/,/^\[/{s/^PositionX=.*/PositionX=210/;s/^PositionY=.*/PositionY=$((screen_height - 200))/}" \
        quellmire.INI
    start_game
    await_settled
    await_placed 0 "$window"
    expect_clear "a window kept with its bottom rows below the screen" "$(frame_area "$window")"
    press_to_end "leaving after a place half off the screen" alt+f x
}

# Where the display shows a window with its frame, as "x y width height".
frame_area() {
    local x y width height left right top bottom
    read -r x y <<<"$(display_place "$1")"
    read -r width height <<<"$(window_size "$1")"
    IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
    echo "$((x - ${left:-0})) $((y - ${top:-0})) $((width + ${left:-0} + ${right:-0})) $((height + ${top:-0} + ${bottom:-0}))"
}
min() { echo $(($1 < $2 ? $1 : $2)); }
max() { echo $(($1 > $2 ? $1 : $2)); }
# The pixels that two areas, given as "x y width height", share.
shared_pixels() {
    local x y w h ox oy ow oh
    read -r x y w h <<<"$1"
    read -r ox oy ow oh <<<"$2"
    local shared_w=$(($(min $((x + w)) $((ox + ow))) - $(max x ox)))
    local shared_h=$(($(min $((y + h)) $((oy + oh))) - $(max y oy)))
    ((shared_w > 0 && shared_h > 0)) && echo $((shared_w * shared_h)) || echo 0
}
# Fails unless the window `what`, at the area `area`, lies whole on the screen and clear of each of the others.
expect_clear() {
    local what=$1 area=$2 screen_width screen_height x y w h
    shift 2
    read -r screen_width screen_height <<<"$(xdotool getdisplaygeometry)"
    read -r x y w h <<<"$area"
    ((x >= 0 && y >= 0 && x + w <= screen_width && y + h <= screen_height)) ||
        fail "$what at $area is not whole on the screen of $screen_width x $screen_height"
    local other
    for other in "$@"; do
        (($(shared_pixels "$area" "$other") == 0)) || fail "$what at $area covers the window at $other"
    done
}

sub_window() {
    start_game
    new_character
    press alt+w v Down Return
    local first_id second_id main first second
    first_id=$(find_window '^Term-1$')
    # The player goes on playing in the main window.
    expect_note a "sub-window 1 opened from the menu"
    await_settled
    main=$(frame_area "$window")
    first=$(frame_area "$first_id")
    import -window root sub-window.png 2>/dev/null || true
    expect_clear "sub-window 1" "$first" "$main"

    press alt+w v Down Down Return
    second_id=$(find_window '^Term-2$')
    expect_note b "sub-window 2 opened from the menu"
    await_settled
    second=$(frame_area "$second_id")
    import -window root sub-windows.png 2>/dev/null || true
    expect_clear "sub-window 2" "$second" "$main" "$first"
    press_to_end "saving and quitting after the sub-windows" ctrl+x Return Escape

    # Started again, each comes back where it was, and neither hides the other.
    start_game
    first_id=$(find_window '^Term-1$')
    second_id=$(find_window '^Term-2$')
    await_settled
    await_placed 1 "$first_id"
    await_placed 2 "$second_id"
    [[ "$(frame_area "$first_id")" == "$first" ]] || fail "sub-window 1 came back at $(frame_area "$first_id"), not $first"
    [[ "$(frame_area "$second_id")" == "$second" ]] ||
        fail "sub-window 2 came back at $(frame_area "$second_id"), not $second"
    press_to_end "leaving after the sub-windows came back" alt+f x
}

# Drags with the first button from a point of the screen by an offset, as a hand does: the pointer comes to the
# point and the button goes down; the pointer moves a little, which begins the drag for the desktop, then half of
# the way, and is held there until the program has been in the background, as the desktop, which holds the keyboard
# during a drag, leaves it; then it goes the rest of the way and the button comes up.
drag_by() {
    local x=$1 y=$2 dx=$3 dy=$4 before
    report
    before=$(state_value backgrounds)
    xdotool mousemove $((x - 1)) $((y - 1))
    xdotool mousemove "$x" "$y"
    xdotool mousedown 1
    xdotool mousemove $((x + dx / 8)) $((y + dy / 8))
    xdotool mousemove $((x + dx / 2)) $((y + dy / 2))
    wait_until "the program to go to the background during the drag" went_to_background "$before"
    xdotool mousemove $((x + dx)) $((y + dy))
    xdotool mouseup 1
}
went_to_background() {
    report
    (($(state_value backgrounds) > $1))
}
frame_is() {
    [[ $(frame_area "$1") == "$2" ]]
}
client_is() {
    [[ $(window_size "$1") == "$2" ]]
}
# The height of the title bar that the desktop puts above an X window.
title_height() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= [0-9]*, [0-9]*, \([0-9]*\),.*/\1/p'
}
# True once the display shows an X window's frame at the area "x y width height", or its client area at the size
# "width height", and the game knows its window `index` there.
frame_shown_at() {
    frame_is "$2" "$3" && window_placed "$1" "$2"
}
client_sized() {
    client_is "$2" "$3" && window_settled "$1" "$2" "$3"
}

# Asks the desktop to give the keyboard to the window of that title, and is true once it has it; the desktop
# maps a new window anew when it frames it, and a window not shown at the moment of asking is asked again.
brought_in_front() {
    local id
    id=$(visible_window "$1")
    [[ -n $id ]] || return 1
    window_focused "$id" || xdotool windowactivate "$id" 2>/dev/null || true
    window_focused "$id"
}
window_viewable() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable'
}
window_hidden() {
    ! window_viewable "$1"
}
windows_hidden() {
    local id
    for id in "$@"; do window_hidden "$id" || return 1; done
}
windows_viewable() {
    local id
    for id in "$@"; do window_viewable "$id" || return 1; done
}
# Opens the minimized main window again. While a dialog is open the desktop gives the keyboard to the dialog.
open_main_window_again() {
    xdotool windowactivate "$window" 2>/dev/null || true
    wait_until "the minimized main window to open again" window_viewable "$window"
}

sub_window_mouse() {
    printf '[Term-1]\r\nVisible=1\r\n' >quellmire.INI
    start_game
    local sub x y width height top
    sub=$(find_window '^Term-1$')
    await_settled
    await_placed 1 "$sub"
    read -r x y width height <<<"$(frame_area "$sub")"
    top=$(title_height "$sub")
    drag_by $((x + width / 2)) $((y + top / 2)) -150 80
    wait_until "sub-window 1 to follow the drag of its title bar" \
        frame_shown_at 1 "$sub" "$((x - 150)) $((y + 80)) $width $height"
    import -window root sub-window-dragged.png 2>/dev/null || true

    local client_width client_height
    read -r client_width client_height <<<"$(window_size "$sub")"
    read -r x y width height <<<"$(frame_area "$sub")"
    drag_by $((x + width - 2)) $((y + height - 2)) 60 40
    wait_until "sub-window 1 to grow with its corner" \
        client_sized 1 "$sub" "$((client_width + 60)) $((client_height + 40))"

    # Going to another program still takes the sub-windows away, and coming back brings them again.
    xmessage -title 'another program' 'another program' &
    local elsewhere=$!
    wait_until "another program to take the keyboard" brought_in_front '^another program$'
    wait_until "sub-window 1 to go when another program comes in front" window_hidden "$sub"
    take_keyboard "$window"
    wait_until "sub-window 1 to come back with the game" window_viewable "$sub"
    # It comes back behind the main window, which the player came back to.
    patience=5 wait_until "the main window to lie above sub-window 1 come back" main_window_above 1
    kill "$elsewhere"
    # And so it does when the main window, minimized, is opened again.
    xdotool windowminimize "$window"
    wait_until "sub-window 1 to go with the minimized main window" window_hidden "$sub"
    take_keyboard "$window"
    wait_until "sub-window 1 to come back with the main window" window_viewable "$sub"
    patience=5 wait_until "the main window opened again to lie above sub-window 1" main_window_above 1
    # A dialog open holds the game until it closes, and the sub-window still goes and comes with the main window.
    press alt+f
    type_keys o
    local dialog
    dialog=$(find_focused_window '^開く$')
    xdotool windowminimize "$window"
    wait_until "sub-window 1 to go with the main window minimized under the open dialog" window_hidden "$sub"
    open_main_window_again
    wait_until "sub-window 1 to come back with the main window, under the open dialog" window_viewable "$sub"
    patience=5 wait_until "the open dialog to lie above the main window and sub-window 1 come back" \
        stays_under_dialog_behind_main_window "$dialog" 1
    take_keyboard "$dialog"
    close_dialog Escape
    press_to_end "leaving after the sub-window was dragged" alt+f x
    # The place and size the player gave it are kept.
    [[ "$(setting Term-1 PositionX) $(setting Term-1 PositionY)" == "$x $y" ]] ||
        fail "sub-window 1 was kept at $(setting Term-1 PositionX) $(setting Term-1 PositionY), not $x $y"
}

# True when the first X window lies above each of the others in the desktop's order of its windows.
stacked_above() {
    local top=$1 order place other
    shift
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | while read -r id; do echo $((id)); done)
    place=$(grep -nx "$top" <<<"$order" | cut -d: -f1)
    [[ -n $place ]] || return 1
    for other in "$@"; do
        local below
        below=$(grep -nx "$other" <<<"$order" | cut -d: -f1)
        [[ -n $below ]] && ((below < place)) || return 1
    done
}

# True when the main window lies above sub-window `index`, which the desktop may show as a new X window.
main_window_above() {
    local sub
    sub=$(visible_window "^Term-$1\$")
    [[ -n $sub ]] && stacked_above "$window" "$sub"
}

# True when the dialog lies above both sub-windows and the kept one above the main window, and still so a moment
# later, once the desktop has stacked whatever the dialog brought up with it.
dialog_over_kept_sub_window() {
    local dialog=$1 kept=$2 other=$3
    stacked_above "$dialog" "$kept" "$other" && stacked_above "$kept" "$window" || return 1
    sleep 0.5
    stacked_above "$dialog" "$kept" "$other" && stacked_above "$kept" "$window"
}

# Sub-window 1's font dialog, by its title.
first_font_dialog='^サブウィンドウ 1 のフォント$'

# True when the main window lies above sub-window `index`, and still so a moment later, once the desktop has
# stacked whatever a dialog brought up with it; with a dialog given, the dialog lies above both.
stays_behind_main_window() {
    main_window_above "$1" || return 1
    sleep 0.5
    main_window_above "$1"
}
stays_under_dialog_behind_main_window() {
    local dialog=$1 index=$2
    stays_behind_main_window "$index" && stacked_above "$dialog" "$window" "$(visible_window "^Term-$index\$")"
}

dialogs_in_front() {
    # Both lie over the middle of the main window, where the dialogs come up.
    printf '[Term-1]\r\nVisible=1\r\nPositionFix=1\r\nPositionX=600\r\nPositionY=250\r\n' >quellmire.INI
    printf '[Term-2]\r\nVisible=1\r\nPositionX=300\r\nPositionY=350\r\n' >>quellmire.INI
    # A second kept one lies over the lower part of the first, clear of its title bar and its left edge.
    printf '[Term-3]\r\nVisible=1\r\nPositionFix=1\r\nPositionX=700\r\nPositionY=420\r\n' >>quellmire.INI
    # A small kept one lies clear of every other window, below the main window's left end.
    printf '[Term-4]\r\nVisible=1\r\nPositionFix=1\r\nPositionX=20\r\nPositionY=860\r\nNumCols=20\r\nNumRows=3\r\n' \
        >>quellmire.INI
    start_game
    local kept other dialog kept_too
    kept=$(find_window '^Term-1$')
    other=$(find_window '^Term-2$')
    kept_too=$(find_window '^Term-3$')
    await_settled
    wait_until "sub-window 1 to be kept in front of the main window" stacked_above "$kept" "$window"
    press alt+f
    type_keys o
    dialog=$(find_focused_window '^開く$')
    wait_until "the open dialog to lie above both sub-windows, the kept one still above the main window" \
        dialog_over_kept_sub_window "$dialog" "$kept" "$other"
    import -window root open-dialog-in-front.png 2>/dev/null || true
    # A click on the kept one, on its title bar or on what the dialog leaves of it, leaves the dialog above it.
    local x y width height top
    read -r x y width height <<<"$(frame_area "$kept")"
    top=$(title_height "$kept")
    xdotool mousemove $((x + width / 2)) $((y + top / 2)) click 1 mousemove $((x + 8)) $((y + height - 8)) click 1
    patience=10 wait_until "the open dialog to lie above the kept sub-window clicked while it is open" \
        dialog_over_kept_sub_window "$dialog" "$kept" "$other"
    # As without a dialog, the one clicked lies above the other kept one, both under the dialog.
    patience=5 wait_until "the kept sub-window clicked to lie above the other kept one, under the open dialog" \
        stacked_above "$kept" "$kept_too"
    stacked_above "$dialog" "$kept_too" || fail "the other kept sub-window came above the open dialog"
    # The one on top, clicked while the dialog lies clear of every sub-window, comes above the dialog; the dialog
    # moved back onto it lies above it again.
    local dialog_x dialog_y
    read -r dialog_x dialog_y _ _ <<<"$(frame_area "$dialog")"
    xdotool windowmove "$dialog" -400 560
    read -r x y width height <<<"$(frame_area "$kept")"
    xdotool mousemove $((x + width / 2)) $((y + top / 2)) click 1
    wait_until "the kept sub-window clicked clear of the open dialog to come above it" stacked_above "$kept" "$dialog"
    xdotool windowmove "$dialog" "$dialog_x" "$dialog_y"
    patience=5 wait_until "the open dialog, moved onto a kept sub-window clicked clear of it, to lie above it" \
        dialog_over_kept_sub_window "$dialog" "$kept" "$other"
    # One taken by its title bar where nothing covers it, then brought over the dialog, goes under it.
    local small
    small=$(find_window '^Term-4$')
    read -r x y width height <<<"$(frame_area "$small")"
    top=$(title_height "$small")
    xdotool mousemove $((x + width / 2)) $((y + top / 2)) click 1
    wait_until "the small kept sub-window clicked clear of the open dialog to come above it" \
        stacked_above "$small" "$dialog"
    read -r x y width height <<<"$(frame_area "$dialog")"
    xdotool windowmove "$small" $((x + width / 3)) $((y + height / 3))
    patience=10 wait_until "the open dialog to lie above a kept sub-window brought over it" \
        stacked_above "$dialog" "$small" "$kept" "$kept_too" "$other"
    # Another program taken to the front while the dialog is open: the sub-windows go, as they do without a dialog,
    # and neither they nor the dialog cover it; back with the dialog, all is as it was.
    xmessage -title 'another program' 'another program' &
    local elsewhere=$!
    wait_until "another program to take the keyboard from the open dialog" brought_in_front '^another program$'
    wait_until "both sub-windows to go while another program is in front of the open dialog" \
        windows_hidden "$kept" "$other"
    wait_until "another program to lie above the open dialog" \
        stacked_above "$(visible_window '^another program$')" "$dialog"
    take_keyboard "$dialog"
    wait_until "both sub-windows to come back with the open dialog" windows_viewable "$kept" "$other"
    wait_until "the open dialog, taken again, to lie above both sub-windows, the kept one above the main window" \
        dialog_over_kept_sub_window "$dialog" "$kept" "$other"
    kill "$elsewhere"
    # The main window minimized under the open dialog takes every sub-window with it, and brings them back opened
    # again, the dialog above them and the kept ones above the main window.
    xdotool windowminimize "$window"
    wait_until "the sub-windows to go with the main window minimized under the open dialog" \
        windows_hidden "$kept" "$other" "$kept_too" "$small"
    open_main_window_again
    wait_until "the sub-windows to come back with the main window, under the open dialog" \
        windows_viewable "$kept" "$other" "$kept_too" "$small"
    take_keyboard "$dialog"
    wait_until "the open dialog to lie above both sub-windows come back, the kept one above the main window" \
        dialog_over_kept_sub_window "$dialog" "$kept" "$other"
    close_dialog Escape
    wait_until "sub-window 1 to be kept in front again" stacked_above "$kept" "$window" "$other"
    # The other, come back with the game, lies behind the main window, as it does when no dialog is open.
    patience=5 wait_until "sub-window 2, come back while the dialog was open, to lie behind the main window" \
        main_window_above 2
    # No longer kept in front, it goes just behind the main window, whose menu let it go.
    press alt+w Down Down Right Return
    wait_until "sub-window 1, let go from the front, to lie behind the main window" main_window_above 1
    # Its own font dialog leaves it there, under the dialog while it is open and after a font is chosen in it.
    press alt+w f
    type_keys Down Return
    dialog=$(find_focused_window "$first_font_dialog")
    patience=5 wait_until "sub-window 1 to stay behind the main window, under its own font dialog" \
        stays_under_dialog_behind_main_window "$dialog" 1
    import -window root sub-window-font-dialog.png 2>/dev/null || true
    close_dialog Return
    window_gone "$first_font_dialog"
    patience=5 wait_until "sub-window 1 to stay behind the main window once a font is chosen for it" \
        stays_behind_main_window 1
    press_to_end "leaving after the open dialog" alt+f x

    # A savefile that is not there ends the game with a box that says so.
    QUELLMIRE_SCREENSHOTS="$work/shots" ./quellmire lib/save/nobody >>game.log 2>&1 &
    game=$!
    local box
    box=$(find_window '^エラー！$')
    kept=$(find_window '^Term-1$')
    other=$(find_window '^Term-2$')
    wait_until "the error box to lie above both sub-windows" stacked_above "$box" "$kept" "$other"
    import -window root error-box-in-front.png 2>/dev/null || true
    take_keyboard "$box"
    xdotool key Return
    wait_until "the game to end after the error box" game_ended
    local code=0
    wait "$game" || code=$?
    game=""
    [[ $code == 1 ]] || fail "the game ended with code $code after the error box, not 1"
}

"$part"
echo "the window's $part behave as they should"
