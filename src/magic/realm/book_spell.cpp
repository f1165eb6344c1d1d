/*
 * Holds the bodies of the helpers that the spell tables of the book realms share, in two kinds:
 * effects that act on the world and info functions that describe them. The info functions roll
 * nothing; they only format dice, spans or ranges worked out from the caster's level. An info
 * function and its effect often compute the same figures separately, so a change to one needs the
 * same change in the other.
 */
#include "magic/realm/book_spell.h"

#include "core/flags.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/detection.h"
#include "effect/projection/projection.h"
#include "game/target/direction_prompt.h"
#include "magic/realm/timed_spell.h"
#include "model/creature.h"

// Integer division drops fractions: at level 30 the three listed classes add 45, the others 37.
int ball_bonus(const creature_record& caster) {
    const int level = caster.level;
    if (is_one_of(caster.class_index, Class::mage, Class::high_mage, Class::sorcerer)) return level + level / 2;
    return level + level / 4;
}

std::optional<int> aim_spell(creature_record& caster) {
    return ask_aim_direction(caster);
}

bool centred_ball(creature_record& caster, effect_type effect, int damage, int radius, projection_flags flags) {
    return launch_projection(&caster, radius, caster.pos(), damage, effect, flags);
}

// Both bolts use the one direction already chosen, so the player is asked once. The stunning bolt
// stops at the first creature and can be reflected.
void terrify(creature_record& caster, int direction) {
    aim_scare_monster_bolt(direction, caster.level);
    aim_bolt_from_player(direction, PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES | PROJ_REFLECTABLE, GF_STUN,
                         caster.level);
}

// Separate statements fix the order of the random rolls; as arguments of a single call their order
// would be unspecified.
void dispel_twice_in_view(effect_type first, effect_type second, int sides) {
    project_all_in_view(first, roll_die(sides));
    project_all_in_view(second, roll_die(sides));
}

void stone_to_mud(creature_record&, int direction) {
    aim_stone_to_mud_beam(direction);
}

// The arguments are dice, sides and a fixed part: 1d30 plus 20, so 21 to 50.
std::string stone_to_mud_info(const creature_record&) {
    return spell_info_damage(1, 30, 20);
}

std::string weak_light_beam_info(const creature_record&) {
    return spell_info_damage(6, 8, 0);
}

void teleport_monster_beam(creature_record& caster, int direction) {
    aim_bolt_from_player(direction, beam_flags, GF_AWAY_ALL, caster.level);
}

// Four-sided dice, whose number grows with level: 5d4 at level 11.
std::string missile_info(const creature_record& caster) {
    return spell_info_damage(missile_dice(caster.level), 4, 0);
}

std::string detection_radius_info(const creature_record&) {
    return spell_info_radius(default_detection_range);
}

std::string level_power_info(const creature_record& caster) {
    return spell_info_power(caster.level);
}

std::string double_level_power_info(const creature_record& caster) {
    return spell_info_power(2 * caster.level);
}

std::string quadruple_level_power_info(const creature_record& caster) {
    return spell_info_power(4 * caster.level);
}

std::string delay_info(const creature_record&) {
    return spell_info_delay();
}

std::string resistance_info(const creature_record&) {
    return spell_info_duration(resistance_base, resistance_sides);
}

// Must show the same dice as `light_area` rolls: 2d10 at level 20.
std::string light_area_info(const creature_record& caster) {
    return spell_info_damage(2, caster.level / 2, 0);
}

std::string random_effect_info(const creature_record&) {
    return "ランダム";
}

std::string radius_one_info(const creature_record&) {
    return spell_info_radius(1);
}

// The first argument is the fixed part and the second the sides of the die: 30 and 50 at level 30.
std::string haste_info(const creature_record& caster) {
    return spell_info_duration(caster.level, caster.level + 20);
}

std::string half_level_info(const creature_record& caster) {
    return spell_info_duration(caster.level / 2, caster.level / 2);
}

// Half the level plus 10: level 30 gives a range of 25.
std::string dimension_door_info(const creature_record& caster) {
    return spell_info_range(caster.level / 2 + 10);
}

// Level sets both the dice and the radius: at level 20 it rolls 2d10 with radius 3.
bool light_area(creature_record& caster) {
    light_surroundings(caster, roll_dice(2, caster.level / 2), caster.level / 10 + 1);
    return true;
}

bool detect_traps_doors_and_stairs(creature_record& caster) {
    reveal_traps(caster, default_detection_range);
    reveal_doors(caster, default_detection_range);
    reveal_stairs(caster, default_detection_range);
    return true;
}
