#!/usr/bin/env bash
# Builds Quellmire, installs it for this user and starts it. An argument names a savefile to resume.
set -euo pipefail

home=$(realpath -m "${XDG_DATA_HOME:-$HOME/.local/share}/quellmire")
source "$(dirname "$0")/scripts/savefile_argument.sh"
savefile=()
if (($#)); then savefile=("$(savefile_argument "$1" "$home")"); fi

cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages "${game_packages[@]}"

cmake --preset release -DQUELLMIRE_TESTS=OFF >/dev/null
cmake --build --preset release
cmake --install build/release --prefix "$home" >/dev/null

cd "$home"
exec ./quellmire "${savefile[@]}"
