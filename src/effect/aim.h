#pragma once

#include <array>
#include <optional>

#include "model/effect_type.h"
#include "model/pos.h"

struct creature_record;

/// The order in which a volley goes out in all eight directions.
inline constexpr std::array<int, 8> keypad_directions = {1, 2, 3, 4, 6, 7, 8, 9};

/// The grid that a direction aims at: the current target for direction 5, else one `steps` out from `from`.
Pos aimed_grid(Pos from, int direction, int steps = 99);

/// A ball, or with a negative radius a breath. Direction 0 centres it on the caster.
bool launch_ball(creature_record& caster, int direction, effect_type effect, int damage, int radius);

/// An unseen ball that bursts on the target without flying there. Direction 0 centres it on the caster.
bool burst_ball_at_target(creature_record& caster, int direction, effect_type effect, int damage, int radius);
bool burst_rocket_at_target(creature_record& caster, int direction, int damage);

inline constexpr projection_flags bolt_flags =
    PROJ_STOP_AT_CREATURE | PROJ_AFFECT_GRIDS | PROJ_AFFECT_CREATURES | PROJ_REFLECTABLE;
inline constexpr projection_flags beam_flags = PROJ_AFFECT_ALL | PROJ_BEAM;

/// A bolt or beam that runs on past the target to the end of its range.
bool aim_bolt_from_player(int direction, projection_flags flags, effect_type effect, int damage);
bool aim_bolt_or_beam_by_chance(int direction, effect_type effect, int damage, int beam_chance);

bool aim_weak_light_beam(int direction);
bool aim_stone_to_mud_beam(int direction);
bool aim_teleport_other_beam(int direction);
bool aim_drain_life_bolt(int direction, int damage);
bool aim_heal_monster_bolt(int direction, int amount);
bool aim_haste_monster_bolt(int direction);
bool aim_slow_monster_bolt(int direction);
bool aim_sleep_monster_bolt(int direction);
bool aim_polymorph_bolt(int direction);
bool aim_confuse_monster_bolt(int direction, int power);
bool aim_scare_monster_bolt(int direction, int power);
bool aim_charm_monster_bolt(int direction, int power);
bool aim_charm_animal_bolt(int direction, int power);

/// Ten bolts of light of `dice`d2 each, scattered around the aim.
bool scatter_light_bolts_at_target(creature_record& caster, int direction, int dice);

/// Beams or balls of an element drawn at random: whether the player noticed them, or none when the aim was cancelled.
std::optional<bool> unleash_random_element(creature_record& caster);
