/*
 * Edits one line of text in place, starting at the cursor. Each round redraws the whole field,
 * reads a key and applies it, until Enter hands back the text or Escape hands back nothing.
 * `position_` is both a byte offset into the text and a column offset on the screen, so it has to
 * stay on the start of a character.
 */
#include <algorithm>
#include <utility>

#include "core/key_input.h"
#include "core/prompt.h"
#include "core/text.h"
#include "term/screen.h"

namespace {

constexpr int editing_width = 80;

class LineEditor {
public:
    LineEditor(std::string_view initial, int max_bytes) : origin_(term_get_cursor()) {
        // A cursor past column 79 leaves no room, so the field moves to column 0. This also keeps
        // the upper limit of the clamp at 1 or more. At column 70, a request for 20 bytes gives
        // 10.
        if (origin_.x >= editing_width) origin_.x = 0;
        max_bytes_ = std::clamp(max_bytes, 1, editing_width - origin_.x);
        text_ = cut_text(initial, max_bytes_);
    }

    std::optional<std::string> run(bool allow_keypad) {
        while (true) {
            draw();
            const int code = read_menu_key(allow_keypad);
            if (code == key::escape) return std::nullopt;
            if (is_enter_key(code)) return text_;
            // Moving the cursor counts as a change too: after it, typing inserts into the default
            // instead of replacing it.
            if (edit(code)) untouched_ = false;
        }
    }

private:
    void draw() const {
        term_erase_cells(origin_.x, origin_.y, max_bytes_);
        term_put_string_n_at(origin_.x, origin_.y, whole_text, untouched_ ? Colour::yellow : Colour::white, text_);
        term_move_cursor(origin_.x + static_cast<int>(position_), origin_.y);
    }

    /// False for a key that the editor ignores.
    bool edit(int code) {
        switch (code) {
        case control('B'):
        case key::left: move_left(); break;
        case control('F'):
        case key::right: position_ += character_at(text_, position_).size(); break;
        case control('D'):
        case key::del: delete_character(); break;
        case key::backspace:
            // Nothing stands before the start: the key is ignored and a default answer stays the default.
            if (position_ == 0) return false;
            move_left();
            delete_character();
            break;
        default:
            if (is_menu_code(code)) return false;
            type(code);
        }
        return true;
    }

    void move_left() { position_ = previous_character_start(text_, position_); }
    void delete_character() { text_.erase(position_, character_at(text_, position_).size()); }

    void type(int code) {
        // `position_` needs no reset, as it is still 0 while the text is untouched.
        if (untouched_) text_.clear();
        std::string character(1, static_cast<char>(code));
        if (is_lead_byte(code)) character += static_cast<char>(read_raw_key());

        const bool is_text = is_lead_byte(code) || is_printable(code) || is_half_width_kana(code);
        // Only the end of the new character must fit, not the whole text. With 5 bytes allowed, X
        // typed at position 2 of "abcde" gives "abXcd": the overflow is cut from the end.
        if (!is_text || std::cmp_greater(position_ + character.size(), max_bytes_)) {
            beep_and_discard_keys();
            return;
        }
        text_ = cut_text(text_.insert(position_, character), max_bytes_);
        position_ += character.size();
    }

    TermPoint origin_;
    int max_bytes_ = 0;
    std::string text_;
    std::size_t position_ = 0;
    /// The text is still the default answer, which the first typed character replaces.
    bool untouched_ = true;
};

} // namespace

std::optional<std::string> edit_text_line(std::string_view initial, int max_bytes, bool allow_keypad) {
    return LineEditor(initial, max_bytes).run(allow_keypad);
}
