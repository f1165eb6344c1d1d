#pragma once

struct creature_record;

/// Runs a chain of mishaps on a creature and adds the monsters that it brings to `summoned`.
/// Returns the stop flag, to be handed to the next run of the same curse.
bool unleash_ancient_curse(creature_record& victim, bool stop, int& summoned);
