/*
 * Decides which objects the four elements can ruin and destroys pack items accordingly. The harm
 * tests go by object type alone, and the destroyable tests add the object's own resistance. Any of
 * them can be handed to damage_inventory, which rolls for the items of each stack, reports and
 * removes the losses, and finally sets off the potions that broke.
 */
#include "effect/item/item_harm.h"

#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "creature/body_states.h"
#include "creature/exclamation.h"
#include "effect/item/potion_shatter.h"
#include "model/item_ref.h"
#include "model/location.h"
#include "object/describe/describe_object.h"
#include "object/equipment_slots.h"
#include "object/item_count.h"
#include "object/object_flags.h"
#include "object/stacking.h"

namespace {

// Rolls once per item, so the result runs from 0 to the stack's number. A stack of 20 at 10
// percent loses 2 on average, but may lose none or all.
int roll_losses(const object_record& stack, int percent) {
    int lost = 0;
    for (int item = 0; item < stack.number; ++item) lost += percent_chance(percent);
    return lost;
}

// Expects at least one loss. Of a stack of 5, losing 5 gives the word for all, 3 the word for
// several and 1 the word for one; a single item needs no word.
const char* share_word(int lost, int number) {
    if (number == 1) return "";
    return lost == number ? "全部" : lost > 1 ? "何個か" : "一個";
}

// Must run before the losses are removed, because share_word compares them with the stack's full
// number.
void report_losses(const creature_record& creature, int which, int lost) {
    const object_record& stack = creature.inventory[which];
    show_message_formatted("%s(%c)が%s壊れてしまった！", describe_object(stack, ObjectDesc::no_count),
                           slot_letter(which, creature), share_word(lost, stack.number));
    if (exclaims_at_events(creature)) {
        show_message("「くそっ、荷をやられた！」");
    } else if (creature.personality == Personality::chargeman) {
        show_message("「ぼくの持ち物に何をするんだ！」");
    }
}

} // namespace

bool object_harmed_by_acid(const object_record& object) {
    using enum Tval;
    return is_armour_tval(object.tval) || is_one_of(object.tval, bone, bottle, junk, chest, arrow, bolt, launcher,
                                                    hafted, polearm, sword, staff, scroll);
}

bool object_harmed_by_lightning(const object_record& object) {
    return is_one_of(object.tval, Tval::ring, Tval::wand);
}

bool object_harmed_by_fire(const object_record& object) {
    using enum Tval;
    return is_book_tval(object.tval) || is_one_of(object.tval, chest, arrow, launcher, hafted, polearm, boots, gloves,
                                                  cloak, soft_armour, light, staff, scroll);
}

bool object_harmed_by_cold(const object_record& object) {
    return is_one_of(object.tval, Tval::bottle, Tval::potion, Tval::flask);
}

// The type test comes first, so the flags are looked up only for objects that acid can harm at
// all.
bool object_destroyable_by_acid(const object_record& object) {
    return object_harmed_by_acid(object) && !object_has_flag(object, ObjectFlag::ignore_acid);
}

bool object_destroyable_by_lightning(const object_record& object) {
    return object_harmed_by_lightning(object) && !object_has_flag(object, ObjectFlag::ignore_elec);
}

bool object_destroyable_by_fire(const object_record& object) {
    return object_harmed_by_fire(object) && !object_has_flag(object, ObjectFlag::ignore_fire);
}

bool object_destroyable_by_cold(const object_record& object) {
    return object_harmed_by_cold(object) && !object_has_flag(object, ObjectFlag::ignore_cold);
}

// Artifacts are spared whatever the test says. A shadowed creature, or anyone in the arena, loses
// nothing and gets 0 back.
int damage_inventory(creature_record& creature, DestructionTest test, int percent) {
    if (is_shadowed(creature) || in_arena) return 0;

    int total = 0;
    std::vector<int> shattered_kinds;
    for (int which = 0; which < slot::pack_size;) {
        object_record& stack = creature.inventory[which];
        const int lost = stack.exists() && !has_artifact_name(stack) && test(stack) ? roll_losses(stack, percent) : 0;
        // Worked out before the removal, since `stack` refers to the slot and not to the item:
        // once the slot is emptied, it may already show the next stack.
        const bool emptied = lost > 0 && lost == stack.number;
        if (lost > 0) {
            report_losses(creature, which, lost);
            // One entry per stack, however many of its potions broke, so losing 4 of the same
            // stack makes one burst.
            if (stack.tval == Tval::potion) shattered_kinds.push_back(stack.kind);
            // Runs while the stack still has its full number, ahead of remove_item.
            reduce_device_charges(lost, stack);
            remove_item(ItemRef::in_inventory(creature, which), lost);
            total += lost;
        }
        // The next stack moves up into an emptied slot.
        if (!emptied) ++which;
    }

    // A blast can harm the pack in its turn, so the potions go off only after the walk.
    const Pos pos = creature.pos();
    for (const int kind : shattered_kinds) potion_shatter_effect(kind, pos);
    return total;
}
