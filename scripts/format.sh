#!/usr/bin/env bash
# Formats all C++ files. With --check it changes nothing and fails on a file that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

action=(-i)
if [[ ${1:-} == --check ]]; then action=(--dry-run --Werror); fi
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 32 clang-format "${action[@]}"
