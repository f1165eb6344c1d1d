/*
 * Handles the objects under a creature, from automatic pickup to the message about what went into
 * the pack. `pick_up_floor_pile` walks the pile and passes accepted objects to
 * `carry_floor_object`, which does the transfer, the record of the last item and the artifact
 * quests.
 */
#include "game/move/pickup.h"

#include "core/message.h"
#include "core/prompt.h"
#include "core/sound_request.h"
#include "effect/item/identify.h"
#include "game/quest_completion.h"
#include "game/target/map_cursor.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/sound.h"
#include "object/describe/describe_object.h"
#include "object/equipment_slots.h"
#include "object/object_list.h"
#include "object/pack.h"
#include "object/pickup/auto_pickup.h"
#include "object/prompt/floor_pile.h"
#include "save/play_record.h"
#include "world/disturb.h"

namespace {

/// A larger pile is only counted.
constexpr int most_objects_named = 2;

void offer_to_pick_up(creature_record& creature, const object_record& object) {
    const std::string name = describe_object(object);
    // Room is checked first, so the player is not asked about an object that cannot be carried.
    if (!pack_has_room_for(creature, object)) {
        show_message_formatted("ザックには%sを入れる隙間がない。", name);
    } else if (!carry_query_flag || ask_yes_no(format_text("%sを拾いますか? ", name))) {
        carry_floor_object(object_index(object), creature);
    }
}

void announce_pickup(const creature_record& creature, const object_record& picked, int slot) {
    const object_record& stack = creature.inventory[slot];
    const std::string name = describe_object(stack);
    const char letter = slot_letter(slot, creature);

    if (stack.name1 == artifact_id::rocket_launcher && creature.personality == Personality::combat) {
        show_message_formatted("こうして、%sは『クリムゾン』を手に入れた。", creature.name);
        show_message("しかし今、『混沌のサーペント』の放ったモンスターが、");
        show_message_formatted("%sに襲いかかる．．．", creature.name);
    } else if (plain_pickup) {
        show_message_formatted("%s(%c)を持っている。", name, letter);
    } else if (stack.number > picked.number) {
        // The slot may already have held some of the same kind. Picking up 5 onto 10 leaves 15,
        // more than 5, so both the count taken and the whole stack are told; in an empty slot 5 is
        // not more than 5, and the short message follows.
        std::string count;
        append_count_word(count, picked);
        show_message_formatted("%s拾って、%s(%c)を持っている。", count, name, letter);
    } else {
        show_message_formatted("%s(%c)を拾った。", name, letter);
    }
}

void complete_quests_for_artifact(int artifact, const creature_record& finder) {
    // The loop does not stop at a match, so several taken quests for the same artifact are all
    // completed.
    for (int number = 0; number < quest_list.count(); ++number) {
        const quest_record& quest = quest_list[number];
        if (quest.type == QuestType::find_artifact && quest.status == QuestStatus::taken &&
            quest.artifact == artifact) {
            complete_quest(number, finder);
        }
    }
}

} // namespace

void pick_up_floor_pile(creature_record& creature, bool pickup) {
    return_panel_to(creature);
    auto_pickup_from_floor(creature, creature.pos());
    if (easy_floor) return handle_floor_pile_with_list(creature, pickup);

    // Counted after automatic pickup, so what that took no longer disturbs the player or adds to
    // the pile.
    const int count = objects_at(creature.pos()).size();
    if (count == 0) return;
    disturb_player(creature, false);
    if (count > most_objects_named) show_message_formatted("%d種のアイテムがある。", count);

    for (object_record& object : objects_at(creature.pos())) {
        // Gold is collected even without `pickup`.
        if (object.tval == Tval::gold) {
            collect_gold(creature, object);
            request_sound_effect(Sound::sell);
        } else if (object.marks.take(ObjectMark::pickup_done)) {
            continue;
        } else if (pickup) {
            offer_to_pick_up(creature, object);
        } else if (count <= most_objects_named) {
            show_message_formatted("%sがある。", describe_object(object));
        }
    }
}

void carry_floor_object(int object_index, creature_record& creature) {
    // A copy, not a reference: the floor slot is freed below, while the announcement and the quest
    // check still need the object as it was.
    const object_record picked = object_list[object_index];
    // Taken before any identification, so the last item is recorded under the name it had on the
    // floor.
    const std::string picked_name = describe_object(picked);
    const int slot = carry_into_pack(creature, picked);
    // Nothing was stored, so the object must stay on the floor and its slot is not freed.
    if (slot == slot::none) return;
    free_object_slot(object_index);

    if (creature.personality == Personality::munchikin) {
        const ItemRef item = ItemRef::in_inventory(creature, slot);
        const bool was_known = identify_object(creature, *item);
        // Destruction is allowed only for an item this pickup has just identified; one already
        // known is spared that.
        apply_pickup_rules_to_item(creature, item, destroy_identify && !was_known);
        // An item marked for destruction is neither announced nor recorded, and the quest check is
        // not reached.
        if (item->marks.has(ObjectMark::auto_destroy)) return;
    }

    announce_pickup(creature, picked, slot);
    last_item_name = picked_name;
    last_item_turn = turn_counter;
    if (picked.is_fixed_artifact()) complete_quests_for_artifact(picked.name1, creature);
}
