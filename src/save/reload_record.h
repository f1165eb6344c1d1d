#pragma once

#include <cstdint>
#include <string>

class FileDescriptor;
struct creature_record;

// The reload record counts how often a character was loaded from an older savefile. It lives outside the savefile,
// one record of 140 bytes per character, found by a key made from the character's name and birth.

/// The file of every character's record, in the data folder.
std::string reload_record_path();

enum class ReloadSlot { time_at_save = 0, time_at_load = 1, reload_count = 2 };

/// Positions the file at the slot of the character's record; with `create`, a missing record is added at the end.
bool seek_reload_record_slot(const FileDescriptor& file, ReloadSlot slot, bool create);

/// 0 when the file, the character's record or the value is missing.
std::uint32_t read_reload_record_slot(ReloadSlot slot);
/// False when the file can be neither opened nor created, or the record cannot be reached.
bool write_reload_record_slot(ReloadSlot slot, std::uint32_t value);

/// Run when a savefile has been loaded: an older savefile, or the same one loaded again without a save between,
/// counts as a reload, and the load is noted.
void count_reloads(creature_record& player);
