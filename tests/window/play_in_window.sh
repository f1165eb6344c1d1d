#!/usr/bin/env bash
# Starts the windowed game on a virtual display, makes a character through the menus and the birth screens, walks in
# town and saves a picture of the main window. Fails when the game does not start, dies on the way or draws nothing.
set -euo pipefail
game_folder=$1
work=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

cp -r "$game_folder/lib" "$game_folder/quellmire" "$work/"
[[ -f $game_folder/bg.bmp ]] && cp "$game_folder/bg.bmp" "$work/"
cd "$work"
mkdir shots
QUELLMIRE_SCREENSHOTS="$work/shots" ./quellmire >game.log 2>&1 &
game=$!

window=""
for _ in $(seq 50); do
    window=$(xdotool search --name '^Quellmire$' 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.2
done
[[ -n $window ]] || { echo "the main window did not open"; cat game.log; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool windowfocus --sync "$window" 2>/dev/null || true

# Keys typed ahead are discarded by the birth screens, so each waits a little.
press() {
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.6
    done
}
press alt+f n
sleep 1
press a Return Return Return Return Return Return Return Escape Escape Escape Escape Return Return
sleep 1
press 4 6 2 8
kill -0 "$game" || { echo "the game ended on the way"; cat game.log; exit 1; }

kill -USR1 "$game"
sleep 1
picture=$(ls shots/*.png 2>/dev/null | head -1)
[[ -n $picture && $(stat -c %s "$picture") -gt 1000 ]] || { echo "no picture of the window was saved"; exit 1; }

# Save and quit past the hall of fame, then open the savefile from the command line.
press ctrl+x Return Escape
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
kill -0 "$game" 2>/dev/null && { echo "the game did not end after saving"; exit 1; }
savefile=$(find lib/save -maxdepth 1 -type f ! -name '*.*' | head -1)
[[ -n $savefile ]] || { echo "no savefile was written"; ls lib/save; exit 1; }
QUELLMIRE_SCREENSHOTS="$work/shots" ./quellmire "$savefile" >>game.log 2>&1 &
game=$!
sleep 4
kill -0 "$game" || { echo "the saved game did not open"; cat game.log; exit 1; }
echo "the game started, a character was made, walked, was saved and opened again, and the window was drawn"
