# Sourced by the window tests, with the built game's folder as its argument: a copy of the built game in a folder
# of its own on the virtual display, with a window manager when there is one, and the helpers that drive it with
# real key events and read what it shows. The caller runs under `set -euo pipefail`.
game_folder=$1
tests_folder=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
game=""
manager=""
session_bus=""
# The game is ended before its folder goes, so that it never waits on a message about a file it cannot write.
end_session() {
    if [[ -n $game ]]; then
        kill "$game" 2>/dev/null || true
        for _ in $(seq 25); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
        kill -KILL "$game" 2>/dev/null || true
        wait "$game" 2>/dev/null || true
    fi
    [[ -n $manager ]] && kill "$manager" 2>/dev/null
    [[ -n $session_bus ]] && kill "$session_bus" 2>/dev/null
    [[ -n ${KEEP_WORK:-} ]] && cp -r "$work" "$KEEP_WORK"
    rm -rf "$work"
}
trap end_session EXIT

cp -r "$game_folder/lib" "$game_folder/quellmire" "$work/"
[[ -f $game_folder/bg.bmp ]] && cp "$game_folder/bg.bmp" "$work/"
cd "$work"
mkdir shots grabs
# A window manager frames the windows as a desktop does, when there is one.
if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    manager=$!
    sleep 1
fi

# A failure inside a command substitution ends the whole test too, and says why on the error stream.
shopt -s inherit_errexit
fail() {
    echo "$*" >&2
    cat game.log >&2 2>/dev/null || true
    exit 1
}

# The first visible window whose title is the given pattern, waiting for it a while; empty when none came.
find_window() {
    local found=""
    for _ in $(seq 25); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [[ -n $found ]] && break
        sleep 0.2
    done
    echo "$found"
}

window=""
start_game() {
    # Each run numbers its pictures from 1.
    rm -f shots/*
    QUELLMIRE_SCREENSHOTS="$work/shots" ./quellmire "$@" >>game.log 2>&1 &
    game=$!
    window=$(find_window '^Quellmire$')
    [[ -n $window ]] || window=$(find_window '^Quellmire$')
    [[ -n $window ]] || fail "the main window did not open"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# Ends when the game has ended by itself, and fails unless it ended well.
await_end() {
    for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$game" 2>/dev/null && fail "the game did not end: $1"
    local code=0
    wait "$game" || code=$?
    game=""
    [[ $code == 0 ]] || fail "the game ended with code $code: $1"
}

# Keys typed ahead are discarded by the birth screens, so each waits a little.
press() {
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.6
    done
}

# New from the menu and a character of the first race and class, standing in the town.
new_character() {
    press alt+f n
    sleep 1
    press a Return Return Return Return Return Return Return Escape Escape Escape Escape Return Return
    sleep 1
    kill -0 "$game" || fail "the game ended during the birth"
}

# Saves a picture and the text of the main window; prints the text's file.
snapshot() {
    local name
    name=$(printf 'shots/shot-%02d' $(($(find shots -name '*.png' | wc -l) + 1)))
    kill -USR1 "$game"
    for _ in $(seq 25); do [[ -s $name.png ]] && break; sleep 0.2; done
    [[ -s $name.png && -f $name.txt ]] || fail "no picture of the window was saved"
    echo "$name.txt"
}

# The row and column of the player on the map, as "row column"; columns count the cells of the screen.
player_place() {
    local screen row line prefix
    screen=$(snapshot)
    row=$(tail -n +2 "$screen" | grep -n '@' | head -1 | cut -d: -f1)
    [[ -n $row ]] || fail "the player is not on the screen"
    line=$(sed -n "$((row + 1))p" "$screen" | iconv -f UTF-8 -t CP932)
    prefix=${line%%@*}
    echo "$row $(LC_ALL=C; echo ${#prefix})"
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

# The width and height of a window's client area, as "width height".
window_size() {
    xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'
}

# A value of the settings file's section.
setting() {
    sed -n "/^\[$1\]/,/^\[/p" quellmire.INI | tr -d '\r' | sed -n "s/^$2=//p" | head -1
}

# What the display shows of a window's client area, as the X server holds it.
grab_window() {
    import -window "$1" "$2"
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
    for _ in $(seq 25); do
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.2
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The texts of the game's windows and dialogs, one a line: labels, buttons, the cells of lists and tables.
shown_texts() {
    /usr/bin/python3 "$tests_folder/accessible_texts.py" quellmire
}
