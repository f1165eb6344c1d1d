#pragma once

#include "model/pos.h"
#include "monster/creature_handle.h"

/// The chain of mishaps that a blood curse sets off around its victim, or the grid where the victim stood.
void unleash_blood_curse(CreatureHandle caster, CreatureHandle victim, Pos pos);
