#pragma once

#include "model/pos.h"
#include "model/summon_type.h"

struct creature_record;

// Effects that more than one table of item effects uses.

/// Blinds for 4..8 more turns a creature that resists neither blindness nor darkness; true when it changed.
bool blind_briefly(creature_record& creature);

/// Hostile summons around the player: attempts go on while their number is below a fresh 1d`sides` drawn before
/// each. True when any monster appeared.
bool summon_in_waves(summon_type type, int sides);

/// A grid within 4 of the creature that lets projections through, drawn again up to 1000 times; the last draw
/// stands when none was found.
Pos random_open_grid_near(const creature_record& creature);

/// Reveals the doors and then the stairs in detection range; true when either was found.
bool reveal_doors_and_stairs(creature_record& creature);

/// Reveals the buried treasure and then the gold in detection range; true when either was found.
bool reveal_treasure(creature_record& creature);

/// Whether the creature resists poison, by ability, timed resistance, song or form.
bool resists_poison_fully(const creature_record& creature);
