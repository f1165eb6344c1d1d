/*
 * Applies the player's pickup rules to an item or to a whole floor pile. A rule's inscription is
 * given first, so it is in place before the object is named, picked up or marked. On the floor the
 * rule's action then leads either to picking up, perhaps after a question, or to the test for
 * automatic destruction. A negative rule index means that no rule matched.
 */
#include "object/pickup/auto_pickup.h"

#include "core/format.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/string_pool.h"
#include "game/move/pickup.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/object_list.h"
#include "object/describe/describe_object.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "object/pickup/rule_list.h"
#include "world/disturb.h"

namespace {

/// Gives the object the inscription of its rule, when it has none of its own.
void inscribe_by_rule(int rule_index, object_record& object, creature_record& creature) {
    if (rule_index < 0) return;
    const std::optional<std::string>& inscription = pickup_rule_list[rule_index].inscription;
    if (!inscription) return;
    // An inscription index of 0 means none; one that the object already has is kept.
    if (object.inscription == 0) object.inscription = static_cast<std::int16_t>(add_shared_string(*inscription));
    window_word |= Window::inventory | Window::equipment;
    creature.update_word |= Update::bonuses;
}

void pick_up_by_rule(creature_record& creature, object_record& object, Flags<PickupAction> action) {
    disturb_player(creature, false);
    // Room is checked before asking, so the player is not asked about something that could not be
    // carried.
    if (!pack_has_room_for(creature, object)) {
        show_message_formatted("ザックには%sを入れる隙間がない。", describe_object(creature, object));
        object.marks |= ObjectMark::pickup_done;
        return;
    }
    if (action.has(PickupAction::ask)) {
        // Set by an earlier refusal, this keeps the player from being asked again about the same
        // object.
        if (object.marks.has(ObjectMark::no_query)) return;
        if (!ask_yes_no(format_text("%sを拾いますか? ", describe_object(creature, object)))) {
            object.marks |= ObjectMark::pickup_done | ObjectMark::no_query;
            return;
        }
    }
    carry_floor_object(object_index(object), creature);
}

} // namespace

void apply_pickup_rules_to_item(creature_record& creature, ItemRef item, bool destroy) {
    object_record& object = *item;
    const int rule_index = pickup_rule_index_for(object, creature);
    inscribe_by_rule(rule_index, object, creature);
    // Items in slots beyond the overflow slot can be inscribed but are not marked for destruction
    // here.
    const bool may_destroy = item.is_on_floor() || item.slot() <= slot::overflow;
    if (destroy && may_destroy) mark_for_auto_destroy(rule_index, creature, object);
}

void auto_pickup_from_floor(creature_record& creature, Pos pos) {
    for (object_record& object : objects_at(pos)) {
        const int rule_index = pickup_rule_index_for(object, creature);
        inscribe_by_rule(rule_index, object, creature);
        // With no rule the empty action sends the object to mark_for_auto_destroy, where the
        // options alone decide.
        const Flags<PickupAction> action =
            rule_index >= 0 ? pickup_rule_list[rule_index].action : Flags<PickupAction>{};
        if (action.has(PickupAction::pick_up | PickupAction::ask)) {
            pick_up_by_rule(creature, object, action);
        } else {
            mark_for_auto_destroy(rule_index, creature, object);
        }
    }
}
