/*
 * Decides which objects are to be destroyed automatically, and destroys them in a second step.
 * mark_for_auto_destroy weighs the player's options against the matching rule, then marks the
 * object and raises a notice. run_delayed_auto_destroy later looks for marks in the inventory and
 * on the creature's grid. The delay means that marking removes no record from a pile its caller is
 * still walking through.
 */
#include "object/pickup/auto_destroy.h"

#include "core/message.h"
#include "creature/kinds.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "model/options.h"
#include "model/sval.h"
#include "object/depicted_species.h"
#include "object/describe/describe_object.h"
#include "object/item_count.h"
#include "object/knowledge.h"
#include "object/object_list.h"
#include "object/pickup/rule_list.h"
#include "object/predicates.h"
#include "object/value.h"
#include "world/disturb.h"

namespace {

bool is_junk_class(Tval tval) {
    return is_one_of(tval, Tval::bone, Tval::bottle, Tval::junk, Tval::statue);
}

/// What the options on leaving things alone spare.
bool is_left_by_options(const object_record& object, const creature_record& creature) {
    if (leave_worth && object_known_value(object) > 0) return true;
    if (leave_equip && is_weapon_armour_or_ammo_tval(object.tval)) return true;
    // A chest whose pval is 0 gets no protection from this option.
    if (leave_chest && object.tval == Tval::chest && object.pval != 0) return true;
    if (leave_wanted && corpse_is_wanted(object, creature)) return true;
    if (leave_corpse && object.tval == Tval::corpse) return true;
    return leave_junk && is_junk_class(object.tval);
}

bool is_human_corpse(const object_record& object) {
    return object.is(Tval::corpse, sval::corpse::corpse) && is_one_of(depicted_species(object).symbol, 'p', 'h', 't');
}

/// What a character's race or class has a use for.
bool is_kept_for_special_use(const object_record& object, const creature_record& creature) {
    // This is tested before the class, so a demon of any class keeps such corpses.
    if (is_demon_creature(creature) && is_human_corpse(object)) return true;
    switch (creature.class_index) {
    case Class::archer: return object.tval == Tval::bone || object.is(Tval::corpse, sval::corpse::skeleton);
    case Class::ninja:
        // An unidentified light is not spared, so that sparing it cannot give its ego away.
        return object.tval == Tval::light && object.name2 == ego_id::light_darkness && is_object_known(object);
    case Class::beastmaster:
    case Class::cavalry: return object.is(Tval::wand, sval::wand::heal_monster) && is_kind_aware(object);
    default: return false;
    }
}

/// Destroys the object of an inventory slot or a floor index when it is marked.
void destroy_marked_object(ItemRef item, creature_record& creature) {
    object_record& object = *item;
    if (!object.exists() || !object.marks.has(ObjectMark::auto_destroy)) return;
    // The name has to be taken now, because both branches below empty the record.
    const std::string name = describe_object(creature, object);
    if (item.is_in_inventory()) {
        change_pack_item_count(-object.number, creature, item.slot());
        remove_empty_pack_item(item.slot(), creature);
    } else {
        free_object_slot(item.floor_index());
    }
    show_message_formatted("%sを自動破壊します。", name);
}

} // namespace

bool is_easy_destroy_candidate(const object_record& object, const creature_record& creature) {
    if (!destroy_items || object.tval == Tval::gold) return false;
    if (is_left_by_options(object, creature)) return false;
    return !(leave_special && is_kept_for_special_use(object, creature));
}

void mark_for_auto_destroy(int rule_index, creature_record& creature, object_record& object) {
    bool destroy = is_easy_destroy_candidate(object, creature);
    // Without a rule the options decide alone. A rule that does not destroy spares the object
    // whatever they say. A destroy rule overrules them while always_pickup is off; with it on,
    // both must agree. So a valuable item with leave_worth set and a destroy rule is marked in the
    // first case and kept in the second.
    if (rule_index >= 0) {
        const bool rule_destroys = pickup_rule_list[rule_index].action.has(PickupAction::destroy);
        if (!rule_destroys) destroy = false;
        if (rule_destroys && !always_pickup) destroy = true;
    }
    if (!destroy) return;

    disturb_player(creature, false);
    if (!can_destroy_object(creature, object)) {
        show_message_formatted("%sは破壊不能だ。", describe_object(creature, object));
        return;
    }
    // Copied before the mark is set, so the copy does not carry this new mark. The rule editor
    // turns it into the text of a rule.
    last_auto_destroyed_object = object;
    object.marks |= ObjectMark::auto_destroy;
    creature.notice_word |= Notice::auto_destroy;
}

void run_delayed_auto_destroy(creature_record& creature) {
    // Runs from the last slot down, so that items closing up behind a removed one cannot make the
    // loop skip any. Equipment slots are visited too.
    for (int slot = slot::count - 1; slot >= 0; --slot) {
        destroy_marked_object(ItemRef::in_inventory(creature, slot), creature);
    }
    // Marked objects on other grids are left until the creature stands there when this runs.
    for (object_record& object : objects_at(creature.pos())) destroy_marked_object(floor_item(object), creature);
}
