#pragma once

enum class ScatterPlace { corridors, rooms, anywhere };
enum class ScatterKind { rubble, trap, gold, object };

/// Gives a cave level its wandering monsters, rubble, objects and gold. The player must have been placed.
void stock_cave_level();

/// Puts things on bare floor: `amount` on a floor of the largest size, fewer on a smaller one, and always one more.
void scatter_level_things(ScatterPlace where, ScatterKind kind, int amount);
