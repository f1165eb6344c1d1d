#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Game text is Shift-JIS, so one byte is one column. The second byte of a character can look like a letter or a sign:
// search, split, cut and change case only with these helpers, which step over whole characters.

constexpr bool is_lead_byte(int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}
constexpr bool is_half_width_kana(int byte) {
    return byte >= 0xA0 && byte <= 0xDF;
}

// ASCII classes that ignore the locale and accept any key code.
constexpr bool is_printable(int byte) {
    return byte >= ' ' && byte <= '~';
}
constexpr bool is_digit(int byte) {
    return byte >= '0' && byte <= '9';
}
constexpr bool is_lower(int byte) {
    return byte >= 'a' && byte <= 'z';
}
constexpr bool is_upper(int byte) {
    return byte >= 'A' && byte <= 'Z';
}
constexpr bool is_letter(int byte) {
    return is_lower(byte) || is_upper(byte);
}
constexpr bool is_space(int byte) {
    return byte == ' ' || (byte >= '\t' && byte <= '\r');
}
template <typename Byte>
constexpr Byte to_lower(Byte byte) {
    return is_upper(byte) ? static_cast<Byte>(byte - 'A' + 'a') : byte;
}
template <typename Byte>
constexpr Byte to_upper(Byte byte) {
    return is_lower(byte) ? static_cast<Byte>(byte - 'a' + 'A') : byte;
}

/// 0 for anything but a digit.
constexpr int decimal_digit_value(int byte) {
    return is_digit(byte) ? byte - '0' : 0;
}
/// Letters count on from 10, also beyond "f".
constexpr int hex_digit_value(int byte) {
    return is_letter(byte) ? to_lower(byte) - 'a' + 10 : decimal_digit_value(byte);
}

/// The length in bytes, which is the width in columns.
constexpr int text_width(std::string_view text) {
    return static_cast<int>(text.size());
}

/// The one or two bytes of the character that starts at `position`; empty at the end of the text.
constexpr std::string_view character_at(std::string_view text, std::size_t position) {
    if (position >= text.size()) return {};
    return text.substr(position, is_lead_byte(text[position]) ? 2 : 1);
}

/// The characters of a text, each a view into it.
std::vector<std::string_view> characters_of(std::string_view text);
/// Where the character before `position` starts; 0 at the start of the text.
std::size_t previous_character_start(std::string_view text, std::size_t position);
/// Whether a double-byte character starts at `position`.
bool is_double_byte_start(std::size_t position, std::string_view text);
bool has_double_byte(std::string_view text);

/// As many whole characters as fit in `max_bytes`.
std::string cut_text(std::string_view text, int max_bytes);
/// Cut or filled with spaces to exactly `width` columns.
std::string fit_text(std::string_view text, int width);
/// Appends as many whole characters as keep `target` within `max_bytes`.
void append_text_bounded(std::string& target, std::string_view text, int max_bytes);
/// Fills a fixed field of a stored record: whole characters, then a NUL. Gives the length of the whole text.
int copy_text_bounded(std::span<char> field, std::string_view text);

std::optional<std::size_t> find_substring_sjis(std::string_view text, std::string_view pattern);
std::optional<std::size_t> find_char_sjis(std::string_view text, char byte);
inline bool contains_text(std::string_view text, std::string_view pattern) {
    return find_substring_sjis(text, pattern).has_value();
}
inline bool contains_char(std::string_view text, char byte) {
    return find_char_sjis(text, byte).has_value();
}
/// Unlike `ends_with`, this never takes the second half of a character for the start of the suffix.
bool string_ends_with(std::string_view text, std::string_view suffix);

/// The pieces between the separators, empty ones included, each a view into the text.
std::vector<std::string_view> split_text(std::string_view text, char separator);
/// Without white space at either end.
std::string_view trim_text(std::string_view text);
/// Every `pattern`, from left to right, replaced.
std::string replace_text(std::string_view text, std::string_view pattern, std::string_view replacement);

[[nodiscard]] std::string lowercase_text_sjis(std::string_view text);
[[nodiscard]] std::string uppercase_text_sjis(std::string_view text);

/// -1, 0 or 1, ignoring the case of letters.
int compare_text_nocase(std::string_view a, std::string_view b);
int compare_text_nocase_n(std::string_view a, std::string_view b, std::size_t max_bytes);

/// The signed decimal number at the start of a text, after any white space; 0 when there is none. It saturates.
int leading_number(std::string_view text);

/// Lines of at most `width` - 1 bytes, none of which begins with closing Japanese punctuation.
/// The empty text gives no lines.
std::vector<std::string> split_text_into_lines(int width, std::string_view text);
