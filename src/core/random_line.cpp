/*
 * Picks a random line from one section of a text file in a single pass. `find_section` leaves the
 * file just behind the matching header, and `random_line_from_file` reads on from that position,
 * so the two must share one `File`.
 */
#include "core/random_line.h"

#include "core/directories.h"
#include "core/file.h"
#include "core/game_hooks.h"
#include "core/message.h"
#include "core/path.h"
#include "core/random.h"
#include "core/text.h"

namespace {

constexpr std::string_view header_mark = "N:";
constexpr int max_japanese_draws = 10;

bool selector_matches(std::string_view selector, int id) {
    // The selector must not be empty; `find_section` rules that out before it calls.
    switch (selector.front()) {
    case '*': return true;
    case 'M': return game_hooks.species_can_be_male(id);
    case 'F': return game_hooks.species_can_be_female(id);
    default: break;
    }
    // `leading_number` gives 0 for text without digits, so the check for a digit keeps a word from
    // matching id 0.
    std::string_view digits = trim_text(selector);
    if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
    return !digits.empty() && is_digit(digits.front()) && leading_number(selector) == id;
}

/// Reads up to and including the header of the section for `id`.
bool find_section(File& file, std::string_view name, int id) {
    for (int number = 1; const auto line = read_text_line(file); ++number) {
        if (!line->starts_with(header_mark)) continue;
        const std::string_view selector = std::string_view(*line).substr(header_mark.size());
        if (trim_text(selector).empty()) {
            show_message_formatted("Error in line %d of %s!", number, name);
            return false;
        }
        if (selector_matches(selector, id)) return true;
    }
    return false;
}

} // namespace

std::optional<std::string> random_line_from_file(std::string_view name, int id) {
    File file = open_file_by_name(build_file_path(file_dir, name), "r");
    if (!find_section(file, name, id)) return std::nullopt;

    std::optional<std::string> chosen;
    int candidates = 0;
    while (const auto line = read_text_line(file)) {
        if (line->empty()) break;
        // Headers are skipped and only an empty line ends a section, so several headers in a row
        // share the lines below them.
        if (line->starts_with(header_mark) || line->starts_with('#')) continue;
        // Candidate n replaces the choice with chance 1/n, which makes all equally likely without
        // knowing their number. Of three lines, the first survives with 1/2 * 2/3 = 1/3.
        if (one_in(++candidates)) chosen = line;
    }
    return chosen;
}

std::optional<std::string> random_japanese_line_from_file(std::string_view name) {
    std::optional<std::string> line;
    for (int draw = 0; draw < max_japanese_draws; ++draw) {
        line = random_line_from_file(name);
        if (!line || has_double_byte(*line)) break;
    }
    return line;
}
