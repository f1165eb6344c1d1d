#pragma once

#include <optional>
#include <string_view>

class File;

/// Sends what `spoiler_write_wrapped` lays out to the file, and starts with an empty line.
void start_wrapped_spoiler_text(File& file);

/// Adds text to the paragraph, which wraps at 75 bytes and never breaks before a closing mark of Japanese text.
/// Nothing ends the paragraph.
void spoiler_write_wrapped(std::optional<std::string_view> text);

/// Hands a text of the tables to the paragraph writer.
void spoiler_text_hook(std::string_view text);
