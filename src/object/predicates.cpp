/*
 * Answers yes-or-no questions about an object, mostly from its tval and sval. The filters share
 * one signature so that an item prompt can take them as its hook, and they ignore the creature.
 * The tests for favourite weapons and wanted corpses also depend on the creature, and the latter
 * on the bounty lists as well. can_destroy_object is the exception among them, as asking it can
 * change the object and request redraws.
 */
#include "object/predicates.h"

#include <algorithm>

#include "model/artifact_id.h"
#include "model/class_skills.h"
#include "model/creature.h"
#include "model/species_id.h"
#include "model/sval.h"
#include "object/depicted_species.h"
#include "object/knowledge.h"
#include "object/object_flags.h"
#include "town/bounty.h"

namespace {

bool is_poison_needle(const object_record& object) {
    return object.is(Tval::sword, sval::sword::poison_needle);
}

// The table's weapon rows start at the launcher, so the tval must be one that has a row. The
// caller tests for a melee weapon before it comes here.
int proficiency_limit(const object_record& weapon, const creature_record& creature) {
    return s_info[creature.class_index].weapon_max[index_of(weapon.tval) - index_of(Tval::launcher)][weapon.sval];
}

} // namespace

bool filter_weapon_or_launcher(const creature_record&, const object_record& object) {
    return is_weapon_tval(object.tval);
}

bool filter_armour(const creature_record&, const object_record& object) {
    return is_armour_tval(object.tval);
}

bool filter_weapon_armour_or_ammo(const creature_record&, const object_record& object) {
    return is_weapon_armour_or_ammo_tval(object.tval);
}

bool filter_enchantable_weapon_or_ammo(const creature_record&, const object_record& object) {
    // The poison needle is a sval of the sword tval, so a test of the tval cannot leave it out.
    return is_weapon_or_ammo_tval(object.tval) && !is_poison_needle(object);
}

bool filter_enchantable_melee_weapon(const creature_record&, const object_record& object) {
    return is_melee_weapon_tval(object.tval) && !is_poison_needle(object);
}

bool filter_has_added_essence(const creature_record&, const object_record& object) {
    return has_added_essence(object);
}

bool filter_readable(const creature_record&, const object_record& object) {
    // The two artifacts are recognised by name1, whatever their tval is.
    return is_one_of(object.tval, Tval::scroll, Tval::parchment) ||
           is_one_of(object.name1, artifact_id::verse_ring, artifact_id::printed_shirt);
}

bool is_fuelled_light(const object_record& object) {
    return object.tval == Tval::light && is_one_of(object.sval, sval::light::torch, sval::light::lantern);
}

bool is_dragon_gear(const object_record& object) {
    return object.is(Tval::boots, sval::boots::dragon) || object.is(Tval::gloves, sval::gloves::dragon) ||
           object.is(Tval::helm, sval::helm::dragon) || object.is(Tval::shield, sval::shield::dragon);
}

bool is_lance(const object_record& object) {
    return object.tval == Tval::polearm && is_one_of(object.sval, sval::polearm::lance, sval::polearm::heavy_lance);
}

bool kind_is_rare(const object_record& object) {
    using namespace sval;
    // Has to come before the switch: the shield case accepts only the mirror shield, and boots,
    // gloves and helms have no case, so dragon gear would come out as common.
    if (is_dragon_gear(object)) return true;

    switch (object.tval) {
    case Tval::hafted: return is_one_of(object.sval, hafted::ruinous_mace, hafted::wizard_staff);
    case Tval::polearm: return is_one_of(object.sval, polearm::reaping_scythe, polearm::death_scythe);
    case Tval::sword:
        return is_one_of(object.sval, sword::chaos_blade, sword::diamond_blade, sword::poison_needle,
                         sword::falcon_sword);
    case Tval::shield: return object.sval == shield::mirror;
    case Tval::cloak: return is_one_of(object.sval, cloak::elven, cloak::ethereal, cloak::shadow);
    case Tval::soft_armour: return is_one_of(object.sval, soft_armour::black_garb, soft_armour::swimsuit);
    case Tval::dragon_armour: return true;
    default: return false;
    }
}

// Flags count only as far as they are known, so the answer for the same weapon can change once its
// blessed or riding flag is learned.
bool is_favourite_weapon_of_class(const object_record& object, const creature_record& creature) {
    constexpr int neutral_proficiency = 4000;
    if (!is_melee_weapon_tval(object.tval)) return false;

    switch (creature.class_index) {
    case Class::priest: return object.tval == Tval::hafted || known_object_flag_words(object).has(ObjectFlag::blessed);
    case Class::monk:
    // Any limit other than zero is enough here, while the ninja needs one above neutral: 4000
    // fails and 4001 passes. Classes without a case accept every melee weapon.
    case Class::forcetrainer: return proficiency_limit(object, creature) != 0;
    case Class::beastmaster:
    case Class::cavalry: return known_object_flag_words(object).has(ObjectFlag::riding);
    case Class::ninja: return proficiency_limit(object, creature) > neutral_proficiency;
    default: return true;
    }
}

bool corpse_is_wanted(const object_record& object, const creature_record& creature) {
    if (object.tval != Tval::corpse) return false;
    // The day's target counts only once the creature knows of it. Names are compared, not indexes,
    // so a different species entry with the same name also matches.
    if (creature.known_today_target > 0 && depicted_species(object).name == species_info[today_target_species].name) {
        return true;
    }
    // A corpse holds its species in pval. The rare beast is wanted even when it is not in the
    // list.
    return object.pval == species_id::rare_beast || std::ranges::count(wanted_species, object.pval) != 0;
}

// An ordinary object gives true and a known artifact false, both without any change. An unknown
// artifact also gives false, but is marked as sensed, with a feeling that tells a cursed or broken
// one from the rest.
bool can_destroy_object(creature_record& creature, object_record& object) {
    if (!has_artifact_name(object)) return true;
    if (is_object_known(object)) return false;

    object.feeling = object.is_cursed() || object.is_broken() ? Feeling::terrible : Feeling::special;
    object.ident |= Ident::sensed;
    // The feeling alters how the object is shown, so the pack is due for combining and both item
    // windows for a redraw.
    creature.notice_word |= Notice::combine;
    window_word |= Window::inventory | Window::equipment;
    return false;
}
