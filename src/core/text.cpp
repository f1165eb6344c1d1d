/*
 * Cuts, searches, compares and wraps text whose characters take one or two bytes. The second byte
 * of a pair can equal an ordinary letter or sign, so positions are found by walking from the start
 * of the text with `next_character_start`. The views handed back point into the caller's text,
 * which must outlive them.
 */
#include "core/text.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

std::size_t next_character_start(std::string_view text, std::size_t position) {
    // A lead byte at the very end gives a position one past the size, so loops compare with `<`
    // and `trim_text` limits the result.
    return position + (is_lead_byte(text[position]) ? 2 : 1);
}

/// The last character boundary at or before `position`. A lead byte without its trail byte is no character.
std::size_t boundary_at_or_before(std::string_view text, std::size_t position) {
    position = std::min(position, text.size());
    std::size_t boundary = 0;
    while (boundary < position && next_character_start(text, boundary) <= position) {
        boundary = next_character_start(text, boundary);
    }
    return boundary;
}

std::string map_single_bytes(std::string_view text, char (*convert)(char)) {
    std::string result(text);
    // Only the first byte of a character is converted; a second byte that looks like a letter must
    // stay as it is.
    for (std::size_t i = 0; i < text.size(); i = next_character_start(text, i)) result[i] = convert(text[i]);
    return result;
}

bool must_not_start_line(std::string_view character) {
    return character == "。" || character == "、" || character == "ィ" || character == "ー";
}

} // namespace

std::vector<std::string_view> characters_of(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size(); i = next_character_start(text, i)) {
        characters.push_back(character_at(text, i));
    }
    return characters;
}

std::size_t previous_character_start(std::string_view text, std::size_t position) {
    return position == 0 ? 0 : boundary_at_or_before(text, position - 1);
}

bool is_double_byte_start(std::size_t position, std::string_view text) {
    // A second byte can have the value of a lead byte, so the position must also be a character
    // boundary.
    return position < text.size() && is_lead_byte(text[position]) && boundary_at_or_before(text, position) == position;
}

bool has_double_byte(std::string_view text) {
    // No walk is needed here: a second byte that passes for a lead byte has a real one before it.
    return std::ranges::any_of(text, is_lead_byte);
}

std::string cut_text(std::string_view text, int max_bytes) {
    return std::string(text.substr(0, boundary_at_or_before(text, std::max(max_bytes, 0))));
}

std::string fit_text(std::string_view text, int width) {
    std::string result = cut_text(text, width);
    // The cut can stop one byte short of `width`: two double-byte characters fitted to 3 become
    // one of them and a space.
    result.resize(std::max(width, 0), ' ');
    return result;
}

void append_text_bounded(std::string& target, std::string_view text, int max_bytes) {
    // When `target` is already too long the room is negative, which `cut_text` treats as 0.
    target += cut_text(text, max_bytes - text_width(target));
}

int copy_text_bounded(std::span<char> field, std::string_view text) {
    if (!field.empty())
        *std::ranges::copy(cut_text(text, static_cast<int>(field.size()) - 1), field.begin()).out = '\0';
    // This is the length of the whole text, so a result of `field.size()` or more means that the
    // copy was cut.
    return text_width(text);
}

std::optional<std::size_t> find_substring_sjis(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return 0;
    // Stepping by characters keeps a match from beginning in the second half of a pair.
    for (std::size_t i = 0; i + pattern.size() <= text.size(); i = next_character_start(text, i)) {
        if (text[i] == pattern[0] && text.substr(i).starts_with(pattern)) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> find_char_sjis(std::string_view text, char byte) {
    // A lead byte alone is no character and would otherwise match the first half of one.
    if (is_lead_byte(byte)) return std::nullopt;
    return find_substring_sjis(text, {&byte, 1});
}

bool string_ends_with(std::string_view text, std::string_view suffix) {
    // This wraps around when the suffix is the longer one, but `ends_with` is then false and
    // `start` goes unused.
    const std::size_t start = text.size() - suffix.size();
    return text.ends_with(suffix) && boundary_at_or_before(text, start) == start;
}

std::vector<std::string_view> split_text(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (const auto end = find_char_sjis(text, separator)) {
        pieces.push_back(text.substr(0, *end));
        text.remove_prefix(*end + 1);
    }
    // The rest is added even when empty, so "a,,b" gives three pieces and an empty text gives one.
    pieces.push_back(text);
    return pieces;
}

std::string_view trim_text(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    // The end is found by whole characters: a space after a lead byte is the second half of that character.
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size(); at = next_character_start(text, at)) {
        if (!is_space(text[at])) end = std::min(next_character_start(text, at), text.size());
    }
    return text.substr(0, end);
}

std::string replace_text(std::string_view text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty()) return std::string(text);
    std::string result;
    while (const auto position = find_substring_sjis(text, pattern)) {
        result.append(text.substr(0, *position)).append(replacement);
        // The search goes on behind the match and never sees the replacement, so turning "a" into
        // "aa" comes to an end.
        text.remove_prefix(*position + pattern.size());
    }
    return result.append(text);
}

std::string lowercase_text_sjis(std::string_view text) {
    return map_single_bytes(text, to_lower<char>);
}

std::string uppercase_text_sjis(std::string_view text) {
    return map_single_bytes(text, to_upper<char>);
}

int compare_text_nocase(std::string_view a, std::string_view b) {
    const std::string first = uppercase_text_sjis(a);
    const std::string second = uppercase_text_sjis(b);
    // The loop includes the NUL that ends the shorter text.
    for (std::size_t i = 0; i <= std::min(first.size(), second.size()); ++i) {
        if (first[i] == second[i]) continue;
        // Bytes compare as signed, so a lead byte sorts before ASCII and even before the closing
        // NUL.
        return static_cast<std::int8_t>(first[i]) < static_cast<std::int8_t>(second[i]) ? -1 : 1;
    }
    return 0;
}

int compare_text_nocase_n(std::string_view a, std::string_view b, std::size_t max_bytes) {
    return compare_text_nocase(a.substr(0, max_bytes), b.substr(0, max_bytes));
}

int leading_number(std::string_view text) {
    text = trim_text(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    // The negative range reaches one further than the positive one. Limiting after each digit
    // keeps `value * 10` from overflowing: "99999999999" gives 2147483647.
    const std::int64_t limit = negative ? -std::int64_t{INT_MIN} : INT_MAX;
    std::int64_t value = 0;
    for (std::size_t i = 0; i < text.size() && is_digit(text[i]); ++i) {
        value = std::min(value * 10 + decimal_digit_value(text[i]), limit);
    }
    return static_cast<int>(negative ? -value : value);
}

std::vector<std::string> split_text_into_lines(int width, std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t break_position = 0; // The last character that may start a line.

    for (std::size_t position = 0; position < text.size();) {
        std::string_view character = character_at(text, position);
        const bool is_single = character.size() == 1;
        if (is_single && !is_printable(character[0])) character = " ";

        // A line holds at most `width` - 1 bytes. An empty line takes any character but a line
        // feed, so the loop advances even if `width` is tiny.
        const bool fits = line.empty() || text_width(line) + text_width(character) < width;
        if (fits && text[position] != '\n') {
            if (!must_not_start_line(character)) break_position = position;
            line += character;
            position += character.size();
            continue;
        }

        // Every character adds as many bytes to `line` as it has in `text`, so this distance also
        // counts the bytes to take back.
        const std::size_t since_break = position - break_position;
        if (character == " ") {
            // A line feed has become a space by now, so it is consumed here like a space that no
            // longer fits.
            ++position;
        } else if ((is_single || must_not_start_line(character)) && since_break < line.size() / 2) {
            // At width 7, three double-byte characters fill 6 bytes and a following "。" does not
            // fit. The break lies 2 bytes back, less than half of 6, so the third character moves
            // down with the mark. The limit of half also means that the shortened line is never
            // empty.
            line.resize(line.size() - since_break);
            position = break_position + (text[break_position] == ' ' ? 1 : 0);
        }
        lines.push_back(std::move(line));
        line.clear();
        break_position = position;
    }
    // A line feed at the end adds no empty line, and an empty text gives no lines.
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}
