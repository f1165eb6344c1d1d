#pragma once

#include "model/placement_mode.h"
#include "model/pos.h"

struct creature_record;

/// Summons monsters of assorted types, more on deeper floors. Returns how many came.
int summon_hostile_horde(creature_record& creature, Pos pos, bool may_be_pets = false);

/// Summons one to four rocket demons. Returns how many came.
int summon_special_group(creature_record* summoner, Pos pos);

/// Summons monsters of the caster's own kind.
bool summon_kin(creature_record& caster, int level, Pos pos, placement_mode mode);
