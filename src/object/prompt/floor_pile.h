#pragma once

struct creature_record;

/// For a step onto a pile under the option `easy_floor`: collects gold, then reports the rest or offers to pick it up.
void handle_floor_pile_with_list(creature_record& creature, bool pickup);
