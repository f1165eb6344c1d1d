#pragma once

#include "model/creature.h"

// What a creature can do without any equipment, spelt in the flags of objects. The bonus computation grants these
// sets and the character sheet shows them.

inline constexpr ObjectFlags aura_flags = {ObjectFlag::sh_fire, ObjectFlag::sh_elec, ObjectFlag::sh_cold};

inline constexpr ObjectFlags basic_resistance_flags = {ObjectFlag::res_acid, ObjectFlag::res_elec, ObjectFlag::res_fire,
                                                       ObjectFlag::res_cold, ObjectFlag::res_pois};

/// An element to which a creature can be immune.
struct BasicElement {
    ObjectFlag resistance;
    ObjectFlag immunity;
    DefenceBit timed_immunity;
};

inline constexpr BasicElement basic_elements[] = {
    {ObjectFlag::res_acid, ObjectFlag::im_acid, DefenceBit::immune_acid},
    {ObjectFlag::res_elec, ObjectFlag::im_elec, DefenceBit::immune_elec},
    {ObjectFlag::res_fire, ObjectFlag::im_fire, DefenceBit::immune_fire},
    {ObjectFlag::res_cold, ObjectFlag::im_cold, DefenceBit::immune_cold},
};

/// The ultimate resistance and the form of the empty mind give these, besides the basic resistances.
extern const ObjectFlags ultimate_abilities;

constexpr ObjectFlag flag_of_stat(Stat stat) {
    return static_cast<ObjectFlag>(index_of(ObjectFlag::str) + index_of(stat));
}

constexpr ObjectFlag sustain_flag_of(Stat stat) {
    return static_cast<ObjectFlag>(index_of(ObjectFlag::sust_str) + index_of(stat));
}

/// What the class gives at the creature's level, whatever it wears.
ObjectFlags class_abilities(const creature_record& creature);
ObjectFlags shape_abilities(const creature_record& creature);
ObjectFlags personality_abilities(const creature_record& creature);
ObjectFlags mutation_abilities(const creature_record& creature);
/// From timed effects, songs and chants, leaving out their resistances and the timed fire aura.
ObjectFlags timed_abilities(const creature_record& creature);

/// The points of strength and constitution that an Ent has gained with age, and of dexterity that it has lost.
int ent_growth_modifier(Stat stat, int level);

/// Sets the derived abilities that the flags stand for, and counts their resistances. Flags that go with a pval,
/// light and warning are left to the caller.
void grant_abilities(creature_record& creature, const ObjectFlags& flags);
/// The same for abilities of the body itself, whose light is a glow.
void grant_innate_abilities(creature_record& creature, const ObjectFlags& flags);
/// Takes back everything that can be granted.
void clear_abilities(creature_record& creature);
