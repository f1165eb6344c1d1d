/*
 * Draws caves and lakes from random height maps. A fill spreads from the map's centre, turns
 * heights into terrain by cutoffs and counts what it reached; a finishing pass then turns the rest
 * to rock and sets light and room bits. When the region is too small, the builder undoes its work
 * and the caller loops with a new map. The visited bit carries the result of the fill to the
 * finishing pass and must be gone afterwards, since it is really the vault bit.
 */
#include "world/generate/fractal_cave.h"

#include "core/message.h"
#include "model/fixed_features.h"
#include "world/current_dungeon.h"
#include "world/generate/grid_building.h"
#include "world/generate/height_map.h"
#include "world/generate/room/room_drawing.h"
#include "world/generate/room/room_space.h"
#include "world/generate/room/simple_rooms.h"
#include "world/grid_terrain.h"

namespace {

/// A region of fewer grids is thrown away and drawn again.
constexpr int smallest_region = 10;

/// While a region is built, this bit marks the grids that the fill has looked at.
constexpr CellInfo visited = CellInfo::vault_grid;

/// The terrain of the low, middle and high ground. Whatever lies above all three cutoffs is wall.
struct Bands {
    // Inclusive upper heights in ascending order, matched one to one with the features.
    std::array<int, 3> cutoffs;
    std::array<FeatureId, 3> features;
    Flags<CellInfo> marks;
};

/// A ring of grids that are still to be looked around.
class FillQueue {
public:
    // Both counters only grow, and their difference is the number waiting. The remainder by
    // capacity gives the slot, so slots are reused once popped.
    bool empty() const { return pushed_ == popped_; }
    // Nothing is checked here; the caller must test empty() first.
    Pos pop() { return grids_[popped_++ % capacity]; }

    /// False, with nothing added, when the ring is full.
    bool push(Pos pos) {
        if (pushed_ - popped_ == capacity) return false;
        grids_[pushed_++ % capacity] = pos;
        return true;
    }

private:
    static constexpr int capacity = 5000;

    std::array<Pos, capacity> grids_;
    int pushed_ = 0;
    int popped_ = 0;
};

/// True when the grid joins the region. The two lower bands are speckled with each other.
bool classify_fill_grid(Pos pos, int height, const Bands& bands) {
    const auto [low, middle, high] = bands.features;
    if (height <= bands.cutoffs[0]) {
        // About a quarter of the grids take the neighbouring band's terrain, which blurs the line
        // between the two.
        build_grid(pos, percent_chance(74) ? low : middle, bands.marks);
    } else if (height <= bands.cutoffs[1]) {
        build_grid(pos, percent_chance(74) ? middle : low, bands.marks);
    } else if (height <= bands.cutoffs[2]) {
        build_grid(pos, high, bands.marks);
    } else {
        // The wall is drawn but does not join, so the fill stops here.
        place_outer_wall_grid(pos);
        return false;
    }
    return true;
}

/// A map as large as the floor can overhang it by a row or a column.
template <typename Stroke>
void draw_on_floor(Area area, Stroke stroke) {
    for (const Pos pos : area) {
        if (is_on_floor(pos)) stroke(pos);
    }
}

/// Lays the terrain that is connected to the centre of the map, and counts its grids.
int flood_fill_region(const HeightMap& map, const Bands& bands) {
    // Bits left by an earlier build would make the fill skip these grids.
    draw_on_floor(map.area(), [](Pos pos) { cell_at(pos).info.clear(visited); });

    const Area inside = widened(map.area(), -1);
    FillQueue queue;
    // The centre is queued without being marked or classified. It gets its terrain when a
    // neighbour that joined looks back at it; if none joins, the count stays 0 and the region is
    // rejected.
    queue.push(map.centre());
    int filled = 0;
    while (!queue.empty()) {
        const Pos from = queue.pop();
        for (const Pos step : neighbour_steps) {
            const Pos pos = from + step;
            if (has_mark(pos, visited)) continue;
            cell_at(pos).info |= visited;
            // Rim grids are marked but get no terrain, which later tells the edge pass where the
            // cave touched the rim. Since only inner grids are queued after the centre, the
            // neighbours looked at stay on the floor.
            if (!is_inner_grid(pos) || !inside.contains(pos)) continue;
            // With a full queue the grid keeps its terrain, but it is not counted and the fill
            // does not go on from it.
            if (classify_fill_grid(pos, map.height_at(pos), bands) && queue.push(pos)) ++filled;
        }
    }
    return filled;
}

void return_to_rock(Pos pos) {
    place_extra_grid(pos);
    cell_at(pos).info.clear(visited | CellInfo::room_grid);
}

struct CaveStyle {
    bool lit;
    bool as_room;
};

void finish_cave_edge(Pos pos, CaveStyle style) {
    Flags<CellInfo>& info = cell_at(pos).info;
    // A visited rim grid borders the cave and becomes the room's outer wall; the others, and the
    // whole rim of a cavern level, turn to rock.
    if (!info.take(visited) || !style.as_room) return place_extra_grid(pos);
    place_outer_wall_grid(pos);
    info |= CellInfo::room_grid;
    if (style.lit) info |= CellInfo::glowing;
}

void finish_cave_inside(Pos pos, CaveStyle style) {
    Flags<CellInfo>& info = cell_at(pos).info;
    if (!info.take(visited) || !info.has(CellInfo::mark_floor | CellInfo::mark_outer)) return return_to_rock(pos);
    if (style.lit) info |= CellInfo::glowing;
    if (style.as_room) {
        info |= CellInfo::room_grid;
    } else if (info.has(CellInfo::mark_outer)) {
        // A cavern level is not a room, so the walls that the fill drew go back to ordinary rock.
        return_to_rock(pos);
    }
}

bool build_fractal_cave(const HeightMap& map, int cutoff, CaveStyle style) {
    // The zero cutoffs switch off the upper bands: a height above the first cutoff is above 0 as
    // well, and so becomes wall.
    const Bands bands = {
        {cutoff, 0, 0}, {random_floor_feature(), random_floor_feature(), random_floor_feature()}, CellInfo::mark_floor};
    if (flood_fill_region(map, bands) < smallest_region) {
        draw_on_floor(map.area(), return_to_rock);
        return false;
    }

    // The whole rim is finished before the inside, so the rock of the rim is drawn first.
    draw_ring(map.area(), [&](Pos pos) {
        if (is_on_floor(pos)) finish_cave_edge(pos, style);
    });
    draw_on_floor(widened(map.area(), -1), [&](Pos pos) { finish_cave_inside(pos, style); });
    return true;
}

std::array<FeatureId, 3> lake_features(LakeKind kind) {
    switch (kind) {
    case LakeKind::lava: return {terrain_deep_lava, terrain_shallow_lava, random_floor_feature()};
    case LakeKind::water: return {terrain_deep_water, terrain_shallow_water, random_floor_feature()};
    case LakeKind::collapsed_cave: return {random_floor_feature(), random_floor_feature(), terrain_rubble};
    case LakeKind::rubble: return {terrain_rubble, random_floor_feature(), terrain_rubble};
    case LakeKind::forest: return {terrain_grass, terrain_tree, terrain_grass};
    // The ring kinds swap the first two terrains, so the deep liquid lies between two bands of
    // shallow.
    case LakeKind::water_ring: return {terrain_shallow_water, terrain_deep_water, terrain_shallow_water};
    case LakeKind::lava_ring: return {terrain_shallow_lava, terrain_deep_lava, terrain_shallow_lava};
    case LakeKind::none: break;
    }
    return {};
}

void finish_lake_inside(Pos pos) {
    Flags<CellInfo>& info = cell_at(pos).info;
    // Unreached grids and the walls around the lake turn to rock, so a lake has no built wall of
    // its own.
    if (!info.has(visited) || info.has(CellInfo::mark_outer)) place_extra_grid(pos);
    info.clear(CellInfo::room_grid);
    if (grid_has(pos, Terrain::lava) && !dungeon_has(DungeonFlag::darkness)) info |= CellInfo::glowing;
}

bool build_fractal_lake(const HeightMap& map, std::array<int, 3> cutoffs, LakeKind kind) {
    const bool stands = flood_fill_region(map, {cutoffs, lake_features(kind), {}}) >= smallest_region;
    if (stands) {
        draw_ring(map.area(), place_extra_grid);
        draw_on_floor(widened(map.area(), -1), finish_lake_inside);
    } else {
        draw_area(map.area(), place_floor_grid);
    }
    // Cleared after success and failure alike, or the grids would pass for part of a vault.
    draw_on_floor(map.area(), [](Pos pos) { cell_at(pos).info.clear(visited); });
    return stands;
}

int roll_roughness() {
    const int base = roll_die(8);
    // The product runs from 1 to 32 and leans towards low values.
    return base * roll_die(4);
}

/// `shore` is the height up to which the lake reaches.
void pour_lake(Pos centre, Pos extent, LakeKind kind, int shore, int (*roll_grain)()) {
    for (bool stands = false; !stands;) {
        const FractalShape shape = {roll_grain(), roll_roughness(), shore};
        int deep = random_below(shore / 2);
        // With a shore of 60 the two rolls give -5 to 53, mostly near the middle. The result stays
        // below the shore, so the cutoffs ascend: 20 gives 20, 40 and 60.
        deep += random_below(shore / 2) - 5;
        stands = build_fractal_lake(HeightMap(centre, extent, shape), {deep, (deep + shore) / 2, shore}, kind);
    }
}

Pos whole_floor_extent() {
    // A floor of 80 rows gives 39, and callers put the centre one further, at row 40.
    return {(floor_height - 1) / 2, (floor_width - 1) / 2};
}

} // namespace

void carve_cave_room(Pos centre, Pos extent, bool lit) {
    for (bool stands = false; !stands;) {
        // The cutoff grows with both extents: 10 rows and 20 columns give 2d5 + 2d10, from 4 to
        // 30. Each extent must be at least 2, so that the dice have a side.
        FractalShape shape = {1 << random_below(4), roll_roughness(), roll_dice(2, extent.y / 2)};
        shape.cutoff += roll_dice(2, extent.x / 2);
        stands = build_fractal_cave(HeightMap(centre, extent, shape), shape.cutoff, {.lit = lit, .as_room = true});
    }
}

void pour_vault_lake(Pos centre, Pos extent, LakeKind kind) {
    pour_lake(centre, extent, kind, 4 * extent.x / 3, [] { return 1 << random_below(3); });
}

bool build_cavern_room() {
    constexpr Pos smallest_extent = {4, 4};
    const int extra_columns = random_below(20);
    const Pos wanted_extent = smallest_extent + Pos{random_below(20), extra_columns};
    // The wanted size can reach 47 by 47 grids. If no space is found, 9 by 9 is tried, and then a
    // simple room takes its place.
    for (const Pos extent : {wanted_extent, smallest_extent}) {
        if (const std::optional<Pos> centre = find_room_space(2 * extent.y + 1, 2 * extent.x + 1)) {
            carve_cave_room(*centre, extent, roll_room_light());
            return true;
        }
    }
    return build_simple_room();
}

void build_cavern_level() {
    // At level 10 this passes 41 times in 50; below level 50 the cavern is always dark.
    const bool lit = roll_die(50) >= current_level && !dungeon_has(DungeonFlag::darkness);
    const Pos extent = whole_floor_extent();
    for (bool stands = false; !stands;) {
        const FractalShape shape = {random_between(5, 8), roll_roughness(), extent.x};
        const HeightMap map(extent + Pos{1, 1}, extent, shape);
        stands = build_fractal_cave(map, shape.cutoff, {.lit = lit, .as_room = false});
    }
}

void build_lake(LakeKind kind) {
    // The test relies on the order of the enum: a kind placed outside this range is refused.
    if (kind < LakeKind::lava || kind > LakeKind::lava_ring)
        return show_message_formatted("Invalid lake type (%d)", kind);
    const Pos extent = whole_floor_extent();
    // The shore is one and a half times the column extent: 240 columns give 119, and so 178.
    pour_lake(extent + Pos{1, 1}, extent, kind, extent.x * 6 / 4, [] { return random_between(5, 7); });
}
