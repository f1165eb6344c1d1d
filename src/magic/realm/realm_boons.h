#pragma once

#include "effect/teleport/teleport.h"
#include "model/creature.h"

// Casts that several realms share, word for word.

/// Heroism for 26 to 50 turns, with ten hit points back and no more fear.
bool cast_heroism(creature_record& caster);

/// Frees the equipment of its light curses, or with `heavy_too` of the heavy ones as well.
bool cast_lift_curses(creature_record& caster, bool heavy_too);

template <bool heavy_too>
bool cast_remove_curses(creature_record& caster) {
    return cast_lift_curses(caster, heavy_too);
}

/// Teleports the caster `distance_per_level` squares a level, and `distance_base` more.
template <int distance_per_level, int distance_base>
bool cast_teleport(creature_record& caster) {
    teleport_player_by_distance(caster, caster.level * distance_per_level + distance_base);
    return true;
}

/// The short teleport goes ten squares whatever the level; the long one five a level.
inline constexpr int short_teleport_distance = 10;
inline constexpr int long_teleport_per_level = 5;
/// Asks first, then takes the caster through the floor or the ceiling.
bool cast_level_teleport(creature_record& caster);
/// Teleports the caster to a grid of its choice.
bool cast_dimension_door(creature_record& caster);
bool cast_recall(creature_record& caster);
bool cast_alter_reality(creature_record& caster);
bool cast_living_trump(creature_record& caster);

// Detection, all within the usual range.
bool cast_detect_monsters(creature_record& caster);
bool cast_detect_evil(creature_record& caster);
bool cast_detect_nonliving(creature_record& caster);
bool cast_detect_everything(creature_record& caster);
bool cast_magic_mapping(creature_record& caster);

bool cast_identify(creature_record& caster);
bool cast_full_identify(creature_record& caster);
bool cast_self_knowledge(creature_record& caster);

/// Fills the caster up, short of being gorged.
bool cast_satisfy_hunger(creature_record& caster);
bool cast_cure_poison(creature_record& caster);
/// Telepathy lasts a die of 30 turns more than 25.
inline constexpr int telepathy_base = 25;
inline constexpr int telepathy_sides = 30;
bool cast_telepathy(creature_record& caster);
/// Lights the whole floor, and gives telepathy for a while to one who lacks it.
bool cast_clairvoyance(creature_record& caster);

/// A beam that destroys the doors and traps in a line.
void destroy_doors(creature_record& caster, int direction);
/// Sends away every monster in view, with four times the caster's level.
bool cast_banish_all(creature_record& caster);
/// Charms every monster in view, with twice the caster's level.
bool cast_charm_all(creature_record& caster);
/// Destroys everything within 13 to 16 squares of the caster.
bool cast_destruction(creature_record& caster);
