/*
 * Gives the sub-windows terminals that draw nowhere, resizes them in turn while the game runs, and
 * reports those that show text without having a view. The constructor enters the terminals in the
 * game's table and the destructor takes them out again. Between the two, the owner passes on the
 * main terminal's requests, which set the pace of the resizing.
 */
#include "support/sub_window_terminals.h"

#include <algorithm>

#include "core/colour.h"
#include "core/encoding.h"
#include "core/format.h"
#include "creature/sub_windows.h"

namespace {

constexpr int sub_window_columns = 80;
constexpr int sub_window_rows = 24;
constexpr int sub_window_key_queue = 16;

} // namespace

SubWindowTerminals::SubWindowTerminals() {
    for (std::size_t index = 0; index < terminals_.size(); ++index) {
        terminal& term = terminals_[index];
        term_create(term, sub_window_key_queue, sub_window_rows, sub_window_columns);
        term.blank_attr = static_cast<std::uint8_t>(Colour::white);
        // Slot 0 belongs to the main terminal, hence the shift by one. The table keeps plain
        // pointers into this object.
        window_terminals[index + 1] = &term;
    }
}

SubWindowTerminals::~SubWindowTerminals() {
    for (std::size_t index = 0; index < terminals_.size(); ++index) {
        // Only a slot that still points here is cleared, so a terminal entered since then stays.
        if (window_terminals[index + 1] == &terminals_[index]) window_terminals[index + 1] = nullptr;
        if (current_terminal == &terminals_[index]) current_terminal = nullptr;
    }
}

void SubWindowTerminals::on_request(TermRequest code) {
    const bool handles_events = code == REQ_EVENTS || code == REQ_FLUSH || code == REQ_IDLE;
    // The order matters: other requests are not counted, and a period of 0 returns before the
    // division. With a period of 3, the third, sixth and ninth event requests go on.
    if (!handles_events || resize_period_ == 0 || ++event_requests_ % resize_period_ != 0) return;

    terminal& term = terminals_[resizes_ % terminals_.size()];
    // The first round of seven resizes takes each terminal to 23 rows, the second brings each back
    // to 24, and so on.
    const int rows = resizes_ / terminals_.size() % 2 == 0 ? sub_window_rows - 1 : sub_window_rows;
    ++resizes_;
    // The resize call acts on the current terminal and takes none as an argument.
    const CurrentTerminal resized(&term);
    term_change_size(sub_window_columns, rows);
}

std::vector<std::string> SubWindowTerminals::faults() const {
    std::vector<std::string> faults;
    for (std::size_t index = 0; index < terminals_.size(); ++index) {
        const int window = static_cast<int>(index) + 1;
        if (!window_masks[window].none()) continue;
        const auto& rows = terminals_[index].screen_buffer.rows;
        // Both a space and a zero cell count as blank. Only the first row with anything else is
        // reported.
        const auto shown = std::ranges::find_if_not(rows, [](const std::vector<TermCell>& row) {
            return std::ranges::all_of(row, [](TermCell cell) { return cell.character == ' ' || cell.character == 0; });
        });
        if (shown == rows.end()) continue;
        std::string text;
        for (const TermCell cell : *shown) text += static_cast<char>(cell.character == 0 ? ' ' : cell.character);
        faults.push_back(format_text("sub-window %d shows something, though it has no view: row %d reads \"%s\"",
                                     window, static_cast<int>(shown - rows.begin()), cp932_to_utf8(text)));
    }
    return faults;
}
