#pragma once

struct creature_record;

/// A defeat in the arena is no death, and a wizard or a cheat may refuse to die. Whoever is revived has left the floor.
void revive_if_allowed(creature_record& player);
