#!/usr/bin/env bash
# A game left in the arena keeps the town floor in a file beside the savefile. When the keys run out the tool must
# take that file away, as a finished game does, so that loading the savefile again goes straight back to the fight.
# The same holds when the keys run out on the way down, while the floor just left is in its file.
set -euo pipefail
headless=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Born in the lighthouse city, walk to the arena, step into the ring and save there.
"$headless" play --seed 1 --dir "$work" 'a\r\r\r\r\r\rb\e\e\e\e\r\r666666666666666666633a^S' >"$work/first.txt"
grep -q 'アリーナ' "$work/first.txt" || { echo "the arena was not reached"; cat "$work/first.txt"; exit 1; }

shopt -s nullglob
leftovers=("$work"/lib/save/*.F*)
if ((${#leftovers[@]})); then
    echo "floor files left beside the savefile: ${leftovers[*]}"
    exit 1
fi

savefile=("$work"/lib/save/*)
"$headless" play --seed 1 --dir "$work" --load "${savefile[0]}" '' >"$work/second.txt"
if grep -q 'テンポラリ' "$work/second.txt" || ! grep -q 'アリーナ' "$work/second.txt"; then
    echo "the saved arena did not come back cleanly"
    cat "$work/second.txt"
    exit 1
fi
echo "resumed in the arena"

# Born in the beginners' village, walk into the cave's mouth and stop at the message of the way in.
"$headless" play --seed 3 --dir "$work/down" '\r\r\r\r\r\r\r\r\e\e\r\r\r\r114> y' >"$work/down.txt"
grep -q '葦の根の穴へ入った' "$work/down.txt" || { echo "the cave was not entered"; cat "$work/down.txt"; exit 1; }
leftovers=("$work"/down/lib/save/*.F*)
if ((${#leftovers[@]})); then
    echo "floor files left beside the savefile on the way down: ${leftovers[*]}"
    exit 1
fi
echo "no floor left behind on the way down"
