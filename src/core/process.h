#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/format.h"

/// Receives warnings. Without it they go to the standard error stream, after `program_name`.
inline void (*log_hook)(std::string_view text) = nullptr;
/// Runs before the process ends, with the farewell text if there is one.
inline void (*quit_hook)(std::optional<std::string_view> text) = nullptr;
/// Runs first when memory is exhausted.
inline void (*fatal_hook)(std::optional<std::string_view> text) = nullptr;
inline std::string program_name;
/// Set when this copy ends because another running copy holds what it came for. What it read at its start, such as
/// the window layout, is then the other copy's to keep, and the quit hook leaves it as that copy writes it.
inline bool giving_way_to_another_copy = false;

void log_line(std::string_view text);

template <typename... Arguments>
void log_formatted(std::string_view format, const Arguments&... arguments) {
    log_line(format_text(format, arguments...));
}

/// Ends the process: with code 0 for no text, with the number that a text such as "-3" or "+2" spells,
/// and with code 1, after logging it, for any other text.
[[noreturn]] void quit_with_code(std::optional<std::string_view> text = std::nullopt);

template <typename... Arguments>
[[noreturn]] void quit_formatted(std::string_view format, const Arguments&... arguments) {
    quit_with_code(format_text(format, arguments...));
}

[[noreturn]] void abort_out_of_memory();

/// Makes every failed allocation end the program through `abort_out_of_memory`. Call it first thing in `main`.
void install_out_of_memory_handler();
