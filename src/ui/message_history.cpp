/*
 * Shows the message log as a full-screen list that the player pages through, searches and
 * highlights. message_history_command() alternates draw() and handle() until a key makes handle()
 * return false. Everything hangs on offset_, which counts back from the newest message: 0 puts the
 * newest on the bottom row, and larger values show older ones. Key handling changes only that
 * offset and the two texts, and the next draw() turns them into screen rows.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "core/colour.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "term/screen.h"
#include "ui/screen_commands.h"

namespace {

constexpr int longest_pattern = 80;

class MessageHistory {
public:
    // The total is counted once here, so the range of offsets stays fixed while the list is open.
    // Four rows are kept out of the list: on 24 rows it has 20 lines, on rows 2 to 21.
    explicit MessageHistory(int recent_count)
        : recent_(recent_count), height_(term_get_size().height), lines_(height_ - 4), total_(message_count()) {}

    void draw() const;
    /// False when the key leaves the history.
    bool handle(int key);

private:
    // Zero when the whole log fits on one screen, so move_to() always clamps to a valid range.
    int highest_offset() const { return std::max(total_ - lines_, 0); }
    void move_to(int offset);
    void draw_highlights(std::string_view message, int row) const;
    std::optional<std::string> edit_on_bottom_row(std::string_view label, const std::string& text) const;
    void search();

    int recent_;
    int height_;
    int lines_;
    int total_;
    int offset_ = 0;
    std::string search_text_;
    std::string highlight_;
};

// Needs a highlight that is not empty, because an empty match would not advance `from` and the
// loop would not end. The byte offset of a match is used directly as its screen column.
void MessageHistory::draw_highlights(std::string_view message, int row) const {
    std::size_t from = 0;
    while (const auto found = find_substring_sjis(message.substr(from), highlight_)) {
        const std::size_t at = from + *found;
        put_text_at(static_cast<int>(at), row, Colour::yellow, highlight_);
        from = at + highlight_.size();
    }
}

void MessageHistory::draw() const {
    int last = offset_;
    for (int line = 0; line < lines_; ++line) {
        const int index = offset_ + line;
        const int row = height_ - 3 - line;
        // Reached with a short log, or after a search that put an old match on the bottom row. The
        // rows above still hold the previous drawing, so they are erased up to row 1.
        if (index >= total_) {
            for (int above = row; above >= 1; --above) erase_row(above);
            break;
        }
        const std::string message = get_recent_message(index);
        erase_row(row);
        put_text_at(0, row, index < recent_ ? Colour::white : Colour::slate, message);
        if (!highlight_.empty()) draw_highlights(message, row);
        last = index;
    }
    clear_line_and_put_text(0, 0, format_text("以前のメッセージ %d-%d 全部で(%d)", offset_, last, total_));
    clear_line_and_put_text(0, height_ - 1, "[ 'p' で更に古いもの, 'n' で更に新しいもの, '/' で検索, ESC で中断 ]");
}

void MessageHistory::move_to(int offset) {
    const int moved = std::clamp(offset, 0, highest_offset());
    // Beeps only if nothing moves: with 50 messages and 20 lines, +10 from 25 stops silently at
    // 30, and the next +10 beeps.
    if (moved == offset_) beep_and_discard_keys();
    offset_ = moved;
}

std::optional<std::string> MessageHistory::edit_on_bottom_row(std::string_view label, const std::string& text) const {
    clear_line_and_put_text(0, height_ - 1, label);
    return edit_text_line(text, longest_pattern);
}

void MessageHistory::search() {
    const auto text = edit_on_bottom_row("検索: ", search_text_);
    // Leaving the prompt without a text keeps the old pattern and highlight, while an empty text
    // clears both and does not move.
    if (!text) return;
    search_text_ = *text;
    highlight_ = search_text_;
    if (search_text_.empty()) return;
    // Starts one past the bottom message, so repeating the same search goes on to the next older
    // match.
    for (int index = offset_ + 1; index < total_; ++index) {
        if (find_substring_sjis(get_recent_message(index), search_text_)) {
            offset_ = index;
            return;
        }
    }
    beep_and_discard_keys();
}

bool MessageHistory::handle(int key) {
    switch (key) {
    case key::escape: return false;
    case key::enter:
    case key::line_feed:
    case '8':
    case key::up: move_to(offset_ + 1); break;
    case '+': move_to(offset_ + 10); break;
    case 'p':
    case control('P'):
    case ' ':
    case key::page_up: move_to(offset_ + lines_); break;
    case '2':
    case key::down: move_to(offset_ - 1); break;
    case '-': move_to(offset_ - 10); break;
    case 'n':
    case control('N'):
    case key::page_down: move_to(offset_ - lines_); break;
    case key::home: move_to(highest_offset()); break;
    case key::end: move_to(0); break;
    case '=':
        // Changes the highlight alone; the search pattern and the position stay.
        if (const auto text = edit_on_bottom_row("強調: ", highlight_)) highlight_ = *text;
        break;
    case '/':
    case control('S'): search(); break;
    default: beep_and_discard_keys(); break;
    }
    return true;
}

} // namespace

void message_history_command(int recent_count) {
    show_message();
    const SavedScreen saved;
    term_clear_all();
    MessageHistory history(recent_count);
    do {
        history.draw();
    } while (history.handle(read_menu_key()));
    show_message();
}
