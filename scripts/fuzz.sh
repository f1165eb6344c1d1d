#!/usr/bin/env bash
# Fuzzes one reader for a while: scripts/fuzz.sh TARGET MINUTES [ARGUMENT...], such as `scripts/fuzz.sh savefile 15`
# or `scripts/fuzz.sh edit_file 15 k_info`. Builds the target in the fuzz preset (AFL++ in its GCC mode, with the
# address and undefined-behaviour sanitizers), makes the seeds once, and runs afl-fuzz on one core. The findings
# are left in build/fuzz/findings/TARGET[-ARGUMENT]/, under crashes/ and hangs/.
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# < 2)); then
    echo "usage: $0 TARGET MINUTES [ARGUMENT...]" >&2
    exit 2
fi
target=$1 minutes=$2
shift 2

source scripts/packages.sh
install_missing_packages afl++

build=build/fuzz
program=quellmire-fuzz-${target//_/-}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$program" quellmire-fuzz-make-seeds library
[[ -d $build/seeds ]] || scripts/fuzz_seeds.sh "$build" "$build/seeds"

name=$target${1:+-$1}
seeds=$build/seeds/$name
[[ -d $seeds ]] || { echo "no seeds for $name in $build/seeds" >&2; exit 2; }
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1
# A savefile or a town's map is large and reads slowly: trimming one seed would take the whole run.
case $name in savefile* | map_file-town) export AFL_DISABLE_TRIM=1 ;; esac
exec afl-fuzz -i "$seeds" -o "$build/findings/$name" -m none -t 10000 -V $((minutes * 60)) \
    -- "$build/$program" "$@" @@
