#!/usr/bin/env bash
# A game left in the arena keeps the town floor in a file beside the savefile. When the keys run out the tool must
# take that file away, as a finished game does, so that loading the savefile again goes straight back to the fight.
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
