#pragma once

#include <cstdint>

#include "game/melee/technique.h"
#include "model/pos.h"

struct creature_record;

/// The monster on the grid that the player last attacked.
inline std::int32_t last_melee_target = 0;

/// What an attack on a grid came to.
struct MeleeOutcome {
    bool attacked = false;  ///< Blows were dealt, hit or miss: the attack was neither refused nor impossible.
    bool connected = false; ///< A blow connected, which says nothing of the target's death.
};

/// Attacks whatever stands on a grid.
MeleeOutcome attack_grid_in_melee(creature_record& attacker, Pos pos, MeleeTechnique technique = MeleeTechnique::none);

/// Attacks whatever stands on a grid. True when a blow connected, which says nothing of the target's death.
bool melee_attack_grid(creature_record& attacker, Pos pos, MeleeTechnique technique = MeleeTechnique::none);

/// Hurts a creature that touches a monster with an aura.
void touch_aura_damage(creature_record& touched, creature_record& toucher);
