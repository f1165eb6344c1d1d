#pragma once

#include <optional>

#include "model/placement_mode.h"
#include "model/pos.h"
#include "model/summon_type.h"

struct creature_record;

/// The type of the summons under way; `any` outside one.
inline summon_type current_summon_type = summon_type::any;
/// Whether the summons under way may bring uniques and the riders of whom there are only so many.
inline bool uniques_allowed_in_summon = false;

/// The symbol that `summon_type::kin` matches.
inline char kin_symbol = 0;

/// The nearest free grid within `distance` for the species, or with species 0 for any monster.
std::optional<Pos> find_summon_grid(int species, Pos centre, int distance);
bool grid_allows_summoning(Pos pos);

bool summon_by_type(creature_record* summoner, Pos pos, int level, summon_type type, placement_mode mode);
bool summon_named_species(creature_record* summoner, Pos pos, int species, placement_mode mode);

/// Places an offspring next to `parent`.
bool breed_monster(creature_record& parent, placement_mode mode, bool clone);

bool summon_type_filter(int species, summon_type type);
