/*
 * Keeps three numbers per character in one shared file and uses them to notice when an older
 * savefile is loaded. Every access goes through `seek_reload_record_slot`, which walks the records
 * until the key matches and leaves the file at the wanted slot. `count_reloads` compares the noted
 * times with the loaded play time, raises the count if needed, and then notes this load.
 */
#include "save/reload_record.h"

#include <array>
#include <cstring>
#include <limits>
#include <string>

#include "core/directories.h"
#include "core/file_descriptor.h"
#include "core/format.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "model/creature.h"
#include "model/game_time.h"

namespace {

// A record is three slots of 4 bytes, 12 in all, followed by the 128-byte key: 140 bytes.
constexpr int slot_bytes = 4;
constexpr int slots_size = 3 * slot_bytes;
constexpr int key_size = 128;
constexpr int record_size = slots_size + key_size;
/// Changing it loses every record.
constexpr std::uint8_t scramble_multiplier = 0x5B;

using KeyField = std::array<char, key_size>;

// The key depends on the savefile name, class, personality and age, so a change in any of them
// leads to another record. The text is cut to 127 bytes, which leaves at least one 0 at the end.
// Each byte is combined with the low 8 bits of its position times the multiplier: 0x5B, 0xB6, then
// 0x11 from 0x111.
KeyField scrambled_key() {
    const creature_record& player = player_creature;
    const std::string text = cut_text(format_text("%s.%d%d%d", savefile_base_name, index_of(player.class_index),
                                                  index_of(player.personality), player.age),
                                      key_size - 1);
    KeyField key{};
    for (std::size_t d = 0; d < text.size(); ++d) {
        key[d] = static_cast<char>(static_cast<std::uint8_t>(text[d]) ^
                                   static_cast<std::uint8_t>((d + 1) * scramble_multiplier));
    }
    return key;
}

/// Compared as texts: a scrambled byte that happens to be 0 ends both.
bool keys_match(const KeyField& a, const KeyField& b) {
    return std::strncmp(a.data(), b.data(), key_size) == 0;
}

// The slots of a new record are 0, the same value a reader gets for a missing record.
bool append_record(const FileDescriptor& file, std::int64_t offset, const KeyField& key) {
    std::array<char, record_size> record{};
    std::memcpy(record.data() + slots_size, key.data(), key_size);
    return file.seek(offset) && write_block(file, record.data(), record.size());
}

} // namespace

std::string reload_record_path() {
    return build_file_path(data_dir, "z_info_j.raw");
}

// On success the file stands at the slot, and callers must read or write at once without seeking
// again. Records lie back to back: the third begins at byte 280, its key at 292.
bool seek_reload_record_slot(const FileDescriptor& file, ReloadSlot slot, bool create) {
    const KeyField key = scrambled_key();
    std::int64_t offset = 0;
    for (;; offset += record_size) {
        if (!file || !file.seek(offset + slots_size)) return false;
        KeyField stored{};
        if (!read_block(file, stored.data(), stored.size())) {
            // The end of the file, or a record cut short, which a new one replaces.
            if (!create || !append_record(file, offset, key)) return false;
            break;
        }
        if (keys_match(stored, key)) break;
    }
    // Goes back from the end of the key to the slot, for a record just found and one just added
    // alike.
    return file.seek(offset + index_of(slot) * slot_bytes);
}

std::uint32_t read_reload_record_slot(ReloadSlot slot) {
    const FileDescriptor file = open_file_descriptor(reload_record_path(), FileAccess::read);
    std::array<std::uint8_t, slot_bytes> bytes{};
    if (!seek_reload_record_slot(file, slot, false) || !read_block(file, bytes.data(), bytes.size())) return 0;
    // Lowest byte first, whatever the machine: 0x10, 0x27, 0, 0 gives 10,000. The top byte is
    // widened to unsigned before the shift, since it could reach the sign bit of an int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Creation is tried only after opening has failed, so an existing file keeps its records. Only the
// four bytes of the slot are overwritten.
bool write_reload_record_slot(ReloadSlot slot, std::uint32_t value) {
    const std::string path = reload_record_path();
    FileDescriptor file = open_file_descriptor(path, FileAccess::read_write);
    if (!file) file = create_file_exclusive(path, 0644);
    if (!file || !seek_reload_record_slot(file, slot, true)) return false;
    const std::array<std::uint8_t, slot_bytes> bytes = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value >> 16),
        static_cast<std::uint8_t>(value >> 24)};
    return write_block(file, bytes.data(), bytes.size());
}

// An older savefile carries an older count, so the higher of the two is kept. If the last save was
// noted at 5,000 seconds and the loaded game stands at 4,000, it is a reload; so is a load at the
// very time noted by the previous load.
void count_reloads(creature_record& player) {
    const std::uint32_t recorded = read_reload_record_slot(ReloadSlot::reload_count);
    if (recorded > player.reload_count) player.reload_count = recorded;
    const bool reloaded = read_reload_record_slot(ReloadSlot::time_at_save) > play_time_seconds ||
                          read_reload_record_slot(ReloadSlot::time_at_load) == play_time_seconds;
    if (reloaded) {
        // A damaged record may hold the highest count already: the count stays there rather than start at 0.
        if (player.reload_count < std::numeric_limits<std::uint32_t>::max()) ++player.reload_count;
        write_reload_record_slot(ReloadSlot::reload_count, player.reload_count);
    }
    // Must follow the comparison above; written earlier, it would make every load look like a
    // repeated one.
    write_reload_record_slot(ReloadSlot::time_at_load, play_time_seconds);
}
