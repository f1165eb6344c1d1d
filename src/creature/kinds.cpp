/*
 * Sorts creatures and species into kinds by their two races and their traits. Each shared rule is
 * written once as a template that takes either type, and the public functions are thin wrappers
 * that fix the type. The templates read race1 and race2 directly, while trait questions go through
 * has_any, whose two overloads hide that creatures and species are asked in different ways. A
 * change to one template therefore changes the answer for both types.
 */
#include "creature/kinds.h"

#include "creature/traits.h"

namespace {

constexpr FlagSet<Race, 3> beast_races = {
    Race::giant_ape, Race::ant,    Race::bat,       Race::centipete, Race::feline,       Race::aquaric_monster,
    Race::quadruped, Race::rodent, Race::worm,      Race::bird,      Race::canine,       Race::insect,
    Race::snake,     Race::spider, Race::crustacea, Race::yeti,      Race::zephyr_hound, Race::reptilia};

// A being is a creature or a species.

template <typename Being, typename... Races>
bool is_of_race(const Being& being, Races... races) {
    // Either race is enough, so a creature of mixed blood belongs to the kinds of both: orc and
    // dragon together make it an orc and a dragon.
    return is_one_of(being.race1, races...) || is_one_of(being.race2, races...);
}

template <typename... Traits>
bool has_any(const creature_record& creature, Traits... traits) {
    // A creature is asked through creature_has_any_trait and not through its own trait data, as a
    // species is below.
    return creature_has_any_trait(creature, traits...);
}

template <typename... Traits>
bool has_any(const Species& species, Traits... traits) {
    // The fold stops at the first trait found, and gives false for an empty list.
    return (species.has(traits) || ...);
}

bool is_orc(const auto& being) {
    return is_of_race(being, Race::orc, Race::uruk);
}

bool is_troll(const auto& being) {
    return is_of_race(being, Race::troll, Race::olog);
}

bool is_dragon(const auto& being) {
    return is_of_race(being, Race::dragon, Race::draconian);
}

bool is_demon(const auto& being) {
    return is_of_race(being, Race::imp, Race::demon, Race::balrog);
}

bool is_giant(const auto& being) {
    return is_of_race(being, Race::giant, Race::cyclops, Race::titan);
}

bool is_undead(const auto& being) {
    return is_of_race(being, Race::horse) ||
           has_any(being, Trait::form_zombie, Trait::form_skeleton, Trait::form_vampire, Trait::form_lich);
}

bool is_evil(const auto& being) {
    // Built from the other kinds, so a race added to one of them becomes evil as well. Dragons and
    // giants do not count by themselves.
    return is_undead(being) || is_demon(being) || is_orc(being) || is_troll(being);
}

bool is_good(const auto& being) {
    // Does not exclude is_evil: an angel with Trait::form_vampire is both good and evil.
    return is_of_race(being, Race::angel);
}

bool is_animal(const auto& being) {
    // Only the first race can make an animal, but either race can rule it out through is_undead
    // and is_demon. A first race of canine with a second race of imp is no animal. The is_real
    // test comes first, so the set is asked only about a real race.
    return is_real(being.race1) && beast_races.has(being.race1) && !is_undead(being) && !is_demon(being) &&
           !has_any(being, Trait::lifeless);
}

bool sheds_darkness(const auto& being) {
    return has_any(being, Trait::darkness_1_awake, Trait::darkness_1_always, Trait::darkness_2_awake,
                   Trait::darkness_2_always);
}

} // namespace

bool is_orc_creature(const creature_record& creature) {
    return is_orc(creature);
}

bool is_troll_creature(const creature_record& creature) {
    return is_troll(creature);
}

bool is_dragon_creature(const creature_record& creature) {
    return is_dragon(creature);
}

bool is_demon_creature(const creature_record& creature) {
    return is_demon(creature);
}

bool is_giant_creature(const creature_record& creature) {
    return is_giant(creature);
}

bool is_undead_creature(const creature_record& creature) {
    return is_undead(creature);
}

bool is_evil_creature(const creature_record& creature) {
    return is_evil(creature);
}

bool is_good_creature(const creature_record& creature) {
    return is_good(creature);
}

bool is_animal_creature(const creature_record& creature) {
    return is_animal(creature);
}

bool is_dragon_species(const Species& species) {
    return is_dragon(species);
}

bool is_demon_species(const Species& species) {
    return is_demon(species);
}

bool is_giant_species(const Species& species) {
    return is_giant(species);
}

bool is_undead_species(const Species& species) {
    return is_undead(species);
}

bool is_good_species(const Species& species) {
    return is_good(species);
}

bool is_animal_species(const Species& species) {
    return is_animal(species);
}

bool is_android(const creature_record& creature) {
    // Decided by the form trait alone; neither race is looked at.
    return creature_has_trait(Trait::form_android, creature);
}

bool is_plain_race_0_5_6_species(const Species& species) {
    return is_of_race(species, Race::human, Race::barbarian, Race::dunadan);
}

bool is_variable_race_species(const Species& species) {
    return is_of_race(species, Race::variable);
}

bool is_humanoid_corpse_species(const Species& species) {
    // Uniques are left out whatever their symbol.
    return !species.is_unique() && is_one_of(species.symbol, 'p', 'h', 't');
}

bool has_light_trait(const creature_record& creature) {
    return has_any(creature, Trait::light_1_awake, Trait::light_1_always, Trait::light_2_awake, Trait::light_2_always);
}

bool has_darkness_trait(const creature_record& creature) {
    return sheds_darkness(creature);
}

bool has_darkness_trait_species(const Species& species) {
    return sheds_darkness(species);
}

bool has_lasting_light_trait(const creature_record& creature) {
    // Covers both light and darkness, so a true answer does not tell which of the two is shed.
    return has_any(creature, Trait::light_1_always, Trait::light_2_always, Trait::darkness_1_always,
                   Trait::darkness_2_always);
}

bool has_waking_light_trait(const creature_record& creature) {
    // Looks only at the waking traits. A creature that also has a lasting one gets true from both
    // functions, so this answer alone does not mean that it goes dark in its sleep.
    return has_any(creature, Trait::light_1_awake, Trait::light_2_awake, Trait::darkness_1_awake,
                   Trait::darkness_2_awake);
}
