# Sourced by the window tests, with the built game's folder as its argument: a copy of the built game in a folder
# of its own on the virtual display, with a window manager when there is one, and the helpers that drive it with
# real key events and read what it shows. Nothing here waits for a fixed time: each step waits until the game
# reports what the step expects (see src/platform/qt/screen_reports.h), so that the tests may run side by side on
# a loaded machine. The caller runs under `set -euo pipefail`.
game_folder=$1
tests_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
game=""
manager=""
session_bus=""
# How long any one wait may take, in seconds, on a machine busy with other tests and a build under sanitizers.
patience=${WINDOW_TEST_PATIENCE:-90}

# The game is ended before its folder goes, so that it never waits on a message about a file it cannot write.
end_session() {
    if [[ -n $game ]]; then
        kill "$game" 2>/dev/null || true
        for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
        kill -KILL "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    [[ -n $manager ]] && kill "$manager" 2>/dev/null
    [[ -n $session_bus ]] && kill "$session_bus" 2>/dev/null
    [[ -n ${KEEP_WORK:-} ]] && cp -r "$work" "$KEEP_WORK"
    rm -rf "$work"
}
trap end_session EXIT

# A failure inside a command substitution ends the whole test too, and says why on the error stream.
shopt -s inherit_errexit
# The desktop's windows from the bottom up, each with its title and the states the desktop gave it.
describe_stacking() {
    local id
    xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed 's/.*# //; s/, /\n/g' | while read -r id; do
        [[ $id == 0x* ]] || continue
        echo "  $((id)) $(xprop -id "$id" _NET_WM_NAME _NET_WM_STATE 2>/dev/null | sed 's/^[^=]*= //' | paste -sd ' ')"
    done
}
fail() {
    echo "$*" >&2
    echo "the desktop's windows from the bottom up:" >&2
    describe_stacking >&2 || true
    cat game.log >&2 2>/dev/null || true
    [[ -s manager.log ]] && sed 's/^/window manager: /' manager.log >&2
    exit 1
}

# Runs a command again and again until it succeeds; false when that takes too long.
try_until() {
    local started=$SECONDS
    until "$@"; do
        ((SECONDS - started < patience)) || return 1
        sleep 0.05
    done
}
# Runs a command without its output.
quietly() {
    "$@" >/dev/null 2>&1
}
# Runs a command again and again until it succeeds, failing with the description of what did not come.
wait_until() {
    local what=$1
    shift
    try_until "$@" || fail "waited ${patience}s for $what"
}

cp -r "$game_folder/lib" "$game_folder/quellmire" "$work/"
[[ -f $game_folder/bg.bmp ]] && cp "$game_folder/bg.bmp" "$work/"
cd "$work"
mkdir shots grabs
# A window manager frames the windows as a desktop does, when there is one; it is there once it names its desktops.
# A manager that gave up while it started, as one may on a loaded machine, is started again; what it said is kept
# for the report of a test that fails.
start_manager() {
    openbox >>manager.log 2>&1 &
    manager=$!
}
manager_ready() {
    kill -0 "$manager" 2>/dev/null || start_manager
    quietly xdotool get_num_desktops
}
if command -v openbox >/dev/null; then
    start_manager
    wait_until "the window manager" manager_ready
fi

# The first visible window whose title is the given pattern, once there is one.
visible_window() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1
}
window_shown() {
    [[ -n $(visible_window "$1") ]]
}
find_window() {
    wait_until "a window called $1" window_shown "$1"
    visible_window "$1"
}
# The first visible window whose title is the given pattern, once there is one and it has the keyboard: the window
# manager gives it a moment after the window comes up, and keys typed before go nowhere.
window_focused() {
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}
take_keyboard() {
    window_focused "$1" && return
    xdotool windowactivate "$1" 2>/dev/null || true
    wait_until "window $1 to take the keyboard" window_focused "$1"
}
find_focused_window() {
    local found
    found=$(find_window "$1")
    take_keyboard "$found"
    echo "$found"
}

# Waits until no visible window has a title of the given pattern.
window_absent() {
    ! window_shown "$1"
}
window_gone() {
    wait_until "the window called $1 to close" window_absent "$1"
}

# Asks the game for its state and the text of its main terminal; `state_value NAME` then reads the state.
report() {
    rm -f shots/state.txt
    kill -USR2 "$game" 2>/dev/null || fail "the game is not running"
    wait_until "the game to report" test -f shots/state.txt
}
state_value() {
    awk -v name="$1" '$1 == name {print $2; exit}' shots/state.txt
}
# A shown window's place and size as the game knows them, as "x y width height least_width least_height".
window_state() {
    awk -v n="$1" '$1 == "window" && $2 == n {print $4, $5, $6, $7, $8, $9; exit}' shots/state.txt
}

# True once the game has taken at least the given number of key presses and waits for the player with nothing
# left to do.
game_waits() {
    report
    (($(state_value keys) >= ${1:-0} && $(state_value waiting) == 1))
}
await_player() {
    wait_until "the game to take ${1:-0} keys and wait for the next" game_waits "${1:-0}"
}

# The keys pressed at once in an xdotool chord such as ctrl+shift+a. A chord names every key it needs: xdotool
# adds a Shift of its own for a key such as "colon", which the count would miss, so such keys are written as
# shift+semicolon.
chord_size() {
    local plus=${1//[!+]/}
    echo $((${#plus} + 1))
}

# Presses each key in turn, waiting each time until the game has read it and waits for the next: keys typed
# ahead are thrown away at many prompts.
press() {
    local key before
    for key in "$@"; do
        take_keyboard "$window"
        report
        before=$(state_value keys)
        xdotool key "$key"
        await_player $((before + $(chord_size "$key")))
    done
}

# Presses keys of which the last ends the game, and fails unless the game then ends well.
press_to_end() {
    local what=$1
    shift
    local keys=("$@")
    press "${keys[@]:0:${#keys[@]}-1}"
    xdotool key "${keys[-1]}"
    await_end "$what"
}

# True once the program has taken at least the given number of key presses.
keys_taken() {
    report
    (($(state_value keys) >= $1))
}
# Types keys into a dialog of the toolkit, which the game does not read while it is open: each waits only until
# the program has taken it.
type_keys() {
    local key before
    for key in "$@"; do
        report
        before=$(state_value keys)
        xdotool key "$key"
        wait_until "the program to take $key" keys_taken $((before + $(chord_size "$key")))
    done
}

# Closes a dialog of the toolkit with a key, and waits until the game waits for the player again.
close_dialog() {
    type_keys "$1"
    await_player
}

window=""
start_game() {
    rm -f shots/*
    QUELLMIRE_SCREENSHOTS="$work/shots" ./quellmire "$@" >>game.log 2>&1 &
    game=$!
    window=$(find_window '^Quellmire$')
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# Ends when the game has ended by itself, and fails unless it ended well.
game_ended() {
    ! kill -0 "$game" 2>/dev/null
}
await_end() {
    wait_until "the game to end: $1" game_ended
    local code=0
    wait "$game" || code=$?
    game=""
    [[ $code == 0 ]] || fail "the game ended with code $code: $1"
}

# New from the menu and a character of the first race and class, standing in the town.
new_character() {
    press alt+f n a Return Return Return Return Return Return Return Escape Escape Escape Escape Return Return
    kill -0 "$game" || fail "the game ended during the birth"
}

# The text of the main window, once the game waits for the player; prints the file that holds it.
snapshot() {
    await_player
    keep_screen
}
# The text of the main window as it is now, even while the game is busy.
snapshot_now() {
    report
    keep_screen
}
keep_screen() {
    local name
    name=$(printf 'shots/shot-%02d.txt' $(($(find shots -name 'shot-*.txt' | wc -l) + 1)))
    cp shots/screen.txt "$name"
    echo "$name"
}

# The row and column of the player on the map in a screen's text, as "row column"; columns count the cells.
place_on() {
    local screen=$1 row line prefix
    row=$(tail -n +2 "$screen" | grep -n '@' | head -1 | cut -d: -f1)
    [[ -n $row ]] || fail "the player is not on the screen"
    line=$(sed -n "$((row + 1))p" "$screen" | iconv -f UTF-8 -t CP932)
    prefix=${line%%@*}
    echo "$row $(LC_ALL=C; echo ${#prefix})"
}
player_place() {
    place_on "$(snapshot)"
}
player_place_now() {
    place_on "$(snapshot_now)"
}

# Presses keys and checks that the player moved by the given rows and columns.
expect_step() {
    local rows=$1 columns=$2
    shift 2
    local before after
    before=$(player_place)
    press "$@"
    after=$(player_place)
    read -r r0 c0 <<<"$before"
    read -r r1 c1 <<<"$after"
    [[ $((r1 - r0)) == "$rows" && $((c1 - c0)) == "$columns" ]] ||
        fail "$* moved the player from $before to $after, not by $rows $columns"
}

# Fails unless the main window's top line shows the note prompt with `letter` typed at it, after `what`, and then
# leaves the prompt.
expect_note_shown() {
    local letter=$1 what=$2 shown
    shown=$(head -1 "$(snapshot)")
    grep -q "メモ: $letter *\$" <<<"$shown" || fail "$what typed \"$shown\", not the note $letter"
    press Escape
}
# Checks that the game's command prompt takes the next keys, after `what`: they open the note prompt and type a
# letter there, a different one each time so that a line left on the screen cannot pass. A note takes no game time,
# so the town's people, who wake and walk while the player does, never come between as they may with a step.
expect_note() {
    press shift+semicolon "$1"
    expect_note_shown "$1" "a note after $2"
}

# The width and height of a window's client area, as "width height", as the display has it.
window_size() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'
}

# True once the game waits for the player and the display gives the game's window `index`, X window `id`, the size
# that the game has given it, which is `wanted` when that is given.
window_settled() {
    local index=$1 id=$2 wanted=${3:-} x y width height
    game_waits || return 1
    read -r x y width height _ <<<"$(window_state "$index")"
    [[ -n $width && $(window_size "$id") == "$width $height" && (-z $wanted || $wanted == "$width $height") ]]
}
# Waits until the game's window `index`, X window `id`, has the size that the game gave it; a resize of the game's
# own, as after a font is chosen, reaches the display through the window manager a little later.
await_window_size() {
    wait_until "window $1 to take its size" window_settled "$@"
}

# True once the game knows its window `index` elsewhere than at the place "x y".
window_moved() {
    local x y
    report
    read -r x y _ <<<"$(window_state "$1")"
    [[ -n $x && "$x $y" != "$2" ]]
}

# Where the display shows an X window's client area, as "x y".
display_place() {
    /usr/bin/python3 "$tests_folder/window_place.py" "$1"
}
# True once the display shows the game's window `index`, X window `id`, where the game has put it; the window
# manager moves a window a moment after the game asks.
window_placed() {
    local x y
    game_waits || return 1
    read -r x y _ <<<"$(window_state "$1")"
    [[ -n $x && $(display_place "$2") == "$x $y" ]]
}
await_placed() {
    wait_until "window $1 to be shown where the game put it" window_placed "$@"
}

# Waits until the game waits for the player and every shown window has been framed where it belongs.
layout_settled() {
    game_waits && (($(state_value settling) == 0))
}
await_settled() {
    wait_until "the windows to settle" layout_settled
}

# Resizes the game's window `index`, X window `id`, as a player does with the mouse, and waits until the game has
# taken the new size: the one asked for, or the smallest that the window allows.
resize_window() {
    local index=$1 id=$2 width=$3 height=$4 least_width least_height current
    report
    read -r _ _ _ _ least_width least_height <<<"$(window_state "$index")"
    ((width < least_width)) && width=$least_width
    ((height < least_height)) && height=$least_height
    xdotool windowsize "$id" "$width" "$height"
    await_window_size "$index" "$id" "$width $height"
}

# A value of the settings file's section.
setting() {
    sed -n "/^\[$1\]/,/^\[/p" quellmire.INI | tr -d '\r' | sed -n "s/^$2=//p" | head -1
}

# What the display shows of a window's client area, as the X server holds it, once the game waits for the player
# and has painted everything.
grab_window() {
    await_player
    import -window "$1" "$2"
}

# The height of the main window's menu bar in a picture of it: the rows above the first black one at its left edge.
menu_bar_height() {
    convert "$1" -crop 1x100+0+0 +repage txt:- | awk -F'[,: ]+' '/#000000/ {print $2; exit}'
}

# The brightest channel of any pixel of a part of a picture (0 to 255), given as width, height, left and top.
brightest() {
    convert "$1" -crop "$2x$3+$4+$5" +repage -format '%[fx:int(maxima*255)]' info:
}

# A session bus of its own, on which the toolkit tells the desktop's accessibility services what its windows show.
# Called before the game starts.
start_accessibility() {
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>bus.address 4>bus.pid 2>>bus.log
    session_bus=$(<bus.pid)
    DBUS_SESSION_BUS_ADDRESS=$(<bus.address)
    export DBUS_SESSION_BUS_ADDRESS
    # The toolkit speaks to the accessibility bus only when it is there as the toolkit starts.
    /usr/libexec/at-spi-bus-launcher --launch-immediately >>bus.log 2>&1 &
    wait_until "the accessibility bus" quietly gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The texts of the game's windows and dialogs, one a line: labels, buttons, the cells of lists and tables.
shown_texts() {
    /usr/bin/python3 "$tests_folder/accessible_texts.py" quellmire
}
