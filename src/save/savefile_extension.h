#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/species.h"
#include "save/floor_marks.h"

/// What a savefile holds beyond its specified blocks, in the extension block after them.
struct SavefileExtension {
    struct SpeciesEntry {
        std::uint8_t max_alive = 0;
        std::int16_t floor_id = 0;
        SpeciesLore lore;
    };
    std::vector<SpeciesEntry> species; ///< By species number.
    std::vector<std::int16_t> quest_monster_totals;
    std::vector<FloorMarks> floors; ///< One for each floor stored, in file order.
};

/// The extension of the game as it stands; the floors are added while they are written.
SavefileExtension extension_of_game();

std::string extension_plain_bytes(SavefileExtension& extension);
SavefileExtension read_extension(std::string_view plain);

/// Gives a species row the values that a load sets, writing only those that differ: each row lies on pages of its
/// own, so a load that leaves most rows as they were leaves their memory untouched.
void give_species_entry(Species& species, const SavefileExtension::SpeciesEntry& entry);

/// After the limits of live creatures have been reset; a count beyond the tables throws.
void apply_species_extension(const SavefileExtension& extension);
void apply_quest_extension(const SavefileExtension& extension);
