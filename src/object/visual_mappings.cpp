/*
 * Puts the current colours and symbols of the terrain, kind and species tables back to their
 * defaults, then loads two preference files. The reset comes first because it would wipe out looks
 * set by those files.
 */
#include "object/visual_mappings.h"

#include "core/format.h"
#include "creature/character_name.h"
#include "data/pref_file.h"
#include "model/object_kind.h"
#include "model/species.h"
#include "model/terrain.h"
#include "term/screen.h"

namespace {

template <typename Table>
void restore_default_looks(Table& table) {
    for (auto& row : table) {
        row.current_colour = row.colour;
        row.current_symbol = row.symbol;
    }
}

} // namespace

void reset_visual_mappings() {
    restore_default_looks(f_info);
    restore_default_looks(k_info);
    restore_default_looks(species_info);

    load_pref_file_by_name(graphics_mode_active ? "graf.prf" : "font.prf");
    load_pref_file_by_name(format_text(graphics_mode_active ? "graf-%s.prf" : "font-%s.prf", player_base_name));
}
