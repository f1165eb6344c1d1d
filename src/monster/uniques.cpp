/*
 * Fills the vector of unique records in one walk of the species table, and searches that vector by
 * species number.
 */
#include "monster/uniques.h"

#include <algorithm>

#include "core/format.h"
#include "core/screen_text.h"
#include "creature/birth/birth.h"
#include "model/species.h"
#include "term/screen.h"

void create_unique_creatures() {
    unique_creature_records.clear();
    // Reserving first keeps the records from moving while the vector grows.
    unique_creature_records.reserve(std::ranges::count_if(species_info, &Species::is_unique));

    for (int species = 0; species < species_info.count(); ++species) {
        clear_line_and_put_text(0, 0, format_text("Please Wait ... Unique Making[%d]", species));
        term_refresh();
        if (!species_info[species].is_unique()) continue;
        create_creature_by_birth(species, BirthMode::automatic, unique_creature_records.emplace_back());
    }
    erase_row(0);
}

creature_record* find_unique_creature(int species) {
    const auto found = std::ranges::find(unique_creature_records, species, &creature_record::species);
    // The pointer aims into the vector, so clearing or growing the vector makes it stale.
    return found != unique_creature_records.end() ? &*found : nullptr;
}
