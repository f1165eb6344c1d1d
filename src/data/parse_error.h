#pragma once

#include <cstddef>
#include <string_view>

/// What is wrong with a line of an edit file or map file. Messages show the numbers.
enum class ParseError {
    cannot_open = -1,
    none = 0,
    syntax = 1,
    number_beyond_table = 2,
    missing_record_header = 3,
    out_of_order = 4,
    unknown_flag = 5,
    unknown_directive = 6,
    buffer_full = 7,
    out_of_range = 8,
    too_few_fields = 9,
    unknown_terrain_tag = 10,
    unknown_column = 11,
};

/// The text that names an error in a message; `otherwise` for a code that has none.
std::string_view parse_error_text(ParseError error, std::string_view otherwise);

/// Abandons the line being parsed unless `condition` holds. The loop that reads the file catches the error.
inline void require(bool condition, ParseError error = ParseError::syntax) {
    if (!condition) throw error;
}

/// Gives `index` back when it lies in 0 to `count` - 1, and abandons the line otherwise.
inline int checked_index(int index, std::size_t count) {
    require(index >= 0 && static_cast<std::size_t>(index) < count, ParseError::out_of_range);
    return index;
}

/// Runs the steps of one line and gives the error that abandoned it, if any.
template <typename Steps>
ParseError catch_parse_error(Steps&& steps) {
    try {
        steps();
        return ParseError::none;
    } catch (ParseError error) {
        return error;
    }
}
