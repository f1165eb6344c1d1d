/*
 * Asks the player for keys, texts and numbers. A `PromptLine` holds the question for as long as
 * the asking function runs, so every way out of that function erases the row. The functions for
 * numbers build on the line editor and turn its text into a value with `leading_number`. A
 * quantity can also come from a pending count or a stored answer, and then nothing is shown.
 */
#include "core/prompt.h"

#include <algorithm>
#include <utility>

#include "core/command_state.h"
#include "core/game_hooks.h"
#include "core/input_options.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/screen_text.h"
#include "core/text.h"

namespace {

constexpr int question_line_width = 79;
constexpr int max_quantity_digits = 6;

/// Shows a prompt on row 0 until the end of the scope.
class [[nodiscard]] PromptLine {
public:
    explicit PromptLine(std::string_view prompt) {
        show_message();
        clear_line_and_put_text(0, 0, prompt);
    }
    ~PromptLine() { erase_row(0); }
    PromptLine(const PromptLine&) = delete;
    PromptLine& operator=(const PromptLine&) = delete;
};

std::string question_line(Flags<YesNoOption> options, std::string_view question) {
    const std::string_view choices = options.has(YN_OK_CANCEL)     ? "[(O)k/(C)ancel]"
                                     : options.has(YN_DEFAULT_YES) ? "[Y/n]"
                                                                   : "[y/n]";
    // The question is cut and the choices stay whole: "[y/n]" takes 5 of the 79 columns and leaves
    // 74.
    return cut_text(question, question_line_width - text_width(choices)).append(choices);
}

/// Nothing for a key that is no answer.
std::optional<bool> answer_of(Flags<YesNoOption> options, int code) {
    const bool ok_cancel = options.has(YN_OK_CANCEL);
    // The refusals come first because `YN_DEFAULT_YES` accepts whatever is left, which includes
    // ESC under `YN_IGNORE_ESC`.
    if (code == key::escape && !options.has(YN_IGNORE_ESC)) return false;
    if (to_lower(code) == (ok_cancel ? 'c' : 'n')) return false;
    if (to_lower(code) == (ok_cancel ? 'o' : 'y') || options.has(YN_DEFAULT_YES)) return true;
    return std::nullopt;
}

int limit_quantity(int quantity, int max) {
    // The floor is applied last, so a negative `max` still gives 0.
    return std::max(std::min(quantity, max), 0);
}

} // namespace

bool ask_yes_no(Flags<YesNoOption> options, std::string_view question) {
    if (auto_more) {
        game_hooks.refresh_message_windows();
        messages_since_key = 0;
    }
    // This must precede both uses of `options`, so that the choices shown and the keys accepted
    // agree.
    if (!rogue_like_commands) options.clear(YN_OK_CANCEL);

    const std::string line = question_line(options, question);
    const PromptLine shown(line);
    if (!options.has(YN_NOT_LOGGED) && game_hooks.player_is_playing()) {
        add_to_message_log(line);
        game_hooks.refresh_message_windows();
    }
    while (true) {
        if (const auto answer = answer_of(options, read_key())) return *answer;
        beep_and_discard_keys();
    }
}

std::optional<int> ask_for_key(std::string_view prompt, bool z_cancels) {
    const PromptLine shown(prompt);
    const int code = menu_keys_mode ? read_menu_key(false) : read_key();
    if (code == key::escape || (z_cancels && to_lower(code) == 'z')) return std::nullopt;
    return code;
}

std::optional<std::string> ask_for_text(std::string_view prompt, std::string_view initial, int max_bytes) {
    const PromptLine shown(prompt);
    return edit_text_line(initial, max_bytes);
}

std::optional<int> ask_for_number(std::string_view prompt, int current, int max_bytes) {
    const auto answer = ask_for_text(prompt, format_text("%d", current), max_bytes);
    if (!answer) return std::nullopt;
    return leading_number(*answer);
}

int ask_for_quantity(std::string_view prompt, int max) {
    // The exchange uses the count up, so the next prompt asks again. A count of 5 with a `max` of
    // 3 gives 3.
    if (command_repeat_count != 0) return std::min(std::exchange(command_repeat_count, 0), max);
    // A stored answer is limited afresh, since `max` can differ from the time it was given: 10
    // against 4 gives 4.
    if (const auto repeated = max != 1 ? pop_repeat_key() : std::nullopt) return limit_quantity(*repeated, max);

    const PromptLine shown(prompt);
    // The keypad types digits here.
    const auto answer = edit_text_line("1", max_quantity_digits, false);
    if (!answer) return 0;

    // A letter in front means everything, so "a" with a `max` of 12 gives 12. An empty answer
    // reads as 0, the same as cancelling.
    const bool wants_all = !answer->empty() && is_letter(answer->front());
    const int quantity = limit_quantity(wants_all ? max : leading_number(*answer), max);
    // A cancelled or zero answer is not stored for repeating.
    if (quantity > 0) push_repeat_key(quantity);
    return quantity;
}

int ask_for_quantity(int max) {
    return ask_for_quantity(format_text("いくつですか (1-%d): ", max), max);
}

void wait_any_key(int row) {
    erase_row(row);
    put_text_at_default(26, row, "[ 何かキーを押して下さい ]");
    read_key();
    erase_row(row);
}
