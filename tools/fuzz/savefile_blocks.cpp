/*
 * Pairs the name of each savefile block with a function that reads it from a stream and one that
 * gives its plain bytes. The readers work on the caller's stream, while the writers make their own
 * bytes from the game as it stands. Blocks whose functions need more than a stream go through
 * small adapters that add the extension, the packed floor or the floor marks. The uniques, quests
 * and floors read with an extension held here, so `take_extension_of` has to run before them;
 * until then they are given a null one.
 */
#include "fuzz/savefile_blocks.h"

#include <optional>

#include "core/format.h"
#include "core/path.h"
#include "fuzz/fuzz_target.h"
#include "model/saved_floor.h"
#include "monster/uniques.h"
#include "save/creature_save.h"
#include "save/floor_marks.h"
#include "save/floor_packing.h"
#include "save/save_floors.h"
#include "save/save_stream.h"
#include "save/savefile_blocks.h"
#include "save/savefile_extension.h"
#include "world/floor/saved_floors.h"

namespace {

std::optional<SavefileExtension> file_extension;

// Points into `file_extension`, so a later `take_extension_of` changes what it points to.
const SavefileExtension* extension() {
    return file_extension ? &*file_extension : nullptr;
}

/// The plain bytes that a block's writer gives.
template <void (*block)(SaveStream&)>
std::string written() {
    SaveStream stream = SaveStream::writer(0);
    stream.keep_plain(true);
    block(stream);
    return stream.plain();
}

void read_uniques(SaveStream& stream) {
    unique_block(stream, extension());
}

void write_uniques(SaveStream& stream) {
    unique_block(stream, nullptr);
}

void read_quests(SaveStream& stream) {
    quest_blocks(stream, extension());
}

void write_quests(SaveStream& stream) {
    quest_blocks(stream, nullptr);
}

// A read has no floor to hand over, so the second argument is empty; the writer packs the current
// floor for it.
void read_player(SaveStream& stream) {
    player_blocks(stream, {});
}

void write_player(SaveStream& stream) {
    player_blocks(stream, pack_current_floor());
}

/// The table of kept floors as the good savefile left it, taken before any input has changed it: a floor block
/// gives only the rows that it counts, and the others stay as they were.
std::optional<decltype(saved_floors)> floors_as_loaded;

void read_floors(SaveStream& stream) {
    // Put back at the start of a read rather than at its end, so that a read that ended in a throw
    // needs no tidying.
    if (floors_as_loaded) {
        saved_floors = *floors_as_loaded;
    } else {
        floors_as_loaded = saved_floors;
    }
    // The loader asks before it writes over kept floors' files that are there already; a load has none.
    for (int number = 0; number < max_saved_floors; ++number) delete_file_by_name(saved_floor_path(number));
    const std::vector<FloorMarks>* marks = extension() ? &extension()->floors : nullptr;
    // The error comes back as a number and is thrown on, so that a caller catches one kind of
    // refusal for every block.
    if (const int error = read_save_floors(stream, marks); error != 0) {
        throw SaveError(error, "");
    }
}

void write_floors(SaveStream& stream) {
    std::vector<FloorMarks> marks;
    write_save_floors(stream, pack_current_floor(), marks);
}

/// The extension block is plain bytes of its own, found at the end of the file.
void read_extension_block(SaveStream& stream) {
    std::string plain;
    while (!stream.at_end()) plain += static_cast<char>(stream.next_byte());
    // Only the game's species data take this extension; `file_extension` keeps the one that the
    // other blocks read with.
    apply_species_extension(read_extension(plain));
}

std::string write_extension_block() {
    SavefileExtension extension = extension_of_game();
    return extension_plain_bytes(extension);
}

// Where one function stands in both columns, the stream's direction decides whether it reads or
// writes.
constexpr SavefileBlock blocks[] = {
    {"header", version_and_header_blocks, written<version_and_header_blocks>},
    {"random", random_generator_block, written<random_generator_block>},
    {"options", option_block, written<option_block>},
    {"messages", message_block, written<message_block>},
    {"uniques", read_uniques, written<write_uniques>},
    {"kinds", object_kind_block, written<object_kind_block>},
    {"quests", read_quests, written<write_quests>},
    {"wilderness", wilderness_block, written<wilderness_block>},
    {"artifacts", artifact_block, written<artifact_block>},
    {"player", read_player, written<write_player>},
    {"floors", read_floors, written<write_floors>},
    {"ghost", ghost_block, written<ghost_block>},
    {"extension", read_extension_block, write_extension_block},
};

} // namespace

std::span<const SavefileBlock> savefile_blocks() {
    return blocks;
}

// The reference is to a row of the constant table, so a caller may keep its address.
const SavefileBlock& savefile_block_named(std::string_view name) {
    for (const SavefileBlock& block : blocks) {
        if (block.name == name) return block;
    }
    fuzz_fault(format_text("the savefile has no block called %s", name));
}

std::string first_uniques_written(int count) {
    SaveStream stream = SaveStream::writer(0);
    stream.keep_plain(true);
    // The count written has to match the records that follow: asked for 10 where 4 exist, it
    // writes 4 and then four records.
    count = std::min(count, static_cast<int>(unique_creature_records.size()));
    stream.constant(count, 2);
    for (int unique = 0; unique < count; ++unique) write_save_creature(stream, unique_creature_records[unique]);
    return stream.plain();
}

void take_extension_of(const std::string& savefile_bytes) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(savefile_bytes.data()), savefile_bytes.size());
    // Bytes without an extension leave the one taken before, if any, in place.
    if (const auto found = extension_block::find(bytes)) file_extension = read_extension(found->plain);
}
