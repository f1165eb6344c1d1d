/*
 * Puts messages on row 0, one after another while they fit, and asks for a key before it clears
 * them. `message_line_pending` and `message_column` decide where the next text goes; once the flag
 * is false, the next message starts on an erased row. `messages_since_key` decides whether the
 * more-prompt may be skipped.
 */
#include "core/message.h"

#include "core/game_hooks.h"
#include "core/input_options.h"
#include "core/key_input.h"
#include "core/message_log.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "term/screen.h"
#include "term/terminal.h"

namespace {

/// Leaves room for the more-prompt on a line of 80 columns.
constexpr int message_line_width = 72;
constexpr int max_message_size = 1000;
constexpr int longest_unbroken_word = 20;
// Each newly counted log entry adds one, so skipping lasts for 9999 of them unless the counter is
// set before that.
constexpr int skip_all_prompts = -9999;

/// The column after the text on row 0.
int message_column = 0;

bool may_skip_more_prompt() {
    // Damage only overrides `auto_more`; after Escape the prompts stay skipped even when the
    // player is hurt.
    const bool wanted = (auto_more && !damage_since_more) || messages_since_key < 0;
    if (!wanted) return false;
    // Stop before unread messages scroll out of the message window.
    for (int window = 0; window < window_count; ++window) {
        if (window_terminals[window] == nullptr || !game_hooks.window_shows_messages(window)) continue;
        // The first open window that shows messages decides. At a height of 24, the prompt is
        // skipped at 23 messages and shown at 24.
        return messages_since_key < window_terminals[window]->height;
    }
    return true;
}

/// False when the key does not answer the more-prompt.
bool accept_more_key(int code) {
    if (code == key::escape) {
        messages_since_key = skip_all_prompts;
    } else if (code == ' ') {
        messages_since_key = 0;
    } else if (is_enter_key(code)) {
        --messages_since_key;
    } else {
        return quick_messages;
    }
    return true;
}

/// Lets the player read the line if `needed` more columns do not fit on it.
void make_room(int needed) {
    if (!message_line_pending) {
        erase_row(0);
        message_column = 0;
    }
    // Text at column 50 that needs 30 more makes 80, over 72, so the prompt comes first. An empty
    // line never prompts, however long the text.
    if (message_column == 0 || message_column + needed <= message_line_width) return;
    wait_for_more_key(message_column);
    message_line_pending = false;
    message_column = 0;
}

/// Where to break a text that is wider than the line.
int find_split_column(std::string_view text) {
    // The break falls before the last space, double-byte character or letter beyond the 20th of a
    // word. It is never below column 50, so the caller's loop always advances. The text must be
    // wider than the line, as all 72 columns are read.
    int split = message_line_width;
    int word_length = 0;
    for (int i = 0; i < message_line_width; ++i) {
        if (is_lead_byte(text[i])) {
            split = i++;
        } else if (text[i] == ' ') {
            split = i;
            word_length = 0;
        } else if (++word_length > longest_unbroken_word) {
            split = i;
        }
    }
    return split;
}

} // namespace

void wait_for_more_key(int column) {
    const CurrentTerminal message_line = main_terminal_current();
    const bool skip = may_skip_more_prompt() && game_hooks.player_is_playing();
    // Cleared only after `skip` is worked out, so one injury holds back one prompt.
    damage_since_more = false;
    if (!skip) {
        put_text_at(column, 0, Colour::light_blue, "-続く-");
        while (!accept_more_key(read_key())) beep_and_discard_keys();
    }
    erase_row(0);
}

void show_message() {
    const CurrentTerminal message_line = main_terminal_current();
    if (!game_hooks.monster_stopped_time()) make_room(message_line_width);
}

void show_message(std::string_view text) {
    if (game_hooks.monster_stopped_time()) return;
    const CurrentTerminal message_line = main_terminal_current();
    make_room(text_width(text));
    if (text_width(text) > max_message_size) return;
    if (game_hooks.character_exists()) add_to_message_log(text);

    std::string rest(text);
    while (text_width(rest) > message_line_width) {
        const int split = find_split_column(rest);
        term_put_string_n_at(0, 0, split, Colour::white, rest);
        wait_for_more_key(split + 1);
        // The remainder starts with a space, which marks it as a continuation.
        rest.replace(0, split, " ");
    }
    put_text_at_default(message_column, 0, rest);
    game_hooks.refresh_message_windows();

    message_column += text_width(rest);
    message_line_pending = true;
    if (fresh_message) term_refresh();
}
