#!/usr/bin/env bash
# Runs clang-tidy on the given sources, or on all of src/ and tools/.
set -euo pipefail
cd "$(dirname "$0")/.."

# clang takes neither g++'s precompiled headers nor its execution character set.
cmake --preset dev -B build/lint -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
sed -i 's/ -fexec-charset=CP932//; s/ -Werror//' build/lint/compile_commands.json

if (($#)); then printf '%s\n' "$@"; else find src tools -name '*.cpp'; fi |
    xargs -P "$(nproc)" -n 8 clang-tidy -p build/lint --quiet
