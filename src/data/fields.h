#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

enum class Quotes { ordinary, protect };

/// Splits a line at ':' and '/' into at most `limit` fields; the last holds all the rest. A backslash protects the next
/// character, and with `Quotes::protect` so do single quotes. Both stay in the text.
std::vector<std::string> split_fields(std::string_view text, int limit, Quotes quotes = Quotes::ordinary);

/// The pieces of a text between any of the `separators`, without the empty ones.
std::vector<std::string_view> split_at_any(std::string_view text, std::string_view separators);

/// The words of a list of flags.
inline std::vector<std::string_view> split_flag_words(std::string_view text) {
    return split_at_any(text, " |\n");
}

/// Whether a line of a map or preference file is empty, indented or a comment.
bool is_blank_or_comment(std::string_view line);

/// Fills an array with the numbers of a line's fields; the entries that the line does not give become 0.
template <typename Value, std::size_t Count>
void fill_from_fields(std::array<Value, Count>& values, std::string_view text) {
    values = {};
    for (std::size_t i = 0; const std::string& field : split_fields(text, Count)) {
        values[i++] = static_cast<Value>(leading_number(field));
    }
}
