#pragma once

struct creature_record;
struct object_record;

/// Takes coins from the floor into the purse.
void collect_gold(creature_record& creature, const object_record& coins);

/// For a step onto a pile under the option `easy_floor`: collects gold, then reports the rest or offers to pick it up.
void handle_floor_pile_with_list(creature_record& creature, bool pickup);
