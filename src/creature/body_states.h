#pragma once

#include "creature/kinds.h"
#include "creature/traits.h"
#include "model/creature.h"
#include "model/game_time.h"

/// Whether attacks of this game turn fall on the creature's illusory doubles.
inline bool is_shadowed(const creature_record& creature) {
    return creature.timed_multi_shadow != 0 && turn_counter % 2 != 0;
}

/// Whether there is life in the creature to drain or to put out. None of the shapes is a living one.
inline bool has_living_body(const creature_record& creature) {
    return creature.shape_kind == Shape::none && !is_undead_creature(creature) && !is_demon_creature(creature) &&
           !creature_has_trait(Trait::lifeless, creature);
}
