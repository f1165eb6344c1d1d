#include "data/fields.h"

#include <algorithm>

namespace {

/// The place after the character at `at`.
std::size_t after_character(std::string_view text, std::size_t at) {
    return std::min(text.size(), at + character_at(text, at).size());
}

/// The same, but a backslash takes the next character with it.
std::size_t after_escaped_character(std::string_view text, std::size_t at) {
    const bool escaped = at < text.size() && text[at] == '\\';
    return after_character(text, escaped ? at + 1 : at);
}

/// The place of the separator that ends the field at `at`, or the end of the text. Supplies missing closing quotes.
std::size_t find_field_end(std::string& text, std::size_t at, Quotes quotes) {
    while (at < text.size() && text[at] != ':' && text[at] != '/') {
        if (quotes == Quotes::protect && text[at] == '\'') {
            at = after_escaped_character(text, at + 1);
            if (at < text.size()) text[at++] = '\'';
        } else {
            at = after_escaped_character(text, at);
        }
    }
    return at;
}

} // namespace

std::vector<std::string> split_fields(std::string_view line, int limit, Quotes quotes) {
    std::string text(line);
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (std::ssize(fields) < limit - 1) {
        const std::size_t end = find_field_end(text, start, quotes);
        if (end == text.size()) break;
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

std::vector<std::string_view> split_at_any(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && separators.find(text[end]) == std::string_view::npos) {
            end = after_character(text, end);
        }
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool is_blank_or_comment(std::string_view line) {
    return line.empty() || line[0] == '#' || is_space(line[0]);
}
