#include "magic/shown_power_list.h"

#include "core/key_input.h"
#include "core/prompt.h"
#include "core/text.h"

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
        if (!is_letter(code) || entry < 0 || !letters.takes(entry)) {
            beep_and_discard_keys();
            continue;
        }
        if (is_upper(code) && !ask_yes_no(cut_text(letters.question(entry), max_power_prompt_bytes))) continue;
        return entry;
    }
}
