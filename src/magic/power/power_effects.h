#pragma once

#include <string_view>

#include "model/pos.h"

struct creature_record;

// Effects that more than one kind of power shares.

/// The turns of a fit of rage: 26 to 50.
int rage_turns();

/// Berserk for `rage_turns`, 30 hit points back and fear gone.
void fly_into_rage(creature_record& creature);

/// How far a strike and flight teleports.
inline constexpr int strike_and_flee_distance = 30;

/// Attacks whatever stands on the grid, then tries to teleport away. Without a monster there the turn is spent.
void strike_and_flee(creature_record& player, Pos grid);

/// A bite that drains life through `direction`, healing and feeding the player. The damage is worked out only once
/// a monster stands there to be bitten. `foul_taste` is said when the victim had no life to give.
void drain_life_by_bite(creature_record& player, int direction, int (*damage_of)(const creature_record& player),
                        std::string_view foul_taste);

/// Probes the monsters in view. A power of some classes and races, which always takes the turn.
bool probe_foes(creature_record& player, int level);
