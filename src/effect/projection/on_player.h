#pragma once

#include <string_view>

#include "model/effect_type.h"
#include "model/monster_power.h"
#include "model/pos.h"

struct creature_record;

/// Applies an effect to the player when `pos` is the player's grid. True when it reached the player.
bool project_on_player(creature_record* caster, std::string_view caster_name, int distance, Pos pos, int damage,
                       effect_type effect, projection_flags flags, MonsterPower power);
