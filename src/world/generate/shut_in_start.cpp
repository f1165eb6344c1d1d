#include "world/generate/shut_in_start.h"

#include <vector>

#include "model/creature.h"
#include "world/generate/generate_floor.h"
#include "world/grid_terrain.h"

namespace {

/// An arrival is drawn again while it is shut in; a floor on which the tries all fail keeps the last.
constexpr int arrival_tries = 100;

/// Doors of every kind, hidden ones too, rubble and trees are passed on foot; walls are not, even those that can be
/// dug.
bool walker_passes(const Feature& feature) {
    return feature.has(Terrain::move) || (feature.has(Terrain::tunnel) && !feature.has(Terrain::wall));
}

bool floor_has_stairs() {
    for (const Pos pos : floor_area()) {
        if (grid_has(pos, Terrain::stairs)) return true;
    }
    return false;
}

/// The grids of the floor, one flag each.
class GridMarks {
public:
    GridMarks() : marks_(static_cast<std::size_t>(floor_height) * floor_width) {}

    /// False when the grid was marked already.
    bool mark(Pos pos) {
        const std::size_t index = static_cast<std::size_t>(pos.y) * floor_width + pos.x;
        if (marks_[index]) return false;
        marks_[index] = true;
        return true;
    }

private:
    std::vector<bool> marks_;
};

bool walks_to_stairs(Pos start) {
    GridMarks seen;
    seen.mark(start);
    std::vector<Pos> to_visit = {start};
    while (!to_visit.empty()) {
        const Pos pos = to_visit.back();
        to_visit.pop_back();
        if (grid_has(pos, Terrain::stairs)) return true;
        for (const Pos step : neighbour_steps) {
            const Pos next = pos + step;
            if (is_on_floor(next) && walker_passes(feature_at(next)) && seen.mark(next)) to_visit.push_back(next);
        }
    }
    return false;
}

} // namespace

bool start_is_shut_in() {
    return floor_has_stairs() && !walks_to_stairs(player_creature.pos());
}

void choose_arrival_grid() {
    for (int tries = 0; tries < arrival_tries; ++tries) {
        if (!choose_player_start_grid() || !start_is_shut_in()) return;
    }
}
