#!/usr/bin/env bash
# Letters keep their tails: a note of "xg_" is drawn on the message line of the main window and in the messages of
# a sub-window, at the first window's own font size and at sizes and weights that a player may choose, without and
# with double-width tiles. The ink of "g" and of "_" reaches below that of "x" and ends above the last row of
# pixels of its cell, which every character leaves free: a character cut off at the foot of its cell, or painted
# over by the row below, leaves ink in that row.
set -euo pipefail
source "$(dirname "$0")/window_session.sh" "$1"

main_border=2
sub_border=1
sub_cols=20
sub_rows=6

# The lowest row of a part of a picture, given as width, height, left and top, that holds a pixel other than
# black, counted from the part's top; -1 when it is all black.
lowest_ink() {
    convert "$1" -crop "$2x$3+$4+$5" +repage txt:- |
        awk -F'[,: ]+' 'BEGIN {y = -1} NR > 1 && !/#000000/ && $2 > y {y = $2} END {print y}'
}

# Where the note lies in a window's text, as "row column"; columns count the cells.
note_place() {
    local screen=$1 row line prefix
    row=$(grep -n 'xg_' "$screen" | tail -1 | cut -d: -f1)
    [[ -n $row ]] || fail "the note is not in $screen: $(cat "$screen")"
    line=$(sed -n "${row}p" "$screen" | iconv -f UTF-8 -t CP932)
    prefix=${line%%xg_*}
    echo "$((row - 1)) $(LC_ALL=C; echo ${#prefix})"
}

# Fails unless the "g" and the "_" of the note are whole in their cells; given the picture of a window, the size
# of its cells, the left and top of the first cell, and the row and column of the note's "x".
expect_whole_tails() {
    local picture=$1 cell_width=$2 cell_height=$3 left=$4 top=$5 row=$6 column=$7 what=$8
    local y=$((top + row * cell_height)) x_ink lowest offset=1 character
    x_ink=$(lowest_ink "$picture" "$cell_width" "$cell_height" $((left + column * cell_width)) "$y")
    ((x_ink >= 0)) || fail "$what: the x of the note is not drawn"
    for character in g _; do
        lowest=$(lowest_ink "$picture" "$cell_width" "$cell_height" $((left + (column + offset) * cell_width)) "$y")
        ((lowest > x_ink)) || fail "$what: the $character of the note does not reach below the x (row $lowest, the x $x_ink)"
        ((lowest < cell_height - 1)) ||
            fail "$what: the $character of the note reaches the foot of its cell, $cell_height pixels high: it is cut off"
        offset=$((offset + 1))
    done
}

cases=(
    # what                              the main window's settings      the sub-window's   the game's
    "the first window's own size"       ""                              "FontHgt=16"       ""
    "8 pixels"                          "FontHgt=8"                     "FontHgt=8"        ""
    "20 pixels, bold"                   "FontHgt=20\r\nFontWgt=700"     "FontHgt=20"       ""
    "27 pixels, double-width tiles"     "FontHgt=27"                    "FontHgt=27"       "Bigtile=1"
)
for ((i = 0; i < ${#cases[@]}; i += 4)); do
    what=${cases[i]}
    # The sub-window at the top left, clear of the main window, which would hide it from the display.
    printf "[Grymire]\r\n${cases[i + 3]}\r\n[Term-0]\r\nPositionX=330\r\nPositionY=0\r\n${cases[i + 1]}\r\n" >quellmire.INI
    printf "[Term-1]\r\nVisible=1\r\nNumCols=$sub_cols\r\nNumRows=$sub_rows\r\nPositionX=0\r\nPositionY=0\r\n" >>quellmire.INI
    printf "${cases[i + 2]}\r\n" >>quellmire.INI
    start_game
    new_character
    press shift+semicolon x g shift+minus Return
    sub=$(find_window '^Term-1$')

    grab_window "$window" grabs/main.png
    read -r width height <<<"$(identify -format '%w %h' grabs/main.png)"
    menu=$(menu_bar_height grabs/main.png)
    read -r row column <<<"$(note_place shots/screen.txt)"
    expect_whole_tails grabs/main.png $(((width - 2 * main_border) / 80)) $(((height - menu - 2 * main_border) / 24)) \
        $main_border $((menu + main_border)) "$row" "$column" "the main window at $what"

    grab_window "$sub" grabs/sub.png
    read -r width height <<<"$(identify -format '%w %h' grabs/sub.png)"
    read -r row column <<<"$(note_place shots/screen-1.txt)"
    expect_whole_tails grabs/sub.png $(((width - 2 * sub_border) / sub_cols)) $(((height - 2 * sub_border) / sub_rows)) \
        $sub_border $sub_border "$row" "$column" "the sub-window at $what"

    press_to_end "saving and quitting at $what" ctrl+x Return Escape
    rm -f lib/save/* quellmire.INI
done
echo "the tails of g and _ were whole in every cell"
