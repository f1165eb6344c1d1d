/*
 * Gathers what a creature has apart from its worn bonuses, from class, race, shape, mutations,
 * personality, postures and timed effects, as sets of object flags that the sheet can show. Each
 * function reads the record afresh and returns a new set, so nothing is kept between calls and the
 * calls may come in any order. The plain sets use the immunity flags themselves, while the
 * immunity and vulnerability sets speak in resistance flags. The last function does the same
 * translation for worn items.
 */
#include "creature/sheet/flag_groups.h"

#include "creature/bonus/abilities.h"
#include "creature/bonuses.h"
#include "creature/kinds.h"
#include "creature/shapes.h"
#include "magic/power/mutation.h"
#include "object/object_flags.h"

namespace {

using enum ObjectFlag;

// Ties each temporary attack bit to the brand flag shown for it. The loop in
// timed_effect_flag_words walks the whole table, so a further pair needs no other change there,
// and the order is free.
constexpr std::pair<AttackBit, ObjectFlag> timed_brands[] = {
    {AttackBit::brand_acid, brand_acid}, {AttackBit::brand_elec, brand_elec},   {AttackBit::brand_fire, brand_fire},
    {AttackBit::brand_cold, brand_cold}, {AttackBit::brand_poison, brand_pois},
};

// Three functions ask this one question and must agree: the skin gives im_acid among the innate
// flags, hides a timed acid resistance, and counts as an innate immunity. A yeek has it from level
// 20 on, not at 19.
bool has_acid_proof_skin(const creature_record& creature) {
    return unchanged_first_race(creature) == Race::yeek && creature.level >= 20;
}

/// The speed flag stands for a loss as well as for a gain.
bool has_innate_speed(const creature_record& creature) {
    const bool heavy = is_armour_too_heavy_for_class(creature);
    // A hand counts as unhindered when its slot is empty or when it is marked as fighting.
    const auto unhindered = [&](int hand) {
        return !creature.inventory[slot::of_hand(hand)].exists() || creature.hand_fights[hand];
    };
    if (creature.class_index == Class::berserker) return true;
    // A ninja gets the flag from opposite causes: armour that is too heavy, or two unhindered
    // hands. Monks and forcetrainers below get it only while the armour is light enough.
    if (creature.class_index == Class::ninja && (heavy || (unhindered(0) && unhindered(1)))) return true;
    for (const Trait mutation : {Trait::mut_obese, Trait::mut_four_legs, Trait::mut_stumpy_legs}) {
        if (creature_has_mutation(creature, mutation)) return true;
    }
    // The level test covers the whole bracket, so a sprite or a munchkin personality shows nothing
    // at level 9 and the flag at level 10.
    return creature.level > 9 && ((is_one_of(creature.class_index, Class::monk, Class::forcetrainer) && !heavy) ||
                                  is_one_of(unchanged_first_race(creature), Race::sprite, Race::klackon) ||
                                  creature.personality == Personality::munchikin);
}

ObjectFlags posture_flags(Flags<DefenceBit> bits) {
    ObjectFlags flags;
    flags.set(reflect, bits.has(DefenceBit::form_wind | DefenceBit::stance_tortoise));
    flags.set(levitation, bits.has(DefenceBit::stance_phoenix | DefenceBit::stance_dragon));
    if (bits.has(DefenceBit::stance_dragon)) flags |= basic_resistance_flags | aura_flags;
    if (bits.has(DefenceBit::form_empty_mind)) flags |= ultimate_abilities;
    return flags;
}

} // namespace

ObjectFlags class_race_flag_words(const creature_record& creature) {
    ObjectFlags flags = class_abilities(creature) | shape_abilities(creature);
    if (has_innate_speed(creature)) flags.set(speed);
    if (is_one_of(creature.class_index, Class::monk, Class::forcetrainer, Class::ninja) && creature.level > 24 &&
        !is_armour_too_heavy_for_class(creature)) {
        flags.set(free_act);
    }
    if (has_acid_proof_skin(creature)) flags.set(im_acid);
    if (unchanged_first_race(creature) == Race::mind_flayer && creature.level > 29) flags.set(telepathy);
    // This comes before the unions in the return, so it removes only regeneration that class or
    // shape gave. Moving it after them would also strip what the other sources add.
    if (creature_has_mutation(creature, Trait::mut_rotting_body)) flags.clear(regen);
    return flags | mutation_abilities(creature) | personality_abilities(creature) |
           posture_flags(creature.defence_bits);
}

ObjectFlags timed_effect_flag_words(const creature_record& creature) {
    ObjectFlags flags;
    flags.set(speed, creature.is_hasted() || creature.timed_slow != 0);
    // The skin already stands as an immunity in class_race_flag_words, so the weaker timed
    // resistance is left out.
    flags.set(res_acid, creature.opposes_acid() && !has_acid_proof_skin(creature));
    flags.set(res_elec, creature.opposes_elec());
    flags.set(res_fire, creature.opposes_fire());
    flags.set(res_cold, creature.opposes_cold());
    flags.set(res_pois, creature.opposes_poison());
    flags.set(res_nether, creature.timed_resist_nether != 0);
    flags.set(sh_fire, creature.timed_fire_aura != 0);
    for (const auto& [bit, brand] : timed_brands) flags.set(brand, creature.attack_bits.has(bit));
    // A timed immunity takes the place of the resistance instead of joining it. With both fire
    // effects running, res_fire is set above, then cleared here, and im_fire remains. The loop
    // must therefore follow the lines that set the resistances.
    for (const BasicElement& element : basic_elements) {
        if (!creature.defence_bits.has(element.timed_immunity)) continue;
        flags.clear(element.resistance);
        flags.set(element.immunity);
    }
    if (creature.timed_resist_all != 0) flags |= ultimate_abilities;
    return flags | timed_abilities(creature);
}

ObjectFlags innate_immunity_words(const creature_record& creature) {
    ObjectFlags flags;
    flags.set(res_fire, creature.shape_kind == Shape::demon_lord);
    flags.set(res_acid, has_acid_proof_skin(creature));
    return flags;
}

ObjectFlags temporary_immunity_words(const creature_record& creature) {
    ObjectFlags flags;
    for (const BasicElement& element : basic_elements) {
        flags.set(element.resistance, creature.defence_bits.has(element.timed_immunity));
    }
    // Darkness is not set by the loop over the basic elements, so wraith form gets its own line.
    flags.set(res_dark, creature.timed_wraith_form != 0);
    return flags;
}

ObjectFlags vulnerability_words(const creature_record& creature) {
    // Returning early loses nothing, because the flags for androids and ents below are already
    // among these four.
    if (creature_has_mutation(creature, Trait::mut_weak_to_elements) ||
        creature.defence_bits.has(DefenceBit::form_demon)) {
        return {res_acid, res_elec, res_fire, res_cold};
    }
    ObjectFlags flags;
    flags.set(res_elec, is_android(creature));
    flags.set(res_fire, unchanged_first_race(creature) == Race::ent);
    return flags;
}

ObjectFlags equipment_flag_words(const creature_record& creature) {
    ObjectFlags worn;
    // First joins the known flags of all worn items, then keeps only the immunities and moves each
    // to its resistance flag. Two items with the same immunity count once, and an unidentified one
    // does not show.
    for (int which = slot::first_equipment; which < slot::count; ++which) {
        if (creature.inventory[which].exists()) worn |= known_object_flag_words(creature.inventory[which]);
    }
    ObjectFlags flags;
    for (const BasicElement& element : basic_elements) flags.set(element.resistance, worn.has(element.immunity));
    return flags;
}
