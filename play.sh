#!/usr/bin/env bash
# Builds Quellmire, installs it for this user and starts it. An argument names a savefile to resume.
set -euo pipefail

savefile=()
if (($#)); then savefile=("$(realpath "$1")"); fi
home=$(realpath -m "${XDG_DATA_HOME:-$HOME/.local/share}/quellmire")

cd "$(dirname "$0")"
source scripts/packages.sh
install_missing_packages "${game_packages[@]}"

cmake --preset release -DQUELLMIRE_TESTS=OFF >/dev/null
cmake --build --preset release
cmake --install build/release --prefix "$home" >/dev/null

cd "$home"
exec ./quellmire "${savefile[@]}"
