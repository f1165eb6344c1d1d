#include "save/savefile_body.h"

#include <ctime>

#include "core/format.h"
#include "core/random.h"
#include "model/creature.h"
#include "model/grid.h"
#include "monster/monster_list.h"
#include "save/floor_packing.h"
#include "save/floor_save.h"
#include "save/load_notes.h"
#include "save/save_floors.h"
#include "save/save_stream.h"
#include "save/savefile.h"
#include "save/savefile_blocks.h"
#include "save/savefile_extension.h"
#include "world/generate/generate_floor.h"

namespace {

constexpr std::uint8_t major_version = 0;
constexpr std::uint8_t minor_version = 2;
constexpr std::uint8_t patch_version = 0;
constexpr std::size_t clear_header_size = 4;

/// The blocks up to the player's, which writer and reader share.
void world_blocks(SaveStream& stream, const SavefileExtension* extension) {
    version_and_header_blocks(stream);
    random_generator_block(stream);
    option_block(stream);
    message_block(stream);
    unique_block(stream, extension);
    object_kind_block(stream);
    quest_blocks(stream, extension);
    wilderness_block(stream);
    artifact_block(stream);
}

int shown_major(int major) {
    return major >= 10 ? major - 10 : major;
}

void read_floors_block(SaveStream& stream, const SavefileExtension* extension) {
    note_load_progress("ダンジョン復元中...");
    if (read_save_floors(stream, extension != nullptr ? &extension->floors : nullptr) != 0) {
        throw SaveError(static_cast<int>(FloorReadError::floors_unreadable), "ダンジョンデータ読み込み失敗");
    }
}

/// The player rides a monster of the floor that was read, or none.
void check_mount() {
    const int mount = player_creature.mount_index;
    if (mount != 0 && (mount < 0 || mount >= monster_list_end || !monster_exists(monster_list[mount]))) {
        throw SaveError(static_cast<int>(FloorReadError::floors_unreadable), "ダンジョンデータ読み込み失敗");
    }
}

int read_body(std::span<const std::uint8_t> bytes) {
    const auto found = extension_block::find(bytes);
    const std::optional<SavefileExtension> extension =
        found ? std::optional(read_extension(found->plain)) : std::nullopt;
    const SavefileExtension* given = extension ? &*extension : nullptr;

    SaveStream stream = SaveStream::reader(bytes.subspan(clear_header_size), savefile_seed_byte);
    stream.text_code = SaveTextCode::undecided;
    world_blocks(stream, given);
    player_blocks(stream, {});
    if (!player_creature.is_dead) {
        read_floors_block(stream, given);
        check_mount();
        ghost_block(stream);
    }
    stream.check_sums();
    return 0;
}

} // namespace

std::string write_savefile_body() {
    save_time = static_cast<std::uint32_t>(std::time(nullptr));
    ++save_count;
    const FloorPacking packing = pack_current_floor();
    const auto seed = static_cast<std::uint8_t>(random_below(256));
    std::string bytes = {static_cast<char>(major_version), static_cast<char>(minor_version),
                         static_cast<char>(patch_version), static_cast<char>(seed)};

    SaveStream stream = SaveStream::writer(seed);
    SavefileExtension extension = extension_of_game();
    world_blocks(stream, nullptr);
    player_blocks(stream, packing);
    if (!player_creature.is_dead) {
        write_save_floors(stream, packing, extension.floors);
        ghost_block(stream);
    }
    stream.write_sums();
    // Every creature record of the floor's monsters again, after the sums; nothing reads it.
    write_packed_monsters(stream, packing);
    bytes += stream.stored();
    extension_block::append(bytes, extension_plain_bytes(extension), seed);
    return bytes;
}

int read_savefile_body(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < clear_header_size) return stream_error_code;
    savefile_major = bytes[0];
    savefile_minor = bytes[1];
    savefile_patch = bytes[2];
    savefile_seed_byte = bytes[3];
    note_load_progress(
        format_text("バージョン %d.%d.%d のセーブ・ファイルをロード中...", shown_major(bytes[0]), bytes[1], bytes[2]));
    // The reason for a refusal is shown with the sub-windows drawn: nothing read before the fault is left there to be
    // drawn, neither the character (riding a monster of a floor that was never read, say) nor the floor half read.
    // The floor found before the read is wiped by the read of the first floor, and there is none at the start.
    const creature_record before = player_creature;
    try {
        return read_body(bytes);
    } catch (const SaveError& error) {
        wipe_floor(player_creature);
        player_creature = before;
        if (error.what()[0] != '\0') note_load_progress(error.what());
        return error.code;
    }
}
