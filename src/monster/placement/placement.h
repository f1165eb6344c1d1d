#pragma once

#include "model/placement_mode.h"
#include "model/pos.h"

struct creature_record;
struct Species;

/// The slot of the last monster placed; of a group or an escort, the leader's.
inline int last_placed_monster = 0;

/// Whether a new monster may be put on the grid, whatever its species.
bool grid_is_free_for_monster(Pos pos);

/// Sets off or disarms an explosive rune on the grid, if there is one, as a monster of the species steps on it.
void set_off_explosive_rune(Pos pos, const Species& species);

/// Places one monster and nothing else; null when it was refused.
creature_record* place_single_monster(creature_record* summoner, Pos pos, int species, placement_mode mode);

/// Places a monster with its companions and, under `Placement::group`, its group and escorts.
bool place_monster_with_escorts(creature_record* summoner, Pos pos, int species, placement_mode mode);
void place_species_group(creature_record* summoner, Pos pos, int species, placement_mode mode);

/// Places a monster that suits the grid and `monster_generation_level`.
bool place_random_monster_at(Pos pos, placement_mode mode);
bool place_kin_horde(Pos pos);

/// False when a guardian is due and cannot be placed; `result_when_none_due` when none is due.
bool place_dungeon_guardian(bool result_when_none_due);

/// Places a random monster farther than `distance` from the player.
bool place_new_monster_far(int distance, placement_mode mode);
