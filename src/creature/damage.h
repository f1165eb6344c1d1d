#pragma once

#include <string_view>

#include "model/damage_kind.h"

struct creature_record;

inline constexpr int no_monster_power = -1;

/// The one way to lose hit points to an outside cause; it carries out the death too.
/// `attacker` may be null. `hit_from` becomes the player's cause of death, and `death_note` replaces the message of
/// a monster's death; either may be empty. `monster_power` is the power that a Blue-Mage may learn from the hit.
/// Gives 0 when nothing was taken, 1 when a monster died, and otherwise the amount taken.
/// A monster that died has been deleted: its `species` is 0.
int damage_creature(creature_record* attacker, creature_record& target, DamageKind kind, int amount,
                    std::string_view hit_from, std::string_view death_note = {}, int monster_power = no_monster_power);
