#pragma once

#include <vector>

#include "model/grid.h"

/// The grids that carry one info bit, so that an update can tell which of them changed.
class MarkedGrids {
public:
    explicit MarkedGrids(CellInfo mark) : mark_(mark) {}

    /// Takes the mark off every grid, and remembers which had it.
    void begin_update();

    void add(Pos pos) {
        grid_cell& cell = cell_at(pos);
        if (cell.info.has(mark_)) return;
        cell.info |= mark_;
        grids_.push_back(pos);
    }

    /// Notes the grids that gained or lost the mark since `begin_update`.
    void finish_update();

    void forget();

private:
    CellInfo mark_;
    std::vector<Pos> grids_;
    std::vector<Pos> former_grids_;
};
