/*
 * Answers a request for an item, from the recorded key of a repeated command if that still fits
 * and through the dialogue if not. The filter globals are set before the choices are built and
 * hold until the answer is recorded; the sub-windows are redrawn after they are restored.
 * Recording and replay share the repeat keys, the current command key and a remembered tag.
 */
#include "object/prompt/item_prompt.h"

#include <array>

#include "core/command_state.h"
#include "core/message.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "creature/pending.h"
#include "model/creature.h"
#include "object/object_list.h"
#include "object/prompt/item_dialogue.h"

namespace {

/// The tag that chose the last answer, so that a repeated command finds the item again after it has moved.
int& item_prompt_last_tag(const ItemChoices& choices) {
    // One tag for prompts with a floor list and one for those without, handed out by reference so
    // that callers can change it.
    static std::array<int, 2> tag_by_form{};
    return tag_by_form[choices.with_floor_list];
}

// Searches only the pile under the creature, so a recorded index that now belongs to an object
// elsewhere is refused.
bool accepts_floor_object(const ItemChoices& choices, int index) {
    const object_record* underfoot = objects_at(choices.creature.pos()).find([&](const object_record& object) {
        return object_index(object) == index;
    });
    return underfoot != nullptr && object_passes_filter(*underfoot, choices.prompt.hook, choices.creature);
}

std::optional<ItemRef> replayed_item(const ItemChoices& choices, int number) {
    // The sign tells the lists apart: -7 is the floor object with index 7, while 7 is a slot.
    const ItemSource list = number < 0 ? ItemSource::floor : list_of_slot(number);
    if (!choices.allows(list) || number == slot::overflow || number >= slot::count) return std::nullopt;

    int& tag = item_prompt_last_tag(choices);
    if (tag != 0 && current_command_key != 0 && (number >= 0 || choices.with_floor_list)) {
        const auto item = choices.item_with_tag(list, tag);
        // A tag that finds nothing is forgotten, and the recorded number is not tried instead: the
        // player is asked.
        if (!item) tag = 0;
        return item;
    }

    if (number < 0 ? !accepts_floor_object(choices, -number) : !choices.accepts_slot(number)) return std::nullopt;
    return ItemRef::from_number(choices.creature, number);
}

/// The recorded answer of a command that is being repeated, if it still fits.
std::optional<ItemOrForce> replayed_answer(const ItemChoices& choices) {
    // The key is used up even if it turns out not to fit.
    const auto number = pop_repeat_key();
    if (!number) return std::nullopt;
    if (*number == force_choice_repeat_key && item_prompt_offers_force) return ItemOrForce{std::nullopt, true};
    if (const auto item = replayed_item(choices, *number)) return ItemOrForce{item};
    return std::nullopt;
}

void record_answer(const ItemChoices& choices, const ItemAnswer& answer) {
    // Giving up records nothing and leaves the command key as it was.
    if (!answer.choice.item && !answer.choice.force) return;
    push_repeat_key(answer.choice.force ? force_choice_repeat_key : answer.choice.item->number());
    // Must precede the reset of the key below. An answer without a tag stores 0, so that a later
    // repeat goes by number.
    if (current_command_key != 0) item_prompt_last_tag(choices) = answer.tag;
    current_command_key = 0;
}

ItemOrForce select_item(creature_record& creature, const ItemPrompt& prompt, bool offers_force) {
    // Declared outside the block because both are needed after the filter has been restored.
    ItemAnswer answer;
    bool has_any_item = false;
    {
        const ScopedValue tval(item_filter_tval, prompt.tval);
        const ScopedValue all_hands(item_prompt_include_all_hands, prompt.include_all_hands);
        const ScopedValue force(item_prompt_offers_force, offers_force);
        ItemChoices choices(creature, prompt);
        if (const auto replayed = replayed_answer(choices)) {
            current_command_key = 0;
            item_list_shown = false;
            return *replayed;
        }

        show_message();
        has_any_item = choices.has_any_item();
        // The dialogue needs at least one item. Without any, a prompt that offers force answers
        // with force, and a plain one with nothing.
        answer = has_any_item ? run_item_dialogue(choices) : ItemAnswer{{std::nullopt, offers_force}};
        record_answer(choices, answer);
    }

    // With the filter lifted, the sub-windows show every letter again.
    item_list_shown = false;
    window_word |= Window::inventory | Window::equipment;
    process_window_flags();
    erase_row(0);
    if (!has_any_item && !prompt.none_message.empty()) show_message(prompt.none_message);
    return answer.choice;
}

} // namespace

std::optional<ItemRef> prompt_select_item(creature_record& creature, const ItemPrompt& prompt) {
    return select_item(creature, prompt, false).item;
}

ItemOrForce prompt_select_item_or_force(creature_record& creature, const ItemPrompt& prompt) {
    return select_item(creature, prompt, true);
}
