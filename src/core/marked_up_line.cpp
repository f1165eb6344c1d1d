/*
 * Draws a line with coloured stretches and a highlighted word, one step at a time from left to
 * right. `position` counts bytes of the source and `x` columns on the screen; they drift apart
 * because markup is skipped without being drawn.
 */
#include <string>

#include "core/file_viewer.h"
#include "core/text.h"
#include "term/screen.h"

namespace {

/// Followed by a colour letter and the character that will end the coloured stretch.
constexpr std::string_view markup_start = "[[[[";

} // namespace

void draw_marked_up_line(std::string_view text, int row, std::string_view highlighted_word) {
    if (!term_move_cursor(0, row)) return;
    // The highlighted word is compared with this copy, so it must be given in lowercase. Offsets
    // are shared with `text`, which relies on lowering to keep every byte in its place.
    const std::string lowered = lowercase_text_sjis(text);
    Colour colour = Colour::white;
    std::string_view end_character;

    std::size_t position = 0;
    int x = 0;
    const auto draw = [&](Colour in_colour, std::size_t size) {
        term_write_string(x, row, whole_text, in_colour, text.substr(position, size));
        position += size;
        x += static_cast<int>(size);
    };

    term_erase_cells(0, row);
    while (position < text.size()) {
        const std::string_view character = character_at(text, position);
        if (!highlighted_word.empty() && std::string_view(lowered).substr(position).starts_with(highlighted_word)) {
            // `colour` is left alone, so a coloured stretch goes on after the word.
            draw(Colour::yellow, highlighted_word.size());
        } else if (character == end_character) {
            position += character.size();
            end_character = {};
            colour = Colour::white;
        } else if (end_character.empty() && text.substr(position).starts_with(markup_start)) {
            const std::size_t letter = position + markup_start.size();
            // Where y is a colour letter, "[[[[y|Title|" draws only "Title", in that colour.
            // Without a known letter and an end character, the brackets are drawn as plain text.
            const auto marked = letter + 1 < text.size() ? colour_letter_to_index(text[letter]) : std::nullopt;
            if (marked) {
                colour = *marked;
                end_character = character_at(text, letter + 1);
                position = letter + 1 + end_character.size();
            } else {
                draw(Colour::white, markup_start.size());
            }
        } else {
            draw(colour, character.size());
        }
    }
    term_move_cursor(x, row);
}
