#pragma once

struct creature_record;

/// One random wild effect around the creature; a higher spell number unleashes worse.
void wild_magic_effect(creature_record& creature, int spell);

/// One effect of the wonder ladder, which climbs with the caster's level; aimed ones use the direction.
void cast_wonder(int direction, creature_record& creature);

/// The same ladder as the dead call it up, with their own horrors at its foot.
void invoke_spirits(creature_record& creature, int direction);

/// Meteors fall on grids around the creature.
void cast_meteor_swarm(creature_record& creature, int damage);
