#pragma once

/// Browses the species of a symbol or name; true when the lore of one was revealed.
bool building_species_lookup();
