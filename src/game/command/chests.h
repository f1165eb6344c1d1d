#pragma once

#include <cstdint>

#include "core/flags.h"
#include "model/pos.h"

enum class ChestTrap : std::uint16_t {
    strength_needle = 0x001,
    constitution_needle = 0x002,
    poison_gas = 0x004,
    paralysis_gas = 0x008,
    explosion = 0x010,
    summoning = 0x020,
    scattering = 0x040,
    elemental_guardians = 0x080,
    bird_storm = 0x100,
    horror_summons = 0x200,
    runes_of_evil = 0x400,
    alarm = 0x800,
};
FLAG_ENUM(ChestTrap);

/// The traps that a chest's pval stands for; none for a pval outside 1 to 63.
Flags<ChestTrap> chest_traps(int pval);

/// Whether the chest still exists; its own traps can destroy it.
bool chest_lies_at(Pos pos, int chest_index);

/// The object index of the first chest on a grid; 0 for none.
int find_chest_at(Pos pos);

// These two give true when the attempt may be repeated.
bool open_chest(Pos pos, int chest_index);
bool disarm_chest(Pos pos, int chest_index);

void trigger_chest_trap(Pos pos, int chest_index);

/// Releases the contents around the chest or, with `scatter`, all over the floor.
void scatter_chest_contents(bool scatter, Pos pos, int chest_index);
