#!/usr/bin/env bash
# Plays the windowed game on a virtual display and reads back what its windows show: after the main window
# shrinks, nothing of the old picture stays beyond its cells; a sub-window without content stays blank when it is
# opened and resized during play; and a change of window size leaves the player clear of the map's edges. First, a
# wallpaper as drawing programs write it is drawn behind the start screen.
set -euo pipefail
source "$(dirname "$0")/window_session.sh" "$1"

# The size of a picture, as "width height".
picture_size() {
    identify -format '%w %h' "$1"
}

# The height of the main window's menu bar: the rows above the first black one at its left edge.
menu_bar_height() {
    convert "$1" -crop 1x100+0+0 +repage txt:- | awk -F'[,: ]+' '/#000000/ {print $2; exit}'
}

main_border=2
sub_border=1

# Fails unless every pixel of a window beyond its cells is black: the right and bottom borders and what is left
# over of the client area. The cell area starts below `top`, after a border of `border` on every side.
expect_black_beyond_cells() {
    local picture=$1 top=$2 border=$3 cell_width=$4 cell_height=$5 min_cols=$6 min_rows=$7 what=$8
    local width height cols rows right bottom
    read -r width height <<<"$(picture_size "$picture")"
    cols=$(((width - border) / cell_width))
    rows=$(((height - top - border) / cell_height))
    ((cols < min_cols)) && cols=$min_cols
    ((rows < min_rows)) && rows=$min_rows
    right=$((border + cols * cell_width))
    bottom=$((top + border + rows * cell_height))
    if ((right < width)); then
        [[ $(brightest "$picture" $((width - right)) $((height - top)) "$right" "$top") == 0 ]] ||
            fail "$what: something is drawn to the right of the cells (from x $right of $width)"
    fi
    if ((bottom < height)); then
        [[ $(brightest "$picture" "$right" $((height - bottom)) 0 "$bottom") == 0 ]] ||
            fail "$what: something is drawn below the cells (from y $bottom of $height)"
    fi
}

# 32 bits to a pixel with an alpha channel, which the tile reader does not take.
convert -size 64x64 xc:'#C00000' -alpha on -define bmp:format=bmp4 wall.bmp
printf '[Grymire]\r\nBackGround=1\r\nBackGroundBitmap=wall.bmp\r\n' >quellmire.INI
start_game
sleep 2
[[ -z $(xdotool search --onlyvisible --name '^警告！$' 2>/dev/null) ]] || fail "the wallpaper was refused"
grab_window "$window" grabs/wallpaper.png
red=$(convert grabs/wallpaper.png -crop 20x20+10+$(($(identify -format %h grabs/wallpaper.png) - 40)) +repage \
    -format '%[fx:int(mean.r*255)]' info:)
((red > 150)) || fail "the wallpaper is not drawn behind the start screen (red $red)"
press alt+f x
await_end "leaving after the wallpaper"
rm quellmire.INI

start_game
new_character

# The cell size, from the first window: 80 x 24 cells, their borders and one spare row of pixels.
grab_window "$window" grabs/first.png
read -r first_width first_height <<<"$(picture_size grabs/first.png)"
menu=$(menu_bar_height grabs/first.png)
[[ -n $menu ]] || fail "the main window shows no black below its menu bar"
cell_width=$(((first_width - 2 * main_border) / 80))
cell_height=$(((first_height - menu - 2 * main_border) / 24))
expect_black_beyond_cells grabs/first.png "$menu" $main_border $cell_width $cell_height 80 24 "the first window"

# A taller or shorter window places the map afresh with the player clear of its edges, so the turn that follows
# does not move it again.
for h in 474 580 700 384; do
    xdotool windowsize "$window" "$first_width" "$h"
    sleep 1.5
    place=$(player_place)
    press 5
    [[ $(player_place) == "$place" ]] ||
        fail "after the window became $h pixels high, a turn moved the map: the player stood at the panel's edge"
done

# Shrinking the main window step by step, as a player does with the mouse.
for size in "1200 720" "900 560" "800 480"; do
    read -r w h <<<"$size"
    xdotool windowsize "$window" "$w" "$h"
    sleep 1.5
    grab_window "$window" grabs/shrunk.png
    expect_black_beyond_cells grabs/shrunk.png "$menu" $main_border $cell_width $cell_height 80 24 "at ${w} x ${h}"
done
press 5
grab_window "$window" grabs/played.png
expect_black_beyond_cells grabs/played.png "$menu" $main_border $cell_width $cell_height 80 24 "after a turn"

# Sub-window 3 shows nothing unless the player gives it a view; opened and resized in play, it stays blank.
press alt+w v Down Down Down Return
sleep 1
sub=$(xdotool search --onlyvisible --name '^Term-3$' | head -1) || true
[[ -n $sub ]] || fail "sub-window 3 did not open"
for size in "500 300" "700 420"; do
    read -r w h <<<"$size"
    xdotool windowsize "$sub" "$w" "$h"
    sleep 1.5
    grab_window "$sub" grabs/sub.png
    [[ $(brightest grabs/sub.png "$(picture_size grabs/sub.png | cut -d' ' -f1)" \
        "$(picture_size grabs/sub.png | cut -d' ' -f2)" 0 0) == 0 ]] ||
        fail "sub-window 3 at ${w} x ${h} shows something, though nothing is meant for it"
done

echo "the windows showed nothing beyond their cells, and an empty sub-window stayed blank"
