#pragma once

#include "magic/monster_power/power_effects.h"

/// A learned summoning power. After a failed roll the monsters still come, but hostile and without a summoner.
bool summon_for_learner(const PowerCast& cast, MonsterPower power, bool success);
