#pragma once

#include "model/pos.h"
#include "monster/placement/species_choice.h"

/// The current dungeon's own rules.
bool dungeon_species_filter(int species);

/// Accepts whatever is not bound to the surface.
bool default_species_filter(int species);

/// The filter of the player's wilderness square; below ground, `default_species_filter`.
SpeciesFilter choose_wilderness_species_filter();

/// The filter that suits the terrain of a grid.
SpeciesFilter choose_cell_species_filter(Pos pos);

bool escort_species_filter(int species, int escort_leader_species);
