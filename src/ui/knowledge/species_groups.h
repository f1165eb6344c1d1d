#pragma once

#include <span>

/// A group of the species browser: the species whose map symbol is in `symbols`, or, without symbols, those of a
/// special code.
struct SpeciesGroup {
    const char* name;
    const char* symbols;
    int code;
};

std::span<const SpeciesGroup> species_groups();

/// Whether the species belongs to the group.
bool species_in_group(int species, const SpeciesGroup& group);
