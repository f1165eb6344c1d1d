#pragma once

#include "model/effect_type.h"
#include "model/monster_power.h"
#include "model/pos.h"
#include "monster/creature_handle.h"

/// One projection on its way.
struct Flight {
    CreatureHandle caster;
    Pos start;
    Pos target;
    int range = 0;
    int radius = 0;
    int damage = 0;
    effect_type effect = GF_NONE;
    projection_flags flags;
    MonsterPower power = MonsterPower::none;
    bool is_breath = false;

    /// A single monster that it hits becomes the tracked one.
    bool tracks_hit = false;
};
