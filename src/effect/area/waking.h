#pragma once

#include "core/message.h"
#include "creature/timed_effects.h"
#include "model/creature.h"
#include "monster/describe.h"

/// Wakes a sleeping monster, and says so if it is visible.
inline void wake_monster_visibly(creature_record& monster) {
    if (monster.timed_paralyzed == 0) return;
    set_timed_paralyzed(monster, 0);
    if (monster.is_visible) show_message_formatted("%^sが目を覚ました。", describe_creature(monster));
}
