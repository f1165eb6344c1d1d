#pragma once

#include "model/effect_type.h"
#include "model/monster_power.h"
#include "model/pos.h"

struct creature_record;

/// The grid that a damaged monster turns toward.
inline Pos projection_origin;

/// Sends a bolt, beam, ball or (with a negative radius) breath from the caster toward `target`, and applies it.
/// Without a caster, or under `PROJ_NO_FLIGHT`, it bursts on `target`. True when the player noticed anything.
bool launch_projection(creature_record* caster, int radius, Pos target, int damage, effect_type effect,
                       projection_flags flags, MonsterPower power = MonsterPower::none);

/// What is left of a damage at a distance from the centre of a blast.
constexpr int damage_at_distance(int damage, int distance) {
    return (damage + distance) / (distance + 1);
}
