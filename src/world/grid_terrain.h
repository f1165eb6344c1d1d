#pragma once

#include "model/grid.h"
#include "model/terrain.h"

// Questions about the terrain of a grid.

/// The feature that is really there.
inline const Feature& feature_at(Pos pos) {
    return f_info[cell_at(pos).f_idx];
}

inline bool grid_has(Pos pos, Terrain flag) {
    return feature_at(pos).has(flag);
}

/// The feature that a grid looks like.
inline FeatureId apparent_feature(const grid_cell& cell) {
    return f_info[cell.mimic != 0 ? cell.mimic : cell.f_idx].mimic;
}

inline const Feature& apparent_feature_at(Pos pos) {
    return f_info[apparent_feature(cell_at(pos))];
}

inline bool feature_is_trap(int feature) {
    return f_info[feature].has(Terrain::trap);
}

inline bool feature_is_closed_door(int feature) {
    const Feature& row = f_info[feature];
    return (row.has(Terrain::open) || row.has(Terrain::bash)) && !row.has(Terrain::move);
}

inline bool grid_is_secret_door(const grid_cell& cell) {
    return (cell.mimic != 0 || f_info[cell.f_idx].has(Terrain::secret)) && feature_is_closed_door(cell.f_idx);
}

inline bool grid_has_placed(const grid_cell& cell, Terrain flag) {
    return cell.info.has(CellInfo::placed_feature) && f_info[cell.mimic].has(flag);
}

inline bool grid_is_mirror(const grid_cell& cell) {
    return grid_has_placed(cell, Terrain::mirror);
}

inline bool grid_is_glyph(const grid_cell& cell) {
    return grid_has_placed(cell, Terrain::glyph);
}

/// An explosive rune.
inline bool grid_is_minor_glyph(const grid_cell& cell) {
    return grid_has_placed(cell, Terrain::minor_glyph);
}

/// The terrain is not permanent and no artifact lies on it.
bool grid_can_be_overwritten(Pos pos);

/// An inner grid where a creature may be placed, with neither a monster nor the player on it.
bool grid_is_vacant(Pos pos);
