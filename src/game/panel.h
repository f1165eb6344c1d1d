#pragma once

#include <cstdint>

#include "model/pos.h"

struct creature_record;

// The panel is the part of the floor that the main window shows.

/// The columns to the left of the panel.
inline constexpr int sidebar_width = 22;

inline std::int16_t panel_first_row = 0;
inline std::int16_t panel_first_col = 0;
inline std::int16_t panel_last_row = 0;
inline std::int16_t panel_last_col = 0;
/// A floor row minus this is its screen row.
inline std::int16_t panel_row_offset = 0;

/// It may reach beyond the floor.
inline Area panel_area() {
    return {{panel_first_row, panel_first_col}, {panel_last_row, panel_last_col}};
}

inline bool is_on_panel(Pos pos) {
    return panel_area().contains(pos);
}

/// In grids, for the current terminal.
int panel_height();
int panel_width();

void recompute_panel_bounds();
/// Puts the panel off the floor, so that the next recentring is sure to move it.
void invalidate_map_panel();

/// Moves the panel by half screens; true when it moved.
bool shift_map_panel(Pos half_screens);

/// Brings the creature's grid back into the panel.
void recenter_map_panel(creature_record& creature);

void main_term_resize_hook();
void sub_term_resize_hook();
