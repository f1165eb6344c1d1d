#!/usr/bin/env bash
# Runs clang-tidy on the given sources, or on all of src/, tools/ and tests/. LINT_JOBS sets how many run at once.
set -euo pipefail
cd "$(dirname "$0")/.."

# clang takes neither g++'s precompiled headers nor its execution character set.
cmake --preset dev -B build/lint -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
sed -i 's/ -fexec-charset=CP932//; s/ -Werror//' build/lint/compile_commands.json

# For every file clang-tidy also prints how many warnings it left out, in headers that are not ours; only findings are
# kept. Each run filters its own output, so that lines of runs side by side are not mixed before the filter.
lint_files() {
    local output status=0
    output=$(clang-tidy -p build/lint --quiet "$@" 2>&1) || status=$?
    [[ -z $output ]] || grep -Ev '^[0-9]+ warnings? generated\.$' <<<"$output" || true
    return "$status"
}
export -f lint_files
if (($#)); then printf '%s\n' "$@"; else find src tools tests -name '*.cpp'; fi |
    xargs -P "${LINT_JOBS:-$(nproc)}" -n 8 bash -c 'lint_files "$@"' lint_files
