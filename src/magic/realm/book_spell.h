#pragma once

#include <optional>
#include <string>

#include "core/random.h"
#include "effect/aim.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/spell_info.h"
#include "model/effect_type.h"

#include "model/creature.h"

// What the spells of the book realms share: their dice, their aim and the balls centred on the caster.

/// The dice of the weakest bolts, one more every five levels.
constexpr int missile_dice(int level) {
    return 3 + (level - 1) / 5;
}

inline int missile_count(const creature_record& caster) {
    return missile_dice(caster.level);
}

/// Dice that grow by one every four levels past the fifth; below the fifth they shrink.
constexpr int bolt_dice(int base, int level) {
    return base + (level - 5) / 4;
}

/// The radius of the orbs and bursts that widen once, at the thirtieth level.
constexpr int orb_radius(int level) {
    return level >= 30 ? 3 : 2;
}

/// What a magic ball adds to its dice: more for those who do nothing but cast.
int ball_bonus(const creature_record& caster);

/// The info of a ball of dice that adds the caster's ball bonus.
template <int Dice, int Sides>
std::string ball_bonus_info(const creature_record& caster) {
    return spell_info_damage(Dice, Sides, ball_bonus(caster));
}

/// A bolt that frightens and then stuns, both with the caster's level.
void terrify(creature_record& caster, int direction);

/// Two dispels of all in view, each with its own roll of one die of `sides`, the first rolled first.
void dispel_twice_in_view(effect_type first, effect_type second, int sides);

/// The direction of an aimed spell; none when the player cancelled.
std::optional<int> aim_spell(creature_record& caster);

/// A ball that bursts on the caster's own grid; its neighbours take about half.
bool centred_ball(creature_record& caster, effect_type effect, int damage, int radius, projection_flags flags);

/// The flags of a centred ball that also lights or darkens the grids it covers.
inline constexpr projection_flags centred_flags =
    PROJ_STOP_AT_CREATURE | PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES;
/// Those of a centred ball that leaves the floor as it is.
inline constexpr projection_flags centred_creature_flags = PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES;

/// An aimed spell: the direction is asked first, and cancelling it cancels the spell.
template <void (*Act)(creature_record& caster, int direction)>
bool aimed(creature_record& caster) {
    const std::optional<int> direction = aim_spell(caster);
    if (!direction) return false;
    Act(caster, *direction);
    return true;
}

/// A bolt of nd8 that becomes a beam by chance, the chance being the caster's power plus `ChanceOffset`.
template <effect_type Effect, int BaseDice, int ChanceOffset>
void bolt_or_beam(creature_record& caster, int direction) {
    aim_bolt_or_beam_by_chance(direction, Effect, roll_dice(bolt_dice(BaseDice, caster.level), 8),
                               caster_power_level(caster) + ChanceOffset);
}

template <int BaseDice>
std::string bolt_info(const creature_record& caster) {
    return spell_info_damage(bolt_dice(BaseDice, caster.level), 8, 0);
}

/// A bolt of the caster's dice that becomes a beam by chance, the chance being the caster's power less `BeamMalus`.
template <effect_type Effect, int (*Dice)(const creature_record&), int Sides, int BeamMalus>
void dice_bolt_or_beam(creature_record& caster, int direction) {
    aim_bolt_or_beam_by_chance(direction, Effect, roll_dice(Dice(caster), Sides),
                               caster_power_level(caster) - BeamMalus);
}

template <int (*Dice)(const creature_record&), int Sides>
std::string dice_info(const creature_record& caster) {
    return spell_info_damage(Dice(caster), Sides, 0);
}

template <int Dice, int Sides>
std::string healing_info(const creature_record&) {
    return spell_info_healing(Dice, Sides);
}

template <int Amount>
std::string fixed_healing_info(const creature_record&) {
    return spell_info_healing(0, Amount);
}

/// The beam that turns a wall to mud, and the weak light beam: their damage is fixed.
void stone_to_mud(creature_record& caster, int direction);
std::string stone_to_mud_info(const creature_record& caster);
std::string weak_light_beam_info(const creature_record& caster);

/// A beam of nd8 that always goes through.
template <effect_type Effect, int BaseDice>
void beam(creature_record&, int direction) {
    aim_bolt_from_player(direction, beam_flags, Effect, roll_dice(bolt_dice(BaseDice, player_creature.level), 8));
}

/// A beam that sends the monsters it touches away, with the caster's level as its power.
void teleport_monster_beam(creature_record& caster, int direction);

std::string missile_info(const creature_record& caster);
std::string detection_radius_info(const creature_record& caster);
std::string level_power_info(const creature_record& caster);
std::string double_level_power_info(const creature_record& caster);
std::string quadruple_level_power_info(const creature_record& caster);
std::string delay_info(const creature_record& caster);
/// The usual span of a resistance.
std::string resistance_info(const creature_record& caster);
std::string light_area_info(const creature_record& caster);
std::string random_effect_info(const creature_record& caster);
/// The radius of a ball of one square.
std::string radius_one_info(const creature_record& caster);
/// A duration of the caster's level, and up to twenty more.
std::string haste_info(const creature_record& caster);
/// A duration of half the caster's level, and up to as much again.
std::string half_level_info(const creature_record& caster);
std::string dimension_door_info(const creature_record& caster);

template <int range_per_level, int range_base>
std::string range_info(const creature_record& caster) {
    return spell_info_range(caster.level * range_per_level + range_base);
}

/// Traps, doors and stairs within the usual range of detection.
bool detect_traps_doors_and_stairs(creature_record& caster);

/// The weak light that fills the caster's room: 2d(L/2), with a radius that grows every ten levels.
bool light_area(creature_record& caster);
