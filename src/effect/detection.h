#pragma once

#include <string_view>

struct creature_record;

/// The range of the detections that take none.
inline constexpr int default_detection_range = 30;

// Each detection reports what it found and returns whether it found anything.

/// With `known` the area is also marked as searched for traps.
bool reveal_traps(creature_record& creature, int range, bool known = true);
bool reveal_doors(creature_record& creature, int range);
bool reveal_stairs(creature_record& creature, int range);
bool reveal_buried_treasure(creature_record& creature);
bool reveal_gold(creature_record& creature, int range);
bool reveal_floor_objects(creature_record& creature, int range);
bool reveal_magic_objects(creature_record& creature);
bool reveal_monsters(creature_record& creature, int range);
bool reveal_invisible_monsters(creature_record& creature, int range);
bool reveal_nonliving_monsters(creature_record& creature);
bool reveal_evil_monsters(creature_record& creature);
bool reveal_monsters_with_minds(creature_record& creature);
bool reveal_monsters_by_symbol(creature_record& creature, int range, std::string_view symbols);
bool reveal_all_nearby(creature_record& creature, int range);
