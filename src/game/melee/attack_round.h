#pragma once

#include "game/melee/technique.h"

struct creature_record;

/// Swings hand 0 or 1 until a blow connects or its blows are spent. True when one connected.
bool melee_attack_round(creature_record& attacker, creature_record& target, int hand, MeleeTechnique technique);
