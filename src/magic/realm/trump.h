#pragma once

#include "model/placement_mode.h"
#include "model/pos.h"
#include "model/summon_type.h"

struct creature_record;

/// Calls monsters through a card. Level 0 means the caster's usual level of summons. True when any came.
bool summon_for_card(summon_type type, creature_record& caster, int count, bool pet, Pos pos, int level,
                     placement_mode mode);

/// Shuffles the deck and lets the card drawn take effect.
void draw_shuffle_card(creature_record& caster);

/// Gains one of the two mutations that teleport.
void become_living_trump(creature_record& caster);
