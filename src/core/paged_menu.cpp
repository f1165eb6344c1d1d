/*
 * Runs a framed menu that shows one page of entries at a time. The highlighted index is the only
 * state that changes, and the page follows from it, so moving past an edge turns the page. Each
 * round draws the menu, lets the caller describe the entry, places the cursor and then handles one
 * key.
 */
#include "core/paged_menu.h"

#include <algorithm>

#include "core/format.h"
#include "core/key_input.h"
#include "core/screen_text.h"
#include "term/screen.h"

namespace {

constexpr int frame_column = 1;
constexpr int mark_column = 2;
constexpr int letter_column = 4;
constexpr int label_column = 7;

// Needs at least one entry and a page size above 0, by which it divides. The entries are only
// viewed, so they must outlive the menu.
class PagedMenu {
public:
    PagedMenu(std::span<const menu_choice> choices, PagedMenuLayout layout) : choices_(choices), layout_(layout) {}

    const menu_choice& selected() const { return choices_[selection_]; }

    /// On the letter of the highlighted entry, wherever the description ended.
    void put_cursor_on_selection() const {
        term_move_cursor(letter_column + 1, layout_.top_row + selection_ - page_start());
    }

    void draw() const {
        // The frame comes first: its blank inside wipes the previous page and highlight, and the
        // page counter overwrites its bottom border. With 25 entries, 10 to a page, index 12 shows
        // "[ 2/ 3]".
        draw_frame();
        for (int index = page_start(); index < page_end(); ++index) draw_entry(index);
        put_text_at(mark_column, layout_.top_row + layout_.page_size, Colour::light_blue,
                    format_text("<= [%2d/%2d] =>", page_of(selection_), page_of(count() - 1)));
    }

    /// The entry that the key chooses, if any.
    const menu_choice* handle_key(int code) {
        // Movement keys are taken before letters are looked up, so an entry lettered 2, 4, 6 or 8
        // could not be chosen by its letter.
        switch (code) {
        case '2': move_selection(1); break;
        case '8': move_selection(-1); break;
        case '6': move_selection(layout_.page_size); break;
        case '4': move_selection(-layout_.page_size); break;
        case key::enter: return &selected();
        default: break;
        }
        // On a page that starts at index 10, "c" gives 12. Keys outside the page's range fail the
        // next test, and an entry with its own letter does not answer to its place. Where both
        // meanings fit, the place on this page wins over a letter set elsewhere.
        const int index = page_start() + code - 'a';
        if (index >= page_start() && index < page_end() && choices_[index].letter == 0) return &choices_[index];
        const auto lettered = std::ranges::find(choices_, code, &menu_choice::letter);
        return lettered != choices_.end() ? &*lettered : nullptr;
    }

private:
    int count() const { return static_cast<int>(choices_.size()); }
    int page_of(int index) const { return index / layout_.page_size + 1; }
    int page_start() const { return selection_ - selection_ % layout_.page_size; }
    int page_end() const { return std::min(page_start() + layout_.page_size, count()); }
    // Stops at the ends instead of wrapping: with 25 entries, a page of 10 down from index 22
    // lands on 24.
    void move_selection(int step) { selection_ = std::clamp(selection_ + step, 0, count() - 1); }

    void draw_frame() const {
        const std::string border = '+' + std::string(layout_.width, '-') + '+';
        const std::string inside = '|' + std::string(layout_.width, ' ') + '|';
        // Rows -1 and `page_size` are the borders, so the frame takes two rows more than the page
        // holds.
        for (int row = -1; row <= layout_.page_size; ++row) {
            const bool is_border = row < 0 || row == layout_.page_size;
            put_text_at_default(frame_column, layout_.top_row + row, is_border ? border : inside);
        }
    }

    void draw_entry(int index) const {
        const menu_choice& choice = choices_[index];
        const int place = index - page_start();
        const int y = layout_.top_row + place;
        const bool is_selected = index == selection_;
        if (is_selected) put_text_at_default(mark_column, y, ">>");
        put_text_at(letter_column, y, is_selected ? Colour::white : Colour::light_dark,
                    format_text("[%c]", choice.letter != 0 ? choice.letter : 'a' + place));
        put_text_at(label_column, y, is_selected ? choice.selected_colour : choice.colour, choice.label);
    }

    std::span<const menu_choice> choices_;
    PagedMenuLayout layout_;
    int selection_ = 0;
};

} // namespace

int run_paged_menu(std::span<const menu_choice> choices, PagedMenuLayout layout,
                   const std::function<void(int value)>& describe) {
    PagedMenu menu(choices, layout);
    while (true) {
        menu.draw();
        if (describe) describe(menu.selected().value);
        menu.put_cursor_on_selection();
        if (const menu_choice* chosen = menu.handle_key(read_key())) return chosen->value;
    }
}
