#pragma once

#include "model/pos.h"

/// Each of the `count` passes makes nine tries on and around `centre`, so it may place up to nine monsters.
void place_vault_monsters(int count, Pos centre);

/// Scatters objects and gold near `centre`.
void place_vault_objects(Pos centre, int count);

/// Hides one trap at most `spread` rows and columns from `centre`.
void place_vault_trap(Pos centre, Pos spread);
