#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/file.h"

/// The version that every spoiler header names.
inline constexpr int spoiler_version[] = {0, 2, 0};

/// What a writer tells the player about its file.
struct SpoilerMessages {
    std::string_view cannot_create = "Cannot create spoiler file.";
    std::string_view created = "Successfully created a spoiler file.";
    std::string_view cannot_close = "Cannot close spoiler file.";
};
inline constexpr SpoilerMessages list_file_messages = {"Cannot create list file.", "Successfully created a list file.",
                                                       "Cannot close list file."};

/// A file of the user directory, open for writing; it tests false, after telling the player, when it cannot be made.
File open_spoiler_file(std::string_view name, const SpoilerMessages& messages = {});
/// Closes the file and says whether everything arrived.
void close_spoiler_file(File& file, const SpoilerMessages& messages = {});

/// The text on a line, then as many dashes as it has bytes.
void write_underlined_title(File& file, std::string_view title);

/// A header and its items, wrapped at 75 bytes on lines indented by four spaces. An empty list writes nothing.
void write_wrapped_list(File& file, std::string_view header, std::span<const std::string> items);
