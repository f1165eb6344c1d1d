#pragma once

#include <optional>

#include "model/effect_type.h"

struct creature_record;

// What the spells of the book realms share: their dice, their aim and the balls centred on the caster.

/// The dice of the weakest bolts, one more every five levels.
constexpr int missile_dice(int level) {
    return 3 + (level - 1) / 5;
}

/// Dice that grow by one every four levels past the fifth; below the fifth they shrink.
constexpr int bolt_dice(int base, int level) {
    return base + (level - 5) / 4;
}

/// What a magic ball adds to its dice: more for those who do nothing but cast.
int ball_bonus(const creature_record& caster);

/// The direction of an aimed spell; none when the player cancelled.
std::optional<int> aim_spell(creature_record& caster);

/// A ball that bursts on the caster's own grid; its neighbours take about half.
bool centred_ball(creature_record& caster, effect_type effect, int damage, int radius, projection_flags flags);

/// The flags of a centred ball that also lights or darkens the grids it covers.
inline constexpr projection_flags centred_flags =
    PROJ_STOP_AT_CREATURE | PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES;
/// Those of a centred ball that leaves the floor as it is.
inline constexpr projection_flags centred_creature_flags = PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES;
