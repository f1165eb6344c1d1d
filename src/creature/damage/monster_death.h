#pragma once

#include <string_view>

#include "monster/creature_handle.h"

/// Counts and announces a monster's death, lets it drop what it has, pays the killer, if any, and deletes the record.
void carry_out_monster_death(CreatureHandle killer, creature_record& monster, std::string_view death_note);
