/*
 * Identifies objects, either one picked from a prompt or the whole pack. The two functions that
 * ask for an item differ in a prompt record, which holds the test for items still wanting the work
 * and the texts to show. Both pass the chosen item to identify_object, which adds the knowledge,
 * flags the follow-up work and tells whether the item was known before. That answer, together with
 * destroy_identify, goes into the pickup rules applied at the end.
 */
#include "effect/item/identify.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/message.h"
#include "core/string_pool.h"
#include "creature/pending.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/options.h"
#include "object/describe/describe_object.h"
#include "object/describe/object_details.h"
#include "object/equipment_slots.h"
#include "object/knowledge.h"
#include "object/object_list.h"
#include "object/pickup/auto_pickup.h"
#include "object/pickup/rule_list.h"
#include "object/prompt/item_prompt.h"
#include "save/play_record.h"

namespace {

bool item_needs_identify(const object_record& object) {
    return !is_object_known(object);
}

// An object that is not even plainly known counts as well, whatever its fully known mark says.
bool item_needs_full_identify(const object_record& object) {
    return !is_object_known(object) || !object.is_fully_known();
}

// What sets one kind of identification apart from the other. `question` is asked while some item
// still passes `is_needed`, `all_done_question` when none does.
struct IdentifyPrompt {
    bool (*is_needed)(const object_record&);
    const char* question;
    const char* all_done_question;
    const char* none_message;
};

constexpr IdentifyPrompt plain_prompt = {item_needs_identify, "どのアイテムを鑑定しますか? ", "すべて鑑定済みです。 ",
                                         "鑑定するべきアイテムがない。"};
constexpr IdentifyPrompt full_prompt = {item_needs_full_identify, "どのアイテムを*鑑定*しますか? ",
                                        "すべて*鑑定*済みです。 ", "*鑑定*するべきアイテムがない。"};

/// Offers the items that have something left to tell or, when there are none, all of them.
std::optional<ItemRef> choose_item(creature_record& creature, const IdentifyPrompt& prompt, bool gear_only) {
    const auto is_eligible = [=](const object_record& object) {
        return !gear_only || is_weapon_armour_or_ammo_tval(object.tval);
    };
    // The existence test comes first because the pack array may hold empty slots.
    const auto is_wanting = [&](const object_record& object) {
        return object.exists() && is_eligible(object) && prompt.is_needed(object);
    };
    // Floor objects must also have been seen; otherwise the wording of the question would give
    // away an unnoticed object.
    const auto lies_wanting = [&](const object_record& object) {
        return object.marks.has(ObjectMark::seen) && is_wanting(object);
    };
    // Settles both the question and the filter. With one unknown sword among ten known items only
    // the sword is offered; with all of them known, every eligible item is, so that the player can
    // still pick one.
    const bool any_wanting =
        std::ranges::any_of(creature.inventory, is_wanting) || objects_at(creature.pos()).find(lies_wanting) != nullptr;

    // Captures by value, so the filter does not depend on the locals of this function.
    const auto hook = [=](const creature_record&, const object_record& object) {
        return is_eligible(object) && (!any_wanting || prompt.is_needed(object));
    };
    return prompt_select_item(creature, {.question = any_wanting ? prompt.question : prompt.all_done_question,
                                         .none_message = prompt.none_message,
                                         .hook = hook});
}

// Names the place as well as the item: floor, equipment slot with its letter, or pack with its
// letter. The worn case must be told apart from the pack because both have a slot.
void tell_whereabouts(const creature_record& creature, ItemRef item) {
    const std::string name = describe_object(*item);
    if (item.is_on_floor()) {
        show_message_formatted("床上: %s。", name);
    } else if (item.is_worn()) {
        show_message_formatted("%^s: %s(%c)。", describe_slot_use(creature, item.slot()), name,
                               slot_letter(item.slot(), creature));
    } else {
        show_message_formatted("ザック中: %s(%c)。", name, slot_letter(item.slot(), creature));
    }
}

// Copies only the inscription of the matching rule and leaves an existing one alone; nothing is
// destroyed here.
void inscribe_by_rule(creature_record& creature, object_record& object) {
    const pickup_rule* rule = find_matching_pickup_rule(object, creature);
    if (rule != nullptr && rule->inscription && object.inscription == 0)
        object.inscription = add_shared_string(*rule->inscription);
}

} // namespace

// Changes the object and flags the recalculation, the sorting of the pack and the window updates
// instead of doing them here. Callers that need the results at once must process the pending work
// themselves.
bool identify_object(creature_record& creature, object_record& object) {
    const bool was_identified = object.ident.has(Ident::known);
    // Taken before the object becomes known, so this is the name the player knew it by until now.
    last_item_name = describe_object(object);
    last_item_turn = turn_counter;

    make_kind_aware(object);
    mark_identified(object);
    object.marks |= ObjectMark::carried;
    creature.update_word |= Update::bonuses;
    creature.notice_word |= Notice::combine | Notice::reorder;
    window_word |= Window::inventory | Window::equipment | Window::character;

    const bool recorded =
        (record_fix_art && object.is_fixed_artifact()) || (record_rand_art && object.is_random_artifact());
    // Only the first identification is recorded, and only if the option for that sort of artifact
    // is on. The name is described anew because it now includes what was just learned.
    if (recorded && !was_identified)
        record_play_event(PlayEvent::artifact_found, 0, describe_object(object, ObjectDesc::name_only));
    return was_identified;
}

bool identify_chosen_item(creature_record& creature, bool gear_only) {
    const std::optional<ItemRef> item = choose_item(creature, plain_prompt, gear_only);
    if (!item) return false;

    const bool was_identified = identify_object(creature, item->object());
    tell_whereabouts(creature, *item);
    // An item that was identified already passes false here, even with destroy_identify set.
    apply_pickup_rules_to_item(creature, *item, destroy_identify && !was_identified);
    return true;
}

bool fully_identify_chosen_item(creature_record& creature, bool gear_only) {
    const std::optional<ItemRef> item = choose_item(creature, full_prompt, gear_only);
    if (!item) return false;

    const bool was_identified = identify_object(creature, item->object());
    // Set on top of the plain knowledge from identify_object, and before the details are shown,
    // since they depend on what is known.
    item->object().ident |= Ident::fully_known;
    // Deals with the work that identify_object only flagged, before the item is described to the
    // player.
    process_all_pending(creature);
    tell_whereabouts(creature, *item);
    show_object_details(item->object());
    apply_pickup_rules_to_item(creature, *item, destroy_identify && !was_identified);
    return true;
}

// Works without prompts and reports nothing per item. Each item gets at most a rule's inscription,
// so the walk does not apply the destroying part of the pickup rules.
void identify_entire_pack(creature_record& creature) {
    for (object_record& object : creature.inventory) {
        if (!object.exists()) continue;
        identify_object(creature, object);
        inscribe_by_rule(creature, object);
    }
}
