#pragma once

struct creature_record;

/// The monster on the player's target, when it is in view and a projection from the player reaches it.
creature_record* reachable_target_monster(const creature_record& player);
