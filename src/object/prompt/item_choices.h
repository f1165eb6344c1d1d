#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/slot.h"
#include "object/prompt/item_prompt.h"

constexpr ItemSource list_of_slot(int which) {
    return slot::is_equipment(which) ? ItemSource::equipment : ItemSource::pack;
}

/// The three lists form a ring, through which the cursor keys turn.
constexpr ItemSource list_to_the_right(ItemSource list) {
    if (list == ItemSource::pack) return ItemSource::equipment;
    return list == ItemSource::equipment ? ItemSource::floor : ItemSource::pack;
}

constexpr ItemSource list_to_the_left(ItemSource list) {
    return list_to_the_right(list_to_the_right(list));
}

/// Slots from `first` to `last`; empty by default.
struct SlotRange {
    int first = 0;
    int last = -1;

    bool empty() const { return last < first; }
};

/// What one item prompt can offer under the current filter.
struct ItemChoices {
    ItemChoices(creature_record& chooser, const ItemPrompt& request);

    creature_record& creature;
    const ItemPrompt& prompt;
    /// The floor is a third list, rather than a key that takes the first object that fits.
    bool with_floor_list;
    /// Entries are chosen with a cursor instead of by letter.
    bool menu_mode;
    SlotRange pack;
    SlotRange equipment;
    std::vector<int> floor; ///< Object indexes.

    bool allows(ItemSource list) const { return prompt.sources.has(list); }
    bool has_items(ItemSource list) const;
    bool has_any_item() const;

    /// Whether the player may turn to the list. Without a floor list, the other two open even when empty.
    bool offers(ItemSource list) const;

    /// Whether the slot lies in an allowed list and passes the filter.
    bool accepts_slot(int slot) const;

    const SlotRange& range_of(ItemSource list) const { return list == ItemSource::pack ? pack : equipment; }

    /// The item of each row of a list as it is drawn.
    std::vector<ItemRef> rows_of(ItemSource list) const;

    /// The acceptable item of a list that a tag, or a lower-case letter or bracket, selects.
    std::optional<ItemRef> item_with_tag(ItemSource list, int tag) const;
    std::optional<ItemRef> item_with_letter(ItemSource list, int letter) const;

    void scan_floor();
};

/// The line of key hints before the question.
std::string item_prompt_header(const ItemChoices& choices, ItemSource list, bool list_shown);
