#pragma once

#include <string>
#include <string_view>

inline constexpr int message_slot_count = 2048;

/// Messages logged since the current command began.
inline int new_message_count = 0;

/// Logs a text in entries of at most 80 bytes. An immediate repeat is folded into the newest entry.
void add_to_message_log(std::string_view text);

/// The message `age` places before the newest; empty beyond the oldest.
std::string get_recent_message(int age);

int message_count();

void clear_message_log();
