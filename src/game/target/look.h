#pragma once

#include <string>
#include <string_view>

#include "game/target/targeting.h"
#include "model/pos.h"

struct creature_record;

/// Level and state of health; `with_attitude` adds whether it is a pet or friendly.
std::string describe_monster_health(const creature_record& monster, bool with_attitude);

/// How many more monsters like this one the viewer must kill to gain a level.
std::string kills_to_next_level_text(const creature_record& viewer, const creature_record& monster);

/// Tells on the top line what is on a grid, one thing for each key. Gives the key that ended it, or `key::none` when
/// the grid should be described again.
int describe_grid_for_look(creature_record& viewer, Pos pos, TargetMode mode, std::string_view help);
