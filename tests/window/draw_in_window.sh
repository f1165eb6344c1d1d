#!/usr/bin/env bash
# Plays the windowed game on a virtual display and reads back what its windows show: after the main window
# shrinks, nothing of the old picture stays beyond its cells; a sub-window without content stays blank when it is
# opened and resized during play; a change of window size leaves the player clear of the map's edges; and
# leaving a shop draws the whole map at once, as a redraw would. First, a wallpaper as drawing programs write it
# is drawn behind the start screen.
set -euo pipefail
source "$(dirname "$0")/window_session.sh" "$1"

# The size of a picture, as "width height".
picture_size() {
    identify -format '%w %h' "$1"
}

main_border=2
sub_border=1

# Where the entrance of shop `digit` lies on the screen, as "row column" like `player_place`.
entrance_place() {
    local digit=$1 screen row line prefix
    screen=$(snapshot)
    row=$(tail -n +2 "$screen" | grep -n "##$digit##" | head -1 | cut -d: -f1)
    [[ -n $row ]] || fail "the entrance of shop $digit is not on the screen"
    line=$(sed -n "$((row + 1))p" "$screen" | iconv -f UTF-8 -t CP932)
    prefix=${line%%"##$digit##"*}
    echo "$row $(($(LC_ALL=C; echo ${#prefix}) + 2))"
}

# Walks along the player's road to below the entrance of shop `digit` and into it, a step at a time, so that a
# townsperson in the way is only a step longer.
walk_into_shop() {
    local digit=$1 entrance_row entrance_column row column
    read -r entrance_row entrance_column <<<"$(entrance_place "$digit")"
    for _ in $(seq 40); do
        grep -q '店を出る' "$(snapshot)" && return
        read -r row column <<<"$(player_place)"
        if ((column != entrance_column)); then
            press $((column < entrance_column ? 6 : 4))
        elif ((row != entrance_row + 1)); then
            press $((row < entrance_row + 1 ? 2 : 8))
        else
            press 8
        fi
    done
    fail "the player did not reach shop $digit"
}

# Steps off an entrance onto the road below it, where a turn spent standing enters no shop.
step_off_entrance() {
    local place
    place=$(player_place)
    for _ in $(seq 10); do
        press 2
        [[ $(player_place) != "$place" ]] && return
    done
    fail "the player could not step off the entrance"
}

# Fails unless the main window shows below its top line what it shows after a redraw, in its text and its pixels.
expect_as_redrawn() {
    local what=$1 top=$2 text width height
    text=$(snapshot)
    grab_window "$window" grabs/before_redraw.png
    press ctrl+r
    diff <(tail -n +2 "$text") <(tail -n +2 "$(snapshot)") >/dev/null ||
        fail "$what: the screen lacked what a redraw then showed"
    grab_window "$window" grabs/redrawn.png
    read -r width height <<<"$(picture_size grabs/redrawn.png)"
    for picture in before_redraw redrawn; do
        convert "grabs/$picture.png" -crop "${width}x$((height - top))+0+$top" +repage "grabs/$picture-map.png"
    done
    [[ $(compare -metric AE grabs/before_redraw-map.png grabs/redrawn-map.png null: 2>&1 || true) == 0 ]] ||
        fail "$what: the window lacked what a redraw then drew"
}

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

# True once the game waits at its start screen, or a message box has come up.
start_or_warning() {
    window_shown '^警告！$' || game_waits
}

# 32 bits to a pixel with an alpha channel, which the tile reader does not take.
convert -size 64x64 xc:'#C00000' -alpha on -define bmp:format=bmp4 wall.bmp
printf '[Grymire]\r\nBackGround=1\r\nBackGroundBitmap=wall.bmp\r\n' >quellmire.INI
start_game
wait_until "the start screen" start_or_warning
window_absent '^警告！$' || fail "the wallpaper was refused"
grab_window "$window" grabs/wallpaper.png
red=$(convert grabs/wallpaper.png -crop 20x20+10+$(($(identify -format %h grabs/wallpaper.png) - 40)) +repage \
    -format '%[fx:int(mean.r*255)]' info:)
((red > 150)) || fail "the wallpaper is not drawn behind the start screen (red $red)"
press_to_end "leaving after the wallpaper" alt+f x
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

# Leaving a shop with Escape draws the whole map, its road, townspeople and entrances, before the next step.
walk_into_shop 1
press Escape
expect_as_redrawn "after leaving shop 1" $((menu + main_border + cell_height))
step_off_entrance

# A taller or shorter window places the map afresh with the player clear of its edges, so the turn that follows
# does not move it again.
for h in 474 580 700 384; do
    resize_window 0 "$window" "$first_width" "$h"
    place=$(player_place)
    press 5
    [[ $(player_place) == "$place" ]] ||
        fail "after the window became $h pixels high, a turn moved the map: the player stood at the panel's edge"
done

# Shrinking the main window step by step, as a player does with the mouse.
for size in "1200 720" "900 560" "800 480"; do
    read -r w h <<<"$size"
    resize_window 0 "$window" "$w" "$h"
    grab_window "$window" grabs/shrunk.png
    expect_black_beyond_cells grabs/shrunk.png "$menu" $main_border $cell_width $cell_height 80 24 "at ${w} x ${h}"
done
press 5
grab_window "$window" grabs/played.png
expect_black_beyond_cells grabs/played.png "$menu" $main_border $cell_width $cell_height 80 24 "after a turn"

# Sub-window 3 shows nothing unless the player gives it a view; opened and resized in play, it stays blank.
press alt+w v Down Down Down Return
sub=$(find_window '^Term-3$')
for size in "500 300" "700 420"; do
    read -r w h <<<"$size"
    resize_window 3 "$sub" "$w" "$h"
    grab_window "$sub" grabs/sub.png
    [[ $(brightest grabs/sub.png "$(picture_size grabs/sub.png | cut -d' ' -f1)" \
        "$(picture_size grabs/sub.png | cut -d' ' -f2)" 0 0) == 0 ]] ||
        fail "sub-window 3 at ${w} x ${h} shows something, though nothing is meant for it"
done

echo "the windows showed nothing beyond their cells, and an empty sub-window stayed blank"
