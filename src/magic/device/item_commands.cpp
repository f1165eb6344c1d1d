/*
 * Turns the player's item commands into a chosen item and passes it to the code that carries out
 * the use. Each command drops the forms that forbid item use, prompts with a filter or an item
 * type, and does nothing more when the prompt gives no item. The is_..._item functions are the
 * prompt filters, and the effect code relies on them to let through only what it can handle.
 * command_use_item offers a mixed list and picks the step from the type of the chosen item.
 */
#include "magic/device/item_commands.h"

#include <string_view>

#include "core/message.h"
#include "creature/kinds.h"
#include "creature/shapes.h"
#include "creature/traits.h"
#include "game/command/doors.h"
#include "game/command/fire.h"
#include "magic/device/consumables.h"
#include "magic/device/device_steps.h"
#include "magic/device/item_use.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/species.h"
#include "model/sval.h"
#include "object/knowledge.h"
#include "object/object_flags.h"
#include "object/predicates.h"
#include "object/prompt/item_prompt.h"
#include "world/sight/seeing.h"

namespace {

creature_record& player = player_creature;

// A demon by nature or by present shape counts. The shape table is read only when a shape is worn.
bool is_demonic_eater(const creature_record& creature) {
    return is_demon_creature(creature) ||
           (creature.shape_kind != Shape::none && shape_table[creature.shape_kind].demonic);
}

// An item that is not yet known is left out even if it carries the flag, so it cannot be picked
// for activation.
bool is_known_activatable(const object_record& object) {
    return is_object_known(object) && object_flag_words(object).has(ObjectFlag::activate);
}

/// Why the player cannot read now, or nothing.
const char* reading_refusal(const char* confused_text) {
    // The first reason found is the one shown: a player who is both blind and confused is told
    // about the blindness. Light is judged by whether the player can see the grid underfoot.
    if (player.timed_blind != 0) return "目が見えない。";
    if (!player_sees_grid(player, player.pos())) return "明かりがないので、暗くて読めない。";
    if (player.timed_confused != 0) return confused_text;
    return nullptr;
}

// True means that reading is refused and the player has been told why, so callers return at once.
bool refuse_reading(const char* confused_text) {
    const char* refusal = reading_refusal(confused_text);
    if (refusal != nullptr) show_message(refusal);
    return refusal != nullptr;
}

std::optional<ItemRef> choose(const ItemPrompt& prompt) {
    return prompt_select_item(player, prompt);
}

/// The devices: one prompt for a class of device, then its step.
void use_device(std::string_view question, std::string_view none_message, Tval tval, void (*step)(ItemRef item)) {
    // The prompt is narrowed by item type instead of by a filter function, and the step runs only
    // when something was chosen.
    leave_forms_for_item_use(player);
    if (const auto item = choose({.question = question, .none_message = none_message, .tval = tval})) step(*item);
}

void read_from_use_command(ItemRef item) {
    // The check comes after the choice here, because command_use_item does not know that a scroll
    // is wanted until one is picked. command_read_scroll checks before it prompts.
    if (refuse_reading("混乱していて読めない！")) return;
    apply_scroll_effect(item, true);
}

} // namespace

bool is_edible_item(creature_record& creature, const object_record& object) {
    if (object.tval == Tval::food) return true;
    // An undead creature is answered here in full, so even in a demonic shape it is offered staffs
    // and wands but no corpses.
    if (is_undead_creature(creature)) return is_one_of(object.tval, Tval::staff, Tval::wand);
    if (!is_demonic_eater(creature) || !object.is(Tval::corpse, sval::corpse::corpse)) return false;
    // These corpse tests match is_burnable_corpse in the food code and must stay in step with it.
    // Otherwise a corpse could be offered here and then be eaten under another rule. The index is
    // checked before the species is read.
    if (!species_info.contains(object.pval)) return false;
    return std::string_view("pht").find(species_info[object.pval].symbol) != std::string_view::npos;
}

bool is_drinkable_item(creature_record& creature, const object_record& object) {
    if (object.tval == Tval::potion) return true;
    // An oil flask has no row in the potion table; it passes through apply_potion_effect only to
    // feed a creature with this trait.
    return object.is(Tval::flask, sval::flask::oil) && creature_has_trait(Trait::drinks_oil, creature);
}

bool is_activatable_item(creature_record&, const object_record& object) {
    return is_known_activatable(object);
}

bool is_usable_item(creature_record& creature, const object_record& object) {
    // Ammunition is offered only when it fits the creature's ammo_kind. Tval::none is excluded,
    // since without that test an object of type none would match a creature that has no ammo kind.
    if (object.tval == creature.ammo_kind && creature.ammo_kind != Tval::none) return true;
    // These types have their own cases in command_use_item. A type added here without a case there
    // would end up in activate_item_step.
    if (is_one_of(object.tval, Tval::spike, Tval::staff, Tval::wand, Tval::rod, Tval::scroll, Tval::potion,
                  Tval::food)) {
        return true;
    }
    if (!is_known_activatable(object)) return false;
    for (int slot = slot::first_equipment; slot < slot::count; ++slot) {
        // Worn items are recognised by address, so the prompt must pass the object in its slot
        // itself; a copy would never match.
        if (&creature.inventory[slot] == &object) return true;
    }
    return false;
}

void command_eat() {
    leave_forms_for_item_use(player);
    const auto item = choose({.question = "どれを食べますか? ",
                              .none_message = "食べ物がない。",
                              .sources = pack_or_floor,
                              .hook = is_edible_item});
    if (item) apply_food_effect(*item);
}

// Works for the creature it is given, so it prompts through prompt_select_item directly; choose is
// bound to the player.
void command_quaff(creature_record& creature) {
    leave_forms_for_item_use(creature);
    const auto item = prompt_select_item(creature, {.question = "どの薬を飲みますか? ",
                                                    .none_message = "飲める薬がない。",
                                                    .sources = pack_or_floor,
                                                    .hook = is_drinkable_item});
    if (item) apply_potion_effect(*item, creature);
}

void command_read_scroll() {
    leave_forms_for_item_use(player);
    // Checked before the prompt, so a blind, confused or unlit player is not asked to choose a
    // scroll first.
    if (refuse_reading("混乱していて読めない。")) return;
    const auto item = choose({.question = "どの巻物を読みますか? ",
                              .none_message = "読める巻物がない。",
                              .sources = pack_or_floor,
                              .hook = filter_readable});
    // Passes on whether this kind is already known, while the general use command passes true.
    if (item) apply_scroll_effect(*item, k_info[(*item)->kind].aware);
}

void command_use_staff() {
    use_device("どの杖を使いますか? ", "使える杖がない。", Tval::staff, use_staff_step);
}

void command_aim_wand() {
    use_device("どの魔法棒で狙いますか? ", "使える魔法棒がない。", Tval::wand, use_wand_step);
}

void command_zap_rod() {
    use_device("どのロッドを振りますか? ", "使えるロッドがない。", Tval::rod, use_rod_step);
}

void command_activate() {
    leave_forms_for_item_use(player);
    const auto item = choose({.question = "どのアイテムを始動させますか? ",
                              .none_message = "始動できるアイテムを装備していない。",
                              .sources = ItemSource::equipment,
                              .hook = is_activatable_item,
                              .include_all_hands = true});
    if (item) activate_item_step(*item);
}

void command_use_item() {
    leave_forms_for_item_use(player);
    const auto item = choose({.question = "どれを使いますか？",
                              .none_message = "使えるものがありません。",
                              .hook = is_usable_item,
                              .include_all_hands = true});
    if (!item) return;
    // is_usable_item admits nothing to the default case but known, worn items that can be
    // activated. Shots, arrows and bolts are fired with whatever is in the launcher slot.
    switch ((*item)->tval) {
    case Tval::spike: return spike_command();
    case Tval::shot:
    case Tval::arrow:
    case Tval::bolt: return fire_missile(*item, player.inventory[slot::launcher]);
    case Tval::staff: return use_staff_step(*item);
    case Tval::wand: return use_wand_step(*item);
    case Tval::rod: return use_rod_step(*item);
    case Tval::scroll: return read_from_use_command(*item);
    case Tval::potion: return apply_potion_effect(*item, player);
    case Tval::food: return apply_food_effect(*item);
    default: return activate_item_step(*item);
    }
}
