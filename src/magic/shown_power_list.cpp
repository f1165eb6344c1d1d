/*
 * Reads the player's choice from a power menu, by cursor or by letter. read_power_choice owns the
 * ShownPowerList and hands it to one of the two readers, which loop until an entry is taken or the
 * prompt is left. Both toggle the same list, but the cursor reader also redraws it after a key
 * that did not end the loop.
 */
#include "magic/shown_power_list.h"

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/prompt.h"
#include "core/text.h"
#include "model/options.h"

std::optional<int> read_letter_choice(const LetterPrompt& letters, ShownPowerList& list) {
    while (true) {
        const std::optional<int> answer = ask_for_key(letters.prompt, letters.z_cancels);
        if (!answer) return std::nullopt;
        const int code = *answer;
        if (is_list_toggle_key(code)) {
            list.toggle(std::nullopt);
            continue;
        }
        const int entry = to_lower(code) - 'a';
        // The range is checked before `takes`, so that it never sees a key that is no letter. 'c'
        // and 'C' both mean entry 2.
        if (!is_letter(code) || entry < 0 || !letters.takes(entry)) {
            beep_and_discard_keys();
            continue;
        }
        // A refusal returns to the prompt instead of leaving it.
        if (is_upper(code) && !ask_yes_no(cut_text(letters.question(entry), max_power_prompt_bytes))) continue;
        return entry;
    }
}

std::optional<int> read_cursor_choice(const CursorPrompt& cursor_prompt, ShownPowerList& list) {
    int cursor = cursor_prompt.first;
    list.show(cursor);
    while (true) {
        const std::optional<int> answer = ask_for_key(cursor_prompt.prompt, true);
        if (!answer || *answer == '0') return std::nullopt;
        if (cursor_prompt.empty) continue;
        const int code = *answer;
        if (is_list_toggle_key(code)) list.toggle(cursor);
        if (is_one_of(code, key::enter, key::line_feed, 'x', 'X')) return cursor;
        if (is_one_of(code, '2', 'j', 'J')) cursor = cursor_prompt.move(cursor, 1);
        if (is_one_of(code, '8', 'k', 'K')) cursor = cursor_prompt.move(cursor, -1);
        list.refresh(cursor);
    }
}

std::optional<int> read_power_choice(const ShownPowerList::Draw& draw, const LetterPrompt& letters,
                                     const CursorPrompt& cursor_prompt) {
    // Its destructor hides the list on each way out.
    ShownPowerList list(draw);
    if (command_from_menu) return read_cursor_choice(cursor_prompt, list);
    if (always_show_list) list.show(std::nullopt);
    return read_letter_choice(letters, list);
}
