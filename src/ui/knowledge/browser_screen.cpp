/*
 * Runs a screen with groups on the left and their entries on the right, on which the player can
 * browse, copy and paste looks, and edit a look in a palette of colours and symbols. `run_browser`
 * makes one `Browser`, which draws everything, waits for a key and hands it to the browsing or the
 * editing side until the player leaves. What the entries are, how they are drawn and how their
 * looks are stored is left to `BrowserContents`. Looks change there at once, so an edit remembers
 * the earlier look in order to undo it.
 */
#include "ui/knowledge/browser_screen.h"

#include <algorithm>

#include "core/colour.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keymaps.h"
#include "core/keys.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "term/cell.h"
#include "term/screen.h"

namespace {

constexpr int title_row = 2;
constexpr int heads_row = 4;
constexpr int rule_row = 5;
constexpr int first_list_row = 6;
constexpr int rule_width = 78;
/// Rows of the screen that are not list rows.
constexpr int frame_rows = 8;
constexpr int colour_rows = 128;
constexpr int symbol_count = 256;
constexpr int first_shown_symbol = 32;
/// Marks a look as a picture, in its colour and in its symbol.
constexpr int picture_bit = TermCell::picture_bit;
/// The palette keeps this much room between the cursor and its edges.
constexpr int palette_row_margin = 4;
constexpr int palette_column_margin = 10;
/// Where a new edit places the look in the palette.
constexpr int palette_start_row = 5;
constexpr int palette_start_column = 10;
constexpr int first_palette_row = first_list_row + 2;

int screen_height() {
    return term_get_size().height;
}

// A screen of 24 rows has 16 list lines, rows 6 to 21; the help stands on row 23.
int list_lines() {
    return screen_height() - frame_rows;
}

int cell_width() {
    return bigtile_active ? 2 : 1;
}

/// The part of the colour and symbol table that the palette shows.
struct Palette {
    int top = 0;  ///< Colour row.
    int left = 0; ///< Symbol.

    // On 24 rows the palette has 24 - 8 - 1 = 15 rows, which leaves the last one for the help. At
    // least one row and one column remain on a small screen.
    static int rows() { return std::max(screen_height() - first_palette_row - 1, 1); }
    static int columns(int name_column) { return std::max((rule_width - name_column) / cell_width(), 1); }

    // Puts the look a little inside the upper left corner: colour row 30 gives a top of 25. Near
    // the start of the table the view stays at 0.
    void place_on(EditedLook look) {
        top = std::max((look.colour & ~picture_bit) - palette_start_row, 0);
        left = std::max(look.symbol - palette_start_column, 0);
    }

    // Scrolls by at most one row and one column a call, which is enough because `move_in_palette`
    // moves one step at a time. With a top of 25, colour row 28 is less than four rows from the
    // edge, so the top becomes 24.
    void follow(EditedLook look, int name_column) {
        const int row = look.colour & ~picture_bit;
        if (row < top + palette_row_margin && top > 0) --top;
        if (row > top + rows() - 1 - palette_row_margin && top + rows() < colour_rows) ++top;
        const int width = columns(name_column);
        if (look.symbol < left + palette_column_margin && left > 0) --left;
        if (look.symbol > left + width - 1 - palette_column_margin && left + width < symbol_count) ++left;
    }

    void draw(EditedLook cursor, int name_column) const {
        const int width = columns(name_column);
        for (int r = 0; r < rows(); ++r) {
            const int colour = top + r;
            if (colour >= colour_rows) break;
            for (int c = 0; c < width; ++c) {
                const int symbol = left + c;
                // Symbols that are not shown leave their cell blank, so the others keep their
                // columns and the cursor position below stays right.
                if (symbol >= symbol_count || symbol < first_shown_symbol) continue;
                if (symbol >= picture_bit && !graphics_mode_active) continue;
                const int attribute = colour | (symbol >= picture_bit ? picture_bit : 0);
                draw_look(name_column + c * cell_width(), first_palette_row + r,
                          {static_cast<std::uint8_t>(attribute), static_cast<std::uint8_t>(symbol)});
            }
        }
        const int x = name_column + (cursor.symbol - left) * cell_width();
        const int y = first_palette_row + (cursor.colour & ~picture_bit) - top;
        term_move_cursor(x, y);
    }
};

/// The cursor, the scroll positions and the look editor of one run of a browser.
class Browser {
public:
    // Given one entry instead of `browse_all`, the browser has no group list and starts in the
    // editor at once.
    Browser(BrowserContents& contents, BrowseMode mode, int entry)
        : contents_(contents), mode_(mode), single_(entry != browse_all) {
        // Measured in both modes, since `name_column` places the entry and the palette by it.
        for (const std::string& name : contents_.group_names())
            longest_name_ = std::max(longest_name_, text_width(name));
        if (single_) {
            entries_ = {entry};
            start_edit();
        } else {
            groups_ = contents_.listed_groups();
            load_entries();
        }
    }

    bool run() {
        while (true) {
            draw();
            contents_.before_key(current_entry());
            const int key = read_key();
            if (editing_) {
                edit_key(key);
                // With a single entry there is no list to go back to, so the end of the edit ends
                // the run.
                if (!editing_ && single_) break;
            } else if (!single_ && key == key::escape) {
                break;
            } else if (single_ && (key == key::escape || key == '\r' || key == '\n')) {
                break;
            } else {
                browse_key(key);
            }
        }
        return changed_ || contents_.changed;
    }

private:
    int name_column() const { return longest_name_ + 3; }

    // Empty when the group has no entries, which the callers must allow for outside an edit.
    std::optional<int> current_entry() const {
        if (entries_.empty()) return std::nullopt;
        return entries_[entry_cursor_];
    }

    void load_entries() {
        entries_ = groups_.empty() ? std::vector<int>{} : contents_.entries_of(groups_[group_cursor_]);
        entry_cursor_ = 0;
        entry_top_ = 0;
    }

    // Drawing.

    void draw() {
        term_clear_all();
        put_text_at_default(0, title_row, contents_.title(mode_));
        if (!single_) put_text_at_default(0, heads_row, "グループ");
        put_text_at_default(name_column(), heads_row, "名前");
        contents_.draw_heads(name_column());
        put_text_at_default(0, rule_row, std::string(rule_width, '='));
        draw_groups();
        // During an edit the entry takes the first list row, its colour and symbol in hexadecimal
        // the second, and the palette begins on the third.
        if (editing_) {
            if (const auto entry = current_entry()) {
                contents_.draw_entry(first_list_row, *entry, true, name_column(), true);
                const EditedLook look = contents_.look(*entry);
                put_text_at_default(name_column(), first_list_row + 1,
                                    format_text("%02x/%02x", look.colour, look.symbol));
            }
        } else {
            draw_entries();
        }
        const bool clipboard_full = look_clipboard.colour != 0 || look_clipboard.symbol != 0;
        put_text_at_default(0, screen_height() - 1, contents_.help(editing_, clipboard_full));
        // Drawn last, because the palette leaves the terminal cursor on the chosen cell and later
        // text could move it.
        if (editing_) {
            if (const auto entry = current_entry()) palette_.draw(contents_.look(*entry), name_column());
        }
    }

    void draw_groups() {
        if (single_) return;
        for (int line = 0; line < list_lines(); ++line) {
            put_text_at_default(longest_name_ + 1, first_list_row + line, "|");
            const int index = group_top_ + line;
            // Goes on instead of stopping, so that the dividing line reaches the bottom of a short
            // list.
            if (index >= static_cast<int>(groups_.size())) continue;
            const Colour colour = index == group_cursor_ ? Colour::light_blue : Colour::white;
            put_text_at(0, first_list_row + line, colour, contents_.group_names()[groups_[index]]);
        }
    }

    void draw_entries() {
        for (int line = 0; line < list_lines(); ++line) {
            const int index = entry_top_ + line;
            if (index >= static_cast<int>(entries_.size())) break;
            contents_.draw_entry(first_list_row + line, entries_[index], index == entry_cursor_, name_column(), false);
        }
    }

    // Moving.

    void browse_key(int key) {
        // These letters are taken before `viewing_key` sees the key, so the contents cannot give
        // them another meaning while browsing. Keys that nobody takes are tried as movement.
        const auto entry = current_entry();
        if ((key == 'v' || key == 'V') && entry) return start_edit();
        if ((key == 'c' || key == 'C') && entry) return copy_look(*entry);
        if ((key == 'p' || key == 'P') && entry) {
            paste_look(*entry);
            // A paste here takes effect without an Enter, so it counts as a change right away.
            changed_ = true;
            return;
        }
        if (entry && contents_.viewing_key(key, *entry)) return;
        browse_movement(key);
    }

    void browse_movement(int key) {
        const int direction = key == ' ' ? 3 : key == '-' ? 9 : key_to_direction(key);
        switch (direction) {
        case 1:
        case 4:
        case 7: in_entries_ = false; break;
        // The cursor cannot enter an empty list.
        case 6: in_entries_ = !entries_.empty(); break;
        case 2: step(1); break;
        case 8: step(-1); break;
        case 3: step(in_entries_ ? list_lines() : list_lines() - 1); break;
        case 9: step(in_entries_ ? -list_lines() : -(list_lines() - 1)); break;
        default: break;
        }
    }

    void step(int rows) {
        if (in_entries_) {
            // The inner maximum keeps the upper bound at 0 for an empty list; `std::clamp` needs
            // bounds in order.
            entry_cursor_ = std::clamp(entry_cursor_ + rows, 0, std::max(static_cast<int>(entries_.size()) - 1, 0));
            scroll_entries();
        } else if (!groups_.empty()) {
            const int before = group_cursor_;
            group_cursor_ = std::clamp(group_cursor_ + rows, 0, static_cast<int>(groups_.size()) - 1);
            // Scrolls just far enough to show the cursor: with 16 lines, cursor 20 and top 0, the
            // lower bound is 5 and becomes the top.
            group_top_ = std::clamp(group_top_, group_cursor_ - list_lines() + 1, group_cursor_);
            // At the end of the list the group stays the same, and so does the place among its
            // entries.
            if (group_cursor_ != before) load_entries();
        }
    }

    /// The entry list moves by half a page at a time, and never past its end.
    void scroll_entries() {
        // Never 0, or the loops below would not end. With 16 lines, moving to entry 16 shifts the
        // top from 0 to 8.
        const int half = std::max(list_lines() / 2, 1);
        while (entry_cursor_ < entry_top_) entry_top_ -= half;
        while (entry_cursor_ >= entry_top_ + list_lines()) entry_top_ += half;
        entry_top_ = std::clamp(entry_top_, 0, std::max(static_cast<int>(entries_.size()) - list_lines(), 0));
    }

    // Editing.

    void start_edit() {
        const auto entry = current_entry();
        if (!entry) return;
        contents_.start_edit(*entry);
        // Escape writes this look back, so it must be taken before any key of the edit is handled.
        remembered_ = contents_.look(*entry);
        palette_.place_on(remembered_);
        editing_ = true;
    }

    /// Outside an edit a browser may copy and paste more than the one look, such as all the lights of a terrain.
    void copy_look(int entry) {
        look_clipboard = contents_.look(entry);
        // Emptied before `copy`, so lights from an earlier copy cannot be pasted along with this
        // look.
        lighting_clipboard.reset();
        if (!editing_) contents_.copy(entry);
    }

    void paste_look(int entry) {
        EditedLook look = contents_.look(entry);
        // A 0 in the clipboard means that nothing was copied for that part, and the entry keeps
        // its own.
        if (look_clipboard.colour != 0) look.colour = look_clipboard.colour;
        if (look_clipboard.symbol != 0) look.symbol = look_clipboard.symbol;
        contents_.set_look(entry, look);
        if (!editing_) contents_.paste(entry);
        palette_.place_on(look);
    }

    void edit_key(int key) {
        // There is an entry here: `start_edit` turns editing on only when it finds one, and the
        // list is not reloaded during an edit.
        const int entry = *current_entry();
        if (key == '\r' || key == '\n') {
            editing_ = false;
            changed_ = true;
        } else if (key == key::escape) {
            contents_.set_look(entry, remembered_);
            contents_.cancel_edit(entry);
            editing_ = false;
        } else if (key == 'c' || key == 'C') {
            copy_look(entry);
        } else if (key == 'p' || key == 'P') {
            paste_look(entry);
        } else if (const EditedLook before = contents_.look(entry); contents_.editing_key(key, entry)) {
            // The view jumps only if the contents' own key changed the look; otherwise the palette
            // keeps its scroll position.
            if (contents_.look(entry) != before) palette_.place_on(contents_.look(entry));
        } else {
            move_in_palette(entry, key_to_direction(key));
        }
    }

    // Only the four straight directions move, and the cursor stops at the edges of the table.
    void move_in_palette(int entry, int direction) {
        EditedLook look = contents_.look(entry);
        int row = look.colour & ~picture_bit;
        int symbol = look.symbol;
        if (direction == 8) row = std::max(row - 1, 0);
        if (direction == 2) row = std::min(row + 1, colour_rows - 1);
        if (direction == 4) symbol = std::max(symbol - 1, 0);
        if (direction == 6) symbol = std::min(symbol + 1, symbol_count - 1);
        look.symbol = static_cast<std::uint8_t>(symbol);
        // The colour is put together anew so that its picture bit follows the symbol. Crossing
        // into the picture symbols sets the bit and coming back clears it.
        look.colour = static_cast<std::uint8_t>(row | (symbol & picture_bit));
        contents_.set_look(entry, look);
        palette_.follow(look, name_column());
    }

    BrowserContents& contents_;
    BrowseMode mode_;
    bool single_;
    int longest_name_ = 0;
    // Holds indices into `group_names()`, not positions on the screen; `group_cursor_` is a
    // position in this list.
    std::vector<int> groups_;
    std::vector<int> entries_;
    int group_cursor_ = 0;
    int group_top_ = 0;
    int entry_cursor_ = 0;
    int entry_top_ = 0;
    bool in_entries_ = false;
    bool editing_ = false;
    bool changed_ = false;
    EditedLook remembered_;
    Palette palette_;
};

} // namespace

void draw_look(int x, int y, EditedLook look) {
    term_set_cell_wide(x, y, look.colour, static_cast<char>(look.symbol));
}

std::string entry_browser_help(BrowseMode mode, bool editing, bool clipboard_full, const char* viewing_key_help) {
    const char* clipboard = clipboard_full ? ", 'c', 'p'でペースト" : ", 'c'でコピー";
    // The format is shared by both modes; while editing, the part for viewing keys is left empty.
    if (editing) return format_text("<方向>%s%s%s, ESC", "", ", ENTERで決定", clipboard);
    return format_text("<方向>%s%s%s, ESC", mode == BrowseMode::viewing ? viewing_key_help : "", ", 'v'でシンボル変更",
                       clipboard);
}

std::uint8_t entry_collector_flags(BrowseMode mode) {
    return mode == BrowseMode::visual ? static_cast<std::uint8_t>(CollectFlag::everything) : 0;
}

// `changed` is only ever set, so one flag can gather the result of several runs and the caller
// must give it a first value.
void run_browser(BrowserContents& contents, BrowseMode mode, int entry, bool& changed) {
    Browser browser(contents, mode, entry);
    if (browser.run()) changed = true;
}
