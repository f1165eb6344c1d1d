#include "support/sub_window_terminals.h"

#include "core/colour.h"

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
        window_terminals[index + 1] = &term;
    }
}

SubWindowTerminals::~SubWindowTerminals() {
    for (std::size_t index = 0; index < terminals_.size(); ++index) {
        if (window_terminals[index + 1] == &terminals_[index]) window_terminals[index + 1] = nullptr;
        if (current_terminal == &terminals_[index]) current_terminal = nullptr;
    }
}
