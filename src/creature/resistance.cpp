/*
 * Scales damage by what the creature can withstand, and adds the resistances listed by its races
 * and species to its derived values. Scaling picks a multiplier in thousandths for the element and
 * applies it in one final division. The tally sets immune_all, among other fields, which the
 * scaling later reads, so derived values have to be complete before damage is worked out.
 */
#include "creature/resistance.h"

#include <algorithm>

#include "creature/kinds.h"
#include "creature/traits.h"
#include "magic/power/mutation.h"

namespace {

/// Multipliers are in thousandths.
constexpr int full_damage = 1000;

// The increases build on one another before resistance cuts the result to a third. A weak creature
// starts at 2000, the mutation makes it 3000 and the demon form 4000; if it also resists, 1333 is
// left, so 100 damage becomes 133. Immunity is tested first and overrides every weakness.
int basic_element_multiplier(const creature_record& creature, Resist element, bool immune, bool weak = false) {
    if (immune) return 0;
    int multiplier = weak ? 2 * full_damage : full_damage;
    if (creature_has_mutation(creature, Trait::mut_weak_to_elements)) multiplier += multiplier / 2;
    if (creature.defence_bits.has(DefenceBit::form_demon)) multiplier += multiplier / 3;
    return creature.resists(element) ? multiplier / 3 : multiplier;
}

int damage_multiplier(Element element, const creature_record& creature) {
    // Total immunity does not cover physical damage, which goes on to the armour formula below.
    if (creature.immune_all && element != Element::physical) return 0;

    const bool wraith = creature.timed_wraith_form != 0;
    // Multiplies before dividing, to keep the precision of the thousandths: poison at three ninths
    // gives 333, and light on a resisting wraith form gives 2000 * 4 / 9 = 888.
    const auto ninths_if_resisted = [&](Resist resistance, int ninths, int multiplier = full_damage) {
        return creature.resists(resistance) ? multiplier * ninths / 9 : multiplier;
    };
    switch (element) {
    case Element::physical:
        // Armour totals of 0, 100 and 150 give 100, 60 and 40 thousandths. From 150 upwards the
        // floor of 40 holds, so armour never cancels a blow entirely or turns the multiplier
        // negative.
        return std::max(40, (250 - creature.armour_class - creature.armour_bonus) * full_damage / 2500);
    case Element::fire:
        return basic_element_multiplier(creature, Resist::fire, creature.immune_fire,
                                        creature_has_trait(Trait::weak_to_fire, creature));
    case Element::cold:
        return basic_element_multiplier(creature, Resist::cold, creature.immune_cold,
                                        creature_has_trait(Trait::weak_to_cold, creature));
    case Element::elec: return basic_element_multiplier(creature, Resist::elec, creature.immune_elec);
    case Element::acid: return basic_element_multiplier(creature, Resist::acid, creature.immune_acid);
    case Element::poison: return ninths_if_resisted(Resist::poison, 3);
    case Element::light: return ninths_if_resisted(Resist::light, 4, wraith ? 2 * full_damage : full_damage);
    case Element::dark: return wraith ? 0 : ninths_if_resisted(Resist::dark, 4);
    case Element::nether: return is_undead_creature(creature) ? 0 : ninths_if_resisted(Resist::nether, 6);
    case Element::nameless: return ninths_if_resisted(Resist::nameless, 5);
    case Element::shards: return ninths_if_resisted(Resist::shards, 6);
    case Element::sound: return ninths_if_resisted(Resist::sound, 5);
    case Element::chaos: return ninths_if_resisted(Resist::chaos, 6);
    case Element::nexus: return ninths_if_resisted(Resist::nexus, 6);
    case Element::disenchantment: return ninths_if_resisted(Resist::disenchantment, 6);
    // An element without a case of its own is neither resisted nor weakened, except by immune_all
    // above.
    default: return full_damage;
    }
}

constexpr std::pair<Trait, Resist> counted_traits[] = {
    {Trait::resists_acid, Resist::acid},           {Trait::resists_elec, Resist::elec},
    {Trait::resists_fire, Resist::fire},           {Trait::resists_cold, Resist::cold},
    {Trait::resists_poison, Resist::poison},       {Trait::resists_light, Resist::light},
    {Trait::resists_darkness, Resist::dark},       {Trait::resists_shards, Resist::shards},
    {Trait::resists_sound, Resist::sound},         {Trait::resists_nether, Resist::nether},
    {Trait::resists_chaos, Resist::chaos},         {Trait::resists_disenchantment, Resist::disenchantment},
    {Trait::resists_projected_stun, Resist::stun}, {Trait::resists_nexus, Resist::nexus},
    {Trait::resists_inertia, Resist::inertia},     {Trait::resists_time, Resist::time},
    {Trait::resists_gravity, Resist::gravity},
};

// Pointers to members let one loop set different fields. These are plain switches, not counts.
constexpr std::pair<Trait, bool creature_record::*> immunity_traits[] = {
    {Trait::resists_teleport, &creature_record::immunity_trait308},
    {Trait::immune_to_all, &creature_record::immune_all},
    {Trait::never_blinded, &creature_record::resists_blindness},
    {Trait::never_confused, &creature_record::resists_confusion},
    {Trait::never_afraid, &creature_record::fearless},
};

/// Resistances count from birth, whatever level the data gives for them.
bool is_listed_for(const creature_record& creature, Trait trait) {
    // The first race counts with either of its trait sets, the second only with its mixed one.
    // Each index is checked before its table is read, since a creature may lack a race or a listed
    // species.
    if (is_real(creature.race1)) {
        const RaceInfo& race = race_info[creature.race1];
        if (race.pure_traits.has(trait) || race.mixed_traits.has(trait)) return true;
    }
    if (is_real(creature.race2) && race_info[creature.race2].mixed_traits.has(trait)) return true;
    return species_info.contains(creature.species) && species_info[creature.species].has(trait);
}

} // namespace

int damage_after_resistance(Element element, const creature_record& creature, int damage) {
    // The product is taken in 64 bits because damage times a multiplier of up to 4000 can exceed
    // an int. The division drops fractions, so small hits can vanish: 9 physical damage at 100
    // thousandths becomes 0.
    return static_cast<int>(std::int64_t{damage} * damage_multiplier(element, creature) / full_damage);
}

void tally_resistance_flags(creature_record& creature) {
    // A trait adds one count even if both races and the species list it. The counts are raised,
    // not reset, so a second call without clearing them first would count everything twice.
    for (const auto& [trait, element] : counted_traits) {
        if (is_listed_for(creature, trait)) ++creature.resist_counts[element];
    }
    for (const auto& [trait, ability] : immunity_traits) {
        if (is_listed_for(creature, trait)) creature.*ability = true;
    }
}
