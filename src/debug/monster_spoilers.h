#pragma once

#include <optional>
#include <string_view>

struct Species;

/// One line of numbers for every species, "mon-desc.spo".
void write_species_table_spoilers();
/// The numbers and the description of every species, "mon-info.spo".
void write_species_full_spoilers();
/// What every species becomes, "mon-evol.spo".
void write_species_evolution_spoilers();

/// The colour word of the spoiler tables, such as "L.Blue".
const char* species_colour_name(const Species& species);
