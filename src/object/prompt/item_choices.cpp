/*
 * Works out what an item prompt can offer from the pack, the equipment and the floor, and
 * translates keys and tags into items. The constructor narrows the two slot ranges and scans the
 * floor, and the lookups and the header rely on these results. A range only marks the outermost
 * acceptable slots, so a chosen slot is tested again before it becomes an item. Floor items are
 * filtered when listed and are addressed by their position in that list.
 */
#include "object/prompt/item_choices.h"

#include <algorithm>

#include "core/command_state.h"
#include "core/format.h"
#include "core/text.h"
#include "model/creature.h"
#include "model/options.h"
#include "object/equipment_slots.h"
#include "object/prompt/item_lists.h"
#include "object/prompt/item_tags.h"

namespace {

// Trims both ends only. If slots 1 and 3 of 0 to 4 are acceptable, the result is 1 to 3 with slot
// 2 still inside; if none is, the range ends up empty.
SlotRange narrowed_range(const ItemChoices& choices, SlotRange range) {
    while (!range.empty() && !choices.accepts_slot(range.first)) ++range.first;
    while (!range.empty() && !choices.accepts_slot(range.last)) --range.last;
    return range;
}

int pack_letter_for_key(int letter, const creature_record& creature) {
    const int which = letter - 'a';
    // The letter is tested first, so that the inventory is not read with a negative index or one
    // past the overflow slot.
    return is_lower(letter) && which <= slot::overflow && creature.inventory[which].exists() ? which : slot::none;
}

std::optional<ItemRef> acceptable_item(const ItemChoices& choices, int which) {
    if (!choices.accepts_slot(which)) return std::nullopt;
    return ItemRef::in_inventory(choices.creature, which);
}

const char* list_heading(ItemSource list) {
    if (list == ItemSource::floor) return "床上:";
    return list == ItemSource::pack ? "持ち物:" : "装備品:";
}

std::string range_hint(const ItemChoices& choices, ItemSource list) {
    // An empty range has no meaningful ends to turn into letters.
    if (!choices.has_items(list)) return {};

    const SlotRange range =
        list == ItemSource::floor ? SlotRange{0, static_cast<int>(choices.floor.size()) - 1} : choices.range_of(list);
    // Equipment letters start again at "a" for the first equipment slot. A pack range of 1 to 3
    // shows "b-d", and three floor items show "a-c".
    const int base = list == ItemSource::equipment ? slot::first_equipment : 0;
    return format_text("%c-%c,'(',')',", 'a' + range.first - base, 'a' + range.last - base);
}

std::string letter_switch_hints(const ItemChoices& choices, ItemSource list) {
    if (list == ItemSource::floor) {
        // From the floor, "/" leads to the pack if that is offered and to the equipment only
        // otherwise. From the other two lists it switches between them, and "-" leads to the
        // floor.
        if (choices.offers(ItemSource::pack)) return " '/' 持ち物,";
        return choices.offers(ItemSource::equipment) ? " '/'装備品," : "";
    }

    std::string hints;
    if (list == ItemSource::pack && choices.offers(ItemSource::equipment)) hints += " '/' 装備品,";
    if (list == ItemSource::equipment && choices.offers(ItemSource::pack)) hints += " '/' 持ち物,";
    if (choices.offers(ItemSource::floor)) hints += " '-'床上,";
    return hints;
}

/// How the cursor keys lead from one list to another: by their own key while both other lists are offered, else by
/// either key.
struct MenuHint {
    ItemSource from;
    ItemSource to;
    const char* beside_the_other;
    const char* alone;
};

constexpr MenuHint menu_hints[] = {
    {ItemSource::pack, ItemSource::equipment, " '6' 装備品,", " '4'or'6' 装備品,"},
    {ItemSource::pack, ItemSource::floor, " '4' 床上,", " '4'or'6' 床上,"},
    {ItemSource::equipment, ItemSource::pack, " '4' 持ち物,", " '4'or'6' 持ち物,"},
    {ItemSource::equipment, ItemSource::floor, " '6' 床上,", " '4'or'6' 床上,"},
    {ItemSource::floor, ItemSource::equipment, " '4' 装備品,", " '4'or'6' 装備品,"},
    {ItemSource::floor, ItemSource::pack, " '6' 持ち物,", " '4'or'6' 持ち物,"},
};

std::string menu_switch_hints(const ItemChoices& choices, ItemSource list) {
    // With only one other list, both cursor keys lead to it. From the pack, equipment alone gives
    // "'4'or'6' 装備品", while equipment and floor together give "'6' 装備品" and "'4' 床上".
    const bool both = choices.offers(list_to_the_left(list)) && choices.offers(list_to_the_right(list));
    if (list == ItemSource::floor && both) return " '4' 装備品, '6' 持ち物,";

    std::string hints;
    for (const MenuHint& hint : menu_hints) {
        if (hint.from == list && choices.offers(hint.to)) hints += both ? hint.beside_the_other : hint.alone;
    }
    return hints;
}

} // namespace

ItemChoices::ItemChoices(creature_record& chooser, const ItemPrompt& request)
    : creature(chooser), prompt(request), with_floor_list(easy_floor || command_from_menu),
      menu_mode(command_from_menu) {
    // The narrowing already calls accepts_slot on this half-built object, so that test must not
    // depend on the ranges or the floor list, which are not filled yet.
    pack = narrowed_range(*this, {0, slot::pack_size - 1});
    equipment = narrowed_range(*this, {slot::first_equipment, slot::count - 1});

    // Narrowing may have cut off the idle hand, so the range is widened to reach it again. An
    // empty range stays empty, so the idle hand alone does not bring up the equipment list. If all
    // hands are included, slot::none matches neither hand and nothing is widened.
    const int idle_hand = item_prompt_include_all_hands ? slot::none : idle_hand_slot(creature);
    if (!equipment.empty() && idle_hand == slot::first_hand) equipment.first = idle_hand;
    if (!equipment.empty() && idle_hand == slot::second_hand) equipment.last = std::max(equipment.last, idle_hand);
    scan_floor();
}

bool ItemChoices::has_items(ItemSource list) const {
    return list == ItemSource::floor ? !floor.empty() : !range_of(list).empty();
}

bool ItemChoices::has_any_item() const {
    return !pack.empty() || !equipment.empty() || !floor.empty();
}

bool ItemChoices::offers(ItemSource list) const {
    // The floor is offered only when something lies there. The pack and the equipment follow the
    // same rule when with_floor_list is set; otherwise it is enough that the request allows them,
    // even if they hold nothing suitable.
    return with_floor_list || list == ItemSource::floor ? has_items(list) : allows(list);
}

bool ItemChoices::accepts_slot(int which) const {
    return allows(list_of_slot(which)) && slot_passes_filter(which, creature, prompt.hook);
}

std::vector<ItemRef> ItemChoices::rows_of(ItemSource list) const {
    std::vector<ItemRef> rows;
    if (list == ItemSource::floor) {
        for (const int index : floor) rows.push_back(ItemRef::on_floor(index));
        return rows;
    }

    const auto listed_slots = list == ItemSource::pack ? listed_pack_slots : listed_equipment_slots;
    for (const int which : listed_slots(creature, prompt.hook)) rows.push_back(ItemRef::in_inventory(creature, which));
    return rows;
}

std::optional<ItemRef> ItemChoices::item_with_tag(ItemSource list, int tag) const {
    if (list != ItemSource::floor) {
        // The tag may belong to an item that the prompt does not accept, so the slot found still
        // has to pass the filter.
        return acceptable_item(*this, find_item_by_tag(list, creature, tag).value_or(slot::none));
    }

    // The search gives a position in the floor list, which has to be turned into an object index.
    const auto position = find_floor_item_by_tag(tag, floor);
    if (!position) return std::nullopt;
    return ItemRef::on_floor(floor[*position]);
}

std::optional<ItemRef> ItemChoices::item_with_letter(ItemSource list, int letter) const {
    if (list == ItemSource::floor) {
        const int count = static_cast<int>(floor.size());
        // With three items, "c" gives position 2 and "d" is refused as 3. On an empty floor "("
        // gives 0 and ")" gives -1, and the check below refuses both.
        const int position = letter == '(' ? 0 : letter == ')' ? count - 1 : letter - 'a';
        if (position < 0 || position >= count) return std::nullopt;
        return ItemRef::on_floor(floor[position]);
    }

    if (letter == '(' || letter == ')') {
        if (!has_items(list)) return std::nullopt;
        // Either end may be the idle hand added by the constructor, so it is tested like any other
        // slot.
        return acceptable_item(*this, letter == '(' ? range_of(list).first : range_of(list).last);
    }
    if (list == ItemSource::pack) return acceptable_item(*this, pack_letter_for_key(letter, creature));
    return acceptable_item(*this, letter_to_slot(static_cast<char>(letter), creature));
}

void ItemChoices::scan_floor() {
    // Replaces the whole list, so positions found in an earlier one no longer apply.
    if (allows(ItemSource::floor)) floor = listed_floor_items(creature.pos(), creature, prompt.hook);
}

// Each hint brings its own comma, and "ESC" closes the line. For pack slots 0 to 2 with equipment
// offered and the list hidden, letter mode gives "持ち物:a-c,'(',')', '*'一覧, '/' 装備品, ESC". Menu mode
// leaves out the letters, as the cursor keys do the switching.
std::string item_prompt_header(const ItemChoices& choices, ItemSource list, bool list_shown) {
    std::string header = list_heading(list);
    if (choices.menu_mode) {
        header += menu_switch_hints(choices, list);
    } else {
        header += range_hint(choices, list);
        if (!list_shown) header += " '*'一覧,";
        header += letter_switch_hints(choices, list);
        if (list == ItemSource::floor && list_shown) header += " Enter 次,";
    }
    if (item_prompt_offers_force) header += " 'w'練気術,";
    return header + " ESC";
}
