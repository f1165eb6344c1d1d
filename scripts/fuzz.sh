#!/usr/bin/env bash
# Fuzzes one reader for a while: scripts/fuzz.sh [--sanitizers] TARGET MINUTES [ARGUMENT...], such as
# `scripts/fuzz.sh savefile 15`, `scripts/fuzz.sh edit_file 15 k_info` or `scripts/fuzz.sh savefile_block 15 player`.
#
# By default the target is built in the fuzz-pc preset (optimised, without the sanitizers, each basic block counted
# by GCC's own coverage calls), which runs several times faster, and every input that the run kept, crashed or hung
# on is then replayed by the same target built in the fuzz preset (AFL++'s GCC mode with the address and
# undefined-behaviour sanitizers); an input that faults there is copied to findings/NAME/sanitizers/. With --sanitizers the run itself
# uses the fuzz preset. The seeds are made once; the findings are left in build/fuzz/findings/NAME/, under
# default/crashes/ and default/hangs/.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=fuzz-pc
if [[ ${1:-} == --sanitizers ]]; then
    preset=fuzz
    shift
fi
if (($# < 2)); then
    echo "usage: $0 [--sanitizers] TARGET MINUTES [ARGUMENT...]" >&2
    exit 2
fi
target=$1 minutes=$2
shift 2

source scripts/packages.sh
install_missing_packages afl++

program=quellmire-fuzz-${target//_/-}
build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j3 --target "$program" quellmire-fuzz-make-seeds library
}
build fuzz
[[ $preset == fuzz ]] || build "$preset"
seeds_root=build/fuzz/seeds
[[ -d $seeds_root ]] || scripts/fuzz_seeds.sh build/fuzz "$seeds_root"

name=$target${1:+-$1}
seeds=$seeds_root/$name
[[ -d $seeds ]] || { echo "no seeds for $name in $seeds_root" >&2; exit 2; }
findings=build/fuzz/findings/$name
mkdir -p build/fuzz/findings
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1
# The instrumentation numbers branches below 65536: a larger map only costs time at every execution.
export AFL_MAP_SIZE=65536
# Every input starts from the fork server's memory and faults in each page that it touches; the large buffers of a
# savefile or a table's cache fault in far fewer of them when the allocator takes huge pages.
export GLIBC_TUNABLES=glibc.malloc.hugetlb=1
# A savefile or a large block reads slowly: trimming one seed would take much of the run.
case $name in savefile | savefile-sums | savefile_block-uniques) export AFL_DISABLE_TRIM=1 ;; esac
# Every input goes through files: the fuzzer's copy of it, and the scratch library into which the target writes it
# beside the game's own files. On a file system in memory none of that waits for a journal. Each run has a folder
# of its own there, as the fuzzer's copy has the same name in every run.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    TMPDIR=$(mktemp -d "/dev/shm/fuzz-$name.XXXXXX")
    export TMPDIR AFL_TMPDIR=$TMPDIR
    trap 'rm -rf "$TMPDIR"' EXIT
fi
status=0
afl-fuzz -i "$seeds" -o "$findings" -m none -t 10000 -V $((minutes * 60)) \
    -- "build/$preset/$program" "$@" @@ || status=$?

# Whatever the optimised build passed over, the sanitizers may still catch: every input it kept goes through the
# sanitizer build, each in a fork of one that has started once, and each one that faults there is copied aside.
if [[ $preset != fuzz ]]; then
    mkdir -p "$findings/sanitizers"
    inputs=$(mktemp)
    find "$findings/default/queue" "$findings/default/crashes" "$findings/default/hangs" -maxdepth 1 -name 'id:*' \
        >"$inputs"
    QUELLMIRE_FUZZ_REPLAY=1 "build/fuzz/$program" "$@" "$inputs" 2>/dev/null |
        while IFS= read -r faulted; do cp "$faulted" "$findings/sanitizers/"; done || status=1
    replayed=$(wc -l <"$inputs")
    rm -f "$inputs"
    faults=$(find "$findings/sanitizers" -type f | wc -l)
    echo "replayed under the sanitizers: $replayed inputs, $faults faults (in $findings/sanitizers/)"
    ((faults == 0)) || status=1
fi
exit "$status"
