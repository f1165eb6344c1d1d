#!/usr/bin/env bash
# Makes the seeds of every fuzz target: scripts/fuzz_seeds.sh BUILD-FOLDER SEED-FOLDER. The files that the game
# writes come from quellmire-fuzz-make-seeds; the shipped files are copied from the built library; small bitmaps
# of every depth and a sound list are made here; scripts/fuzz_fresh_seeds.py adds files written by hand.
set -euo pipefail
build=$(realpath "$1")
seeds=$2
mkdir -p "$seeds"
seeds=$(realpath "$seeds")
"$build/quellmire-fuzz-make-seeds" "$seeds"

lib=$build/lib
copy() {
    local target=$1
    shift
    mkdir -p "$seeds/$target"
    cp "$@" "$seeds/$target/"
}
for edit in "$lib"/edit/*_info.txt "$lib"/edit/*_info.csv; do
    table=$(basename "${edit%.*}")
    [[ $table == [qtw]_info || $table == misc ]] || copy "edit_file-$table" "$edit"
done
copy map_file "$lib"/edit/quest_*.txt "$lib"/edit/layout_*.txt
copy map_file-town "$lib"/edit/town_*.txt
copy pref_file "$lib"/pref/pref.prf "$lib"/pref/pref-win.prf "$lib"/pref/font.prf
copy pickup_rules "$lib"/pref/picktype.prf
mapfile -t help < <(ls -S "$lib"/help/*.txt | tail -n 6)
copy viewer "${help[@]}"

python3 - "$seeds" <<'PYTHON'
import os, struct, sys

seeds = sys.argv[1]
os.makedirs(f"{seeds}/bitmap", exist_ok=True)

def bitmap(depth, width, height, colours):
    row = (width * depth + 31) // 32 * 4
    pixels = b"".join(bytes((y * 7 + x) % 256 for x in range(row)) for y in range(abs(height)))
    palette = b"".join(bytes((i * 40 % 256, i * 90 % 256, i * 20 % 256, 0)) for i in range(colours))
    offset = 14 + 40 + len(palette)
    header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, depth, 0, len(pixels), 2835, 2835, colours, 0)
    return header + info + palette + pixels

for depth, colours in ((1, 2), (4, 16), (8, 256), (24, 0)):
    with open(f"{seeds}/bitmap/depth-{depth}.bmp", "wb") as out:
        out.write(bitmap(depth, 5, 3, colours))
with open(f"{seeds}/bitmap/top-down.bmp", "wb") as out:
    out.write(bitmap(8, 4, -2, 4))

# The first few entries of each large table and the first rows of each town's map beside the whole file: a short
# input reads many times faster, and what the fuzzer makes of it stays short.
def records(text):
    """The records of a CSV table: its lines, with the line breaks within a quoted field kept in their record."""
    record, quoted = [], False
    for line in text.split(b"\n"):
        record.append(line)
        quoted ^= line.count(b'"') % 2 == 1
        if not quoted:
            yield b"\n".join(record)
            record = []

def first_entries(text, csv, count=8):
    kept, entries = [], 0
    for line in records(text) if csv else text.split(b"\n"):
        # A CSV table's first line that is no comment names its columns.
        starts_entry = not line.startswith(b"#") if csv else line.startswith(b"N:")
        entries += starts_entry
        if starts_entry and entries > count + csv:
            break
        kept.append(line)
    return b"\n".join(kept) + b"\n"

def first_rows(text, count=12):
    lines = text.split(b"\n")
    rows = [i for i, line in enumerate(lines) if line.startswith(b"D:")][count:]
    return b"\n".join(line for i, line in enumerate(lines) if i not in set(rows))

large_file = 40 * 1024  # the feature table lies below: cut short, it lacks the features that the game names
for folder in os.listdir(seeds):
    if not folder.startswith("edit_file-") and folder != "map_file-town":
        continue
    for name in os.listdir(f"{seeds}/{folder}"):
        path = f"{seeds}/{folder}/{name}"
        if name.startswith("fresh-") or os.path.getsize(path) < large_file:
            continue
        with open(path, "rb") as whole:
            text = whole.read()
        stem, extension = os.path.splitext(name)
        short = first_rows(text) if folder == "map_file-town" else first_entries(text, extension == ".csv")
        part = "first-rows" if folder == "map_file-town" else "first-entries"
        with open(f"{seeds}/{folder}/{stem}-{part}", "wb") as out:
            out.write(short)

os.makedirs(f"{seeds}/sound_list", exist_ok=True)
with open(f"{seeds}/sound_list/sound.cfg", "w") as out:
    out.write("[Sound]\nhit=hit.wav miss.wav\nmiss = miss.wav\nflee=inner/../hit.wav\nwalk=a\twav\n"
              "[Other]\nlevel=hit.wav\n")
PYTHON

python3 "$(dirname "$0")/fuzz_fresh_seeds.py" "$seeds"
