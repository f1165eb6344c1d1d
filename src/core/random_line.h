#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A random line from the section for `id` of a text file in `file_dir`; nothing when there is none.
std::optional<std::string> random_line_from_file(std::string_view name, int id = 0);

/// The same for id 0, drawn up to ten times until the line holds Japanese text.
std::optional<std::string> random_japanese_line_from_file(std::string_view name);
