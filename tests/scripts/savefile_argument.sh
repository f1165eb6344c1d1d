#!/usr/bin/env bash
# What play.sh opens for each way a player may name a savefile.
set -euo pipefail
source "$(dirname "$0")/../../scripts/savefile_argument.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home
mkdir -p "$home/lib/save" "$work/here/saves"
touch "$home/lib/save/旅人" "$home/lib/save/Mina" "$work/here/saves/Mina" "$work/here/Mina"
cd "$work/here"

failed=0
expect() {
    local argument=$1 wanted=$2 got
    got=$(savefile_argument "$argument" "$home")
    if [[ $got != "$wanted" ]]; then
        echo "'$argument' opened '$got', not '$wanted'"
        failed=1
    fi
}
# A character's name alone is its savefile in the save folder.
expect 旅人 "$home/lib/save/旅人"
# A path is taken as it stands, from where play.sh was started; a file here goes before the save folder's.
expect saves/Mina "$work/here/saves/Mina"
expect Mina "$work/here/Mina"
expect "$home/lib/save/旅人" "$home/lib/save/旅人"
# A name that is neither stays as given, for the game to say it is missing.
expect 誰か "$work/here/誰か"
exit $failed
