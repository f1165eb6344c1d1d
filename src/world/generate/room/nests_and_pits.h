#pragma once

/// Whether members of the species may be packed into a special room.
bool is_vault_suitable_species(int species);

// Each is false when it finds no theme, no species or no space.
bool build_monster_nest();
bool build_monster_pit();
