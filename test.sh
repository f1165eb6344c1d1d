#!/usr/bin/env bash
# Builds Quellmire and runs every test. An argument names the preset: sanitize (the default), dev or release.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-sanitize}

source scripts/packages.sh
install_missing_packages "${game_packages[@]}" "${test_packages[@]}"

cmake --preset "$preset" -DQUELLMIRE_TESTS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
