/*
 * Stands in for a window: it feeds the game keys from a script and records what the game paints.
 * Painted cells are kept apart from the terminal's own screen buffer, so the two can be compared.
 * When the game waits for input, the request hook runs script steps until a key is queued, and
 * throws if the script runs out.
 */
#include "support/scripted_terminal.h"

#include <iterator>
#include <stdexcept>
#include <utility>

#include "core/encoding.h"
#include "core/key_text.h"
#include "core/keys.h"
#include "term/key_queue.h"

namespace {

constexpr int key_queue_size = 1024;

/// How many of `keys` the first key press sends.
std::size_t first_press_size(std::string_view keys) {
    // Plain "abc" gives 1. A trigger whose end mark is at index 5 gives 6, and one without an end
    // mark is sent byte by byte.
    const std::size_t end = keys.starts_with(key::trigger_start) ? keys.find(key::trigger_end) : 0;
    return end == std::string_view::npos ? 1 : end + 1;
}

char printed_form(TermCell cell) {
    if (cell.is_filler() || cell.character == 0) return ' ';
    return cell.is_picture() ? '?' : static_cast<char>(cell.character);
}

} // namespace

// The hooks hold this object's address and the globals point to its terminal, so it must stay
// where it is. The hooks are set before the first clear, so that they see it.
ScriptedTerminal::ScriptedTerminal(int columns, int rows) {
    term_create(term_, key_queue_size, rows, columns);
    term_.blank_attr = static_cast<std::uint8_t>(Colour::white);
    term_.request_hook = [this](TermRequest code, int value) {
        if (on_request) on_request(code, value);
        if (code == REQ_CLEAR) painted_ = window_buffer(term_.width, term_.height);
        // A request with value 0 does not wait and leaves the script alone.
        if (code == REQ_EVENTS && value != 0) hand_over_key();
        return 0;
    };
    install_painting_hooks();
    window_terminals[0] = &term_;
    term_make_current(&term_);
    term_clear_all();
}

ScriptedTerminal::~ScriptedTerminal() {
    // Another terminal may have taken these places since, and is then left there.
    if (current_terminal == &term_) current_terminal = nullptr;
    if (window_terminals[0] == &term_) window_terminals[0] = nullptr;
}

void ScriptedTerminal::install_painting_hooks() {
    term_.text_hook = [this](int x, int y, Colour colour, std::string_view text) {
        // One byte fills one cell, so a two-byte character takes two.
        for (const char byte : text) {
            if (TermCell* cell = painted_cell(x++, y))
                *cell = {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(byte)};
        }
    };
    term_.wipe_hook = [this](int x, int y, int count) {
        for (int end = x + count; x < end; ++x) {
            if (TermCell* cell = painted_cell(x, y)) *cell = {};
        }
    };
    term_.picture_hook = [this](int x, int y, TermCell picture) {
        if (TermCell* cell = painted_cell(x, y)) *cell = picture;
        if (TermCell* cell = painted_cell(x + 1, y); cell != nullptr && bigtile_active) {
            *cell = {TermCell::filler_attr, TermCell::filler_char};
        }
    };
}

// After a resize the record starts again blank. The row count is compared first, so that front()
// is not called on an empty record.
TermCell* ScriptedTerminal::painted_cell(int x, int y) {
    if (std::ssize(painted_.rows) != term_.height ||
        painted_.rows.front().size() != static_cast<std::size_t>(term_.width)) {
        painted_ = window_buffer(term_.width, term_.height);
    }
    return term_.contains(x, y) ? &painted_.at(x, y) : nullptr;
}

void ScriptedTerminal::add_keys(std::string_view keys) {
    if (!keys.empty()) script_.push_back({.keys = std::string(keys)});
}

void ScriptedTerminal::add_key_text(std::string_view text) {
    if (!text.empty()) script_.push_back({.key_text = std::string(text)});
}

void ScriptedTerminal::add_action(std::function<void()> action) {
    script_.push_back({.action = std::move(action)});
}

void ScriptedTerminal::hand_over_key() {
    // An action may queue no key, hence the loop. The script is tested twice because the callback
    // may add steps.
    while (!term_.has_keys()) {
        if (finished() && on_keys_exhausted) on_keys_exhausted();
        if (finished()) throw std::runtime_error("the script has no more keys");
        run_next_step();
    }
}

void ScriptedTerminal::run_next_step() {
    Step step = std::move(script_.front());
    // Removed before its action runs, so that the action can add steps of its own.
    script_.pop_front();
    if (step.action) step.action();

    const std::string keys = step.keys + decode_key_text(step.key_text);
    if (keys.empty()) return;
    const std::size_t pressed = first_press_size(keys);
    for (const char code : keys.substr(0, pressed)) term_queue_key(code);
    // The rest goes to the front, ahead of later steps: "ab" queues 'a' and leaves "b" for the
    // next call. It is stored as raw keys, being decoded already.
    if (pressed < keys.size()) script_.push_front({.keys = keys.substr(pressed)});
}

std::string ScriptedTerminal::row(int y) const {
    std::string text;
    for (const TermCell cell : term_.screen_buffer.rows.at(y)) text += printed_form(cell);
    // On a blank row the search gives npos, and adding 1 wraps to 0, so the whole row is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string ScriptedTerminal::screen_text() const {
    std::string text;
    for (int y = 0; y < term_.height; ++y) text += row(y) + '\n';
    return text;
}

std::string ScriptedTerminal::screen_utf8() const {
    // Converted only once joined, since a two-byte character is spread over two cells.
    return cp932_to_utf8(screen_text());
}
