/*
 * Turns a direction and an effect into projections: balls, bolts, beams and volleys. The direction
 * is resolved to a grid, either the current target or a point along the direction, and flags say
 * whether the shot stops, passes on or is drawn. The named bolts and beams go through
 * aim_bolt_from_player and start at the player, while balls and scattered bolts start at the
 * caster passed in.
 */
#include "effect/aim.h"

#include <array>
#include <optional>

#include "core/random.h"
#include "effect/projection/projection.h"
#include "game/target/direction_prompt.h"
#include "game/target/targeting.h"
#include "model/creature.h"
#include "model/target.h"
#include "world/geometry.h"

namespace {

constexpr projection_flags ball_flags = PROJ_AFFECT_ALL | PROJ_STOP_AT_CREATURE;
constexpr projection_flags charm_flags = PROJ_STOP_AT_CREATURE | PROJ_AFFECT_CREATURES;

constexpr std::array storm_elements = {
    GF_ELEC,      GF_POIS,    GF_ACID,   GF_COLD,       GF_FIRE,      GF_MISSILE,      GF_ARROW,    GF_PLASMA,
    GF_HOLY_FIRE, GF_WATER,   GF_LITE,   GF_DARK,       GF_FORCE,     GF_INERTIA,      GF_MANA,     GF_METEOR,
    GF_ICE,       GF_CHAOS,   GF_NETHER, GF_DISENCHANT, GF_SHARDS,    GF_SOUND,        GF_NEXUS,    GF_CONFUSION,
    GF_TIME,      GF_GRAVITY, GF_ROCKET, GF_NUKE,       GF_HELL_FIRE, GF_DISINTEGRATE, GF_PSY_SPEAR};

// The ball functions ask this for their flags and again, through aimed_grid, for the grid, so the
// two answers have to agree.
bool aims_at_target(int direction) {
    return direction == direction_target && check_current_target();
}

/// A bolt that touches nothing but the first creature in its way.
bool aim_at_creature(int direction, effect_type effect, int power) {
    return aim_bolt_from_player(direction, charm_flags | PROJ_REFLECTABLE, effect, power);
}

Pos random_grid_in_disc(Pos centre, int radius) {
    // Draws from the square around the centre and throws back what lies outside the disc. The
    // radius must not be negative, or no draw would ever be accepted.
    while (true) {
        const Pos pos = {random_spread(centre.y, radius), random_spread(centre.x, radius)};
        if (grid_distance(centre, pos) <= radius) return pos;
    }
}

} // namespace

Pos aimed_grid(Pos from, int direction, int steps) {
    // From (10, 10) with a step of (0, 1), 99 steps give (10, 109), so the result can lie beyond
    // the floor's edge.
    return aims_at_target(direction) ? target_pos : from + direction_steps[direction] * steps;
}

bool launch_ball(creature_record& caster, int direction, effect_type effect, int damage, int radius) {
    // A ball at a target passes creatures on the way; one sent in a direction stops at the first
    // it meets.
    projection_flags flags = aims_at_target(direction) ? PROJ_AFFECT_ALL : ball_flags;
    flags.set(PROJ_NO_DRAW, effect == GF_CONTROL_LIVING);
    return launch_projection(&caster, radius, aimed_grid(caster.pos(), direction), damage, effect, flags);
}

bool burst_ball_at_target(creature_record& caster, int direction, effect_type effect, int damage, int radius) {
    // Only a checked target can do without the flight. Along a direction the ball must travel to
    // find the creature that stops it.
    const projection_flags flags = aims_at_target(direction) ? PROJ_AFFECT_ALL | PROJ_NO_FLIGHT : ball_flags;
    return launch_projection(&caster, radius, aimed_grid(caster.pos(), direction), damage, effect,
                             flags | PROJ_NO_DRAW);
}

bool burst_rocket_at_target(creature_record& caster, int direction, int damage) {
    const projection_flags flags = aims_at_target(direction) ? ball_flags | PROJ_NO_FLIGHT : ball_flags;
    return launch_projection(&caster, 2, aimed_grid(caster.pos(), direction), damage, GF_ROCKET, flags);
}

bool aim_bolt_from_player(int direction, projection_flags flags, effect_type effect, int damage) {
    creature_record& player = player_creature;
    // One step is enough: the grid only fixes the line, and PROJ_PASS_TARGET carries the shot on
    // beyond it.
    return launch_projection(&player, 0, aimed_grid(player.pos(), direction, 1), damage, effect,
                             flags | PROJ_PASS_TARGET);
}

bool aim_bolt_or_beam_by_chance(int direction, effect_type effect, int damage, int beam_chance) {
    return aim_bolt_from_player(direction, percent_chance(beam_chance) ? beam_flags : bolt_flags, effect, damage);
}

bool aim_weak_light_beam(int direction) {
    return aim_bolt_from_player(direction, PROJ_BEAM | PROJ_AFFECT_GRIDS | PROJ_AFFECT_CREATURES, GF_LITE_WEAK,
                                roll_dice(6, 8));
}

bool aim_stone_to_mud_beam(int direction) {
    return aim_bolt_from_player(direction, beam_flags, GF_KILL_WALL, random_between(21, 50));
}

bool aim_teleport_other_beam(int direction) {
    return aim_bolt_from_player(direction, PROJ_BEAM | PROJ_AFFECT_CREATURES, GF_AWAY_ALL, 100);
}

bool aim_drain_life_bolt(int direction, int damage) {
    return aim_at_creature(direction, GF_OLD_DRAIN, damage);
}

bool aim_heal_monster_bolt(int direction, int amount) {
    return aim_at_creature(direction, GF_OLD_HEAL, amount);
}

bool aim_haste_monster_bolt(int direction) {
    return aim_at_creature(direction, GF_OLD_SPEED, player_creature.level);
}

bool aim_slow_monster_bolt(int direction) {
    return aim_at_creature(direction, GF_OLD_SLOW, player_creature.level);
}

bool aim_sleep_monster_bolt(int direction) {
    return aim_at_creature(direction, GF_OLD_SLEEP, player_creature.level);
}

bool aim_polymorph_bolt(int direction) {
    return aim_at_creature(direction, GF_OLD_POLY, player_creature.level);
}

bool aim_confuse_monster_bolt(int direction, int power) {
    return aim_at_creature(direction, GF_OLD_CONF, power);
}

bool aim_scare_monster_bolt(int direction, int power) {
    return aim_at_creature(direction, GF_TURN_ALL, power);
}

bool aim_charm_monster_bolt(int direction, int power) {
    // The charm bolts go without PROJ_REFLECTABLE, which is why they don't use aim_at_creature.
    return aim_bolt_from_player(direction, charm_flags, GF_CHARM, power);
}

bool aim_charm_animal_bolt(int direction, int power) {
    return aim_bolt_from_player(direction, charm_flags, GF_CONTROL_ANIMAL, power);
}

bool scatter_light_bolts_at_target(creature_record& caster, int direction, int dice) {
    // Aiming far beyond the target makes the spread an angle.
    const Pos origin = caster.pos();
    const Pos aim = origin + (direction == direction_target ? target_pos - origin : direction_steps[direction]) * 20;
    // The spread is 3/20 of the distance: 200 gives a disc of radius 30 and 20 gives 3, the same
    // angle. Multiplying before dividing keeps the integer result from being cut too early.
    const int spread = grid_distance(origin, aim) * 3 / 20;

    bool all_noticed = true;
    for (int bolt = 0; bolt < 10; ++bolt) {
        const Pos target = random_grid_in_disc(aim, spread);
        // The &= doesn't short-circuit, so all ten bolts are launched even after one has returned
        // false.
        all_noticed &= launch_projection(&caster, 0, target, roll_dice(dice, 2), GF_LITE,
                                         bolt_flags | PROJ_PASS_TARGET | PROJ_NO_BOLT_DRAW);
    }
    return all_noticed;
}

std::optional<bool> unleash_random_element(creature_record& caster) {
    const effect_type effect = random_choice(storm_elements);
    const bool as_beam = one_in(4);
    // Element and shape are settled once per call, so a volley is all of one kind. A beam makes no
    // use of the radius.
    const auto fire = [&](int direction, int damage, int radius) {
        return as_beam ? aim_bolt_from_player(direction, beam_flags, effect, damage)
                       : launch_ball(caster, direction, effect, damage, radius);
    };

    if (one_in(6)) {
        bool noticed = false;
        for (const int direction : keypad_directions) noticed = fire(direction, 150, 2);
        return noticed;
    }
    // Reached 5 times in 6, so this burst on the caster's own grid has a chance of 5/18, and the
    // aimed shot below 5/9.
    if (one_in(3)) return launch_projection(&caster, 8, caster.pos(), 500, effect, ball_flags);

    const std::optional<int> direction = ask_aim_direction(caster);
    if (!direction) return std::nullopt;
    // The ball's radius is 3 below level 35 and 4 from 35 to 69.
    return fire(*direction, 250, caster.level / 35 + 3);
}
