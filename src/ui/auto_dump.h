#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/format.h"

// The editors save what the player made as a marked block at the end of a preference file. Saving a block of the
// same kind again first removes the old one, and the player's own lines around the blocks stay as they are.

/// The path of the block file of this name in the player's folder; nothing, after telling the player that the file
/// cannot be opened, when the name is empty or would leave the folder.
std::optional<std::string> user_block_path(std::string_view name);

/// Removes the file's old block of this mark and opens a new one; false, after telling the player, when the file
/// cannot be written.
bool open_auto_dump(const std::string& path, std::string_view mark);

/// Writes lines into the open block.
void auto_dump_write(std::string_view text);
template <typename... Arguments>
void auto_dump_printf(std::string_view format, const Arguments&... arguments) {
    auto_dump_write(format_text(format, arguments...));
}

/// Ends the block with the count of its lines, which tells a later removal that it is whole.
void close_auto_dump();

/// Removes the block of the current mark from the file, if it is there and whole.
void remove_auto_dump_block(const std::string& path);
