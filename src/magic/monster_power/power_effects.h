#pragma once

#include <optional>
#include <string>

#include "model/effect_type.h"
#include "model/monster_power.h"

struct creature_record;

// What the learned and the imitated powers share: both act for the player, on the shapes and effect types that
// the monsters use, and differ mostly in where their strength comes from.

/// One use of a monster power by the player.
struct PowerCast {
    creature_record& caster;
    int level;         ///< The learner's effective level, or the imitator's own.
    int breath_radius; ///< Negative: the width of the cone.
};

enum class PowerShape { breath, ball, bolt, beam, burst, rocket };

/// A power that sends one projection in the chosen direction.
struct ProjectedPower {
    MonsterPower power;
    PowerShape shape;
    effect_type effect;
    const char* message; ///< Shown once the direction is known; none for a silent power.
    int radius;          ///< Of a ball.
    int (*learned_damage)(const creature_record& caster, int level);
    std::string (*learned_info)(const creature_record& caster, int level);
};

/// The row of a projected power; none for the others.
const ProjectedPower* projected_power(MonsterPower power);

/// Asks for the direction and sends the power. Its damage is the one remembered, or else the row's own, which is drawn
/// only once the direction is known. False when the direction was cancelled.
bool cast_projected_power(const PowerCast& cast, const ProjectedPower& row, std::optional<int> remembered_damage);

/// The powers whose effect is the same for the learner and the imitator, given the level. None for the others.
std::optional<bool> cast_shared_power(const PowerCast& cast, MonsterPower power);

/// Stops time for the caster; `cry` is what it says.
void stop_time(creature_record& caster, const char* cry);
