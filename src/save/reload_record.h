#pragma once

#include <cstdint>

enum class ReloadSlot { time_at_save = 0, time_at_load = 1, reload_count = 2 };

/// 0 when the file, the character's record or the value is missing.
std::uint32_t read_reload_record_slot(ReloadSlot slot);
bool write_reload_record_slot(ReloadSlot slot, std::uint32_t value);
