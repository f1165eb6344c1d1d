/*
 * Finds out which grids gained or lost one info bit between two passes. The calls must run in the
 * order `begin_update`, `add`, `finish_update`, and nothing else may use `temp_mark` in between,
 * since it stands for "had the mark before".
 */
#include "world/sight/marked_grids.h"

#include "world/sight/noted_grids.h"

void MarkedGrids::begin_update() {
    former_grids_ = grids_;
    for (const Pos pos : former_grids_) cell_at(pos).info |= CellInfo::temp_mark;
    forget();
}

void MarkedGrids::finish_update() {
    for (const Pos pos : grids_) {
        grid_cell& cell = cell_at(pos);
        cell.info.clear(CellInfo::scan_mark);
        if (!cell.info.has(CellInfo::temp_mark)) note_grid_to_memorise(pos);
    }
    for (const Pos pos : former_grids_) {
        grid_cell& cell = cell_at(pos);
        cell.info.clear(CellInfo::temp_mark);
        if (!cell.info.has(mark_)) note_grid_to_redraw(pos);
    }
}

void MarkedGrids::forget() {
    for (const Pos pos : grids_) cell_at(pos).info.clear(mark_);
    grids_.clear();
}
