/*
 * Works out which grids in view are lit or darkened by monsters and queues those whose state
 * changed. An update saves the old state in two scratch bits, clears the old result, lets each
 * source in range spread over its surroundings and then compares. It reads `in_view` and
 * `player_lit`, so the view and the player's light must be current before it runs. Each affected
 * grid stands once in `monster_light_list`, the record by which the bits are later removed.
 */
#include "world/sight/monster_light.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/message.h"
#include "creature/traits.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "monster/monster_list.h"
#include "monster/turn/turns.h"
#include "world/current_dungeon.h"
#include "world/grid_terrain.h"
#include "world/sight/noted_grids.h"
#include "world/sight/rays.h"
#include "world/sight/view.h"

// During an update, `temp_mark` is on the grids that were lit before and `scan_mark` on those that were dark.

namespace {

// The largest sum that `light_radius_of` can give, 1 + 2.
constexpr int max_monster_light_radius = 3;

/// The grids that monsters light or darken.
std::vector<Pos> monster_light_list;

struct LightSource {
    Pos pos;
    int radius = 0;
    bool dark = false;
};

/// Negative for darkness.
int light_radius_of(const creature_record& monster) {
    // An awake and an always trait of one size count once, while different sizes add up and
    // darkness is subtracted. Light 2 with darkness 1 gives 1; light 1 with darkness 1 gives 0,
    // which is no source at all.
    const auto radius_from = [&](int radius, Trait awake, Trait always) {
        return creature_has_any_trait(monster, awake, always) ? radius : 0;
    };
    return radius_from(1, Trait::light_1_awake, Trait::light_1_always) +
           radius_from(2, Trait::light_2_awake, Trait::light_2_always) -
           radius_from(1, Trait::darkness_1_awake, Trait::darkness_1_always) -
           radius_from(2, Trait::darkness_2_awake, Trait::darkness_2_always);
}

std::optional<LightSource> light_source_of(const creature_record& monster) {
    const int radius = light_radius_of(monster);
    const bool awake = monster.timed_paralyzed == 0;
    const bool underground = current_level > 0;
    if (radius < 0) {
        // One lasting trait keeps the whole radius going, including any part that comes from an
        // awake trait. Without one, the monster must be awake, and on the surface darkness works
        // only by day and light only by night.
        const bool lasting = creature_has_any_trait(monster, Trait::darkness_1_always, Trait::darkness_2_always);
        if (lasting || (awake && (underground || is_daytime()))) return LightSource{monster.pos(), -radius, true};
    } else if (radius > 0) {
        const bool lasting = creature_has_any_trait(monster, Trait::light_1_always, Trait::light_2_always);
        if (lasting || (awake && (underground || !is_daytime()) && !in_monster_battle)) {
            // A dark level cuts light to radius 1 but leaves the radius of darkness alone.
            return LightSource{monster.pos(), dungeon_has(DungeonFlag::darkness) ? 1 : radius, false};
        }
    }
    return std::nullopt;
}

/// Whether a grid is no wall to this source.
bool is_open_to(const LightSource& source, Pos pos) {
    return grid_has(pos, Terrain::los) || (source.dark && grid_has(pos, Terrain::project));
}

bool spreads_through(const LightSource& source, Pos pos) {
    return is_on_floor(pos) && grid_has(pos, source.dark ? Terrain::project : Terrain::los);
}

/// A wall that stands between the viewer and the source, measured `along` one axis, shows the viewer its lit face
/// only when it is open toward the line that joins the two.
bool wall_shows_face(const LightSource& source, Pos viewer, Pos wall, int Pos::*along, int Pos::*across) {
    const auto [low, high] = std::minmax(viewer.*along, source.pos.*along);
    // A wall level with either end, or beyond it, is not between the two on this axis. Returning
    // here also keeps `high - low` from being zero in the division below.
    if (wall.*along <= low || wall.*along >= high) return true;

    const int travelled = std::abs(wall.*along - source.pos.*along);
    // Finds where the joining line crosses the wall's row or column. With the source at y 10, x
    // 10, the viewer at y 4, x 16 and a wall at y 8, x 11, `travelled` is 2 and `line` is 10 + 6 *
    // 2 / 6 = 12. The wall lies below 12, so the grid at y 8, x 12 must be open to the source.
    const int line = source.pos.*across + (viewer.*across - source.pos.*across) * travelled / (high - low);
    if (wall.*across == line) return cell_at(source.pos).info.has(CellInfo::in_view);

    Pos beside = wall;
    beside.*across += wall.*across < line ? 1 : -1;
    return is_open_to(source, beside);
}

/// Light wins over darkness, whichever comes first.
void shine_on(const LightSource& source, Pos viewer, Pos pos) {
    if (!is_on_floor(pos)) return;
    Flags<CellInfo>& info = cell_at(pos).info;
    // A lit grid is final, and grids out of view are never entered in the list.
    if (!info.has(CellInfo::in_view) || info.has(CellInfo::monster_lit)) return;
    if (source.dark && info.has(CellInfo::player_lit | CellInfo::monster_dark)) return;
    // An open grid passes at once; a wall has to pass the test along both axes.
    if (!is_open_to(source, pos) && !(wall_shows_face(source, viewer, pos, &Pos::y, &Pos::x) &&
                                      wall_shows_face(source, viewer, pos, &Pos::x, &Pos::y))) {
        return;
    }

    // When light falls on a grid that an earlier source darkened, the dark bit is swapped for the
    // lit one and the grid is not listed a second time.
    if (!info.take(CellInfo::monster_dark)) monster_light_list.push_back(pos);
    info |= source.dark ? CellInfo::monster_dark : CellInfo::monster_lit;
}

void spread(const LightSource& source, Pos viewer) {
    shine_on(source, viewer, source.pos);
    for (const Pos step : neighbour_steps) shine_on(source, viewer, source.pos + step);

    for (const Pos step : straight_steps) {
        for (int distance = 2; distance <= source.radius; ++distance) {
            // The middle grid of the row before must let the source through, so distance 3 needs
            // the grid at distance 2 to be open. A wall straight ahead is still offered to
            // `shine_on` as part of its own row, but nothing past it is.
            if (!spreads_through(source, source.pos + step * (distance - 1))) break;
            for (const Pos pos : row_of_three(source.pos, step, distance)) shine_on(source, viewer, pos);
        }
    }

    // The grid two steps off on both axes lies in no row of three, so only a source of full radius
    // reaches it, through the diagonal neighbour.
    if (source.radius < max_monster_light_radius) return;
    for (const Pos step : diagonal_steps) {
        if (spreads_through(source, source.pos + step)) shine_on(source, viewer, source.pos + step * 2);
    }
}

void spread_all_sources(const creature_record& viewer) {
    const bool dim = dungeon_has(DungeonFlag::darkness) && !viewer.sees_in_dark;
    // A source outside the view can still reach into it, so the usual range is 20 + 3 = 23. On a
    // dark level, for a viewer without sight in the dark, it is 20 / 2 + 1 = 11.
    const int range = dim ? max_sight / 2 + 1 : max_sight + max_monster_light_radius;
    for (const creature_record& monster : living_monsters()) {
        if (monster.player_distance > range) continue;
        if (const auto source = light_source_of(monster)) spread(*source, viewer.pos());
    }
}

void note_changed_grids(const std::vector<Pos>& grids) {
    for (const Pos pos : grids) {
        const Flags<CellInfo> info = cell_at(pos).info;
        const bool changed = info.has(CellInfo::monster_lit) != info.has(CellInfo::temp_mark) ||
                             info.has(CellInfo::monster_dark) != info.has(CellInfo::scan_mark);
        // A grid that is in both the old and the new list may be noted twice, but the queue takes
        // it once.
        if (changed && info.has(CellInfo::in_view)) note_grid_to_memorise(pos);
    }
}

void report_shadow_cover(creature_record& viewer) {
    viewer.in_monster_light = cell_at(viewer.pos()).info.has(CellInfo::monster_lit);
    if (viewer.defence_bits.has(DefenceBit::shadow) && viewer.in_monster_light != viewer.in_monster_light_before) {
        show_message(viewer.in_monster_light ? "影の覆いが薄れた気がする。" : "影の覆いが濃くなった！");
    }
    // Stored after the comparison, so the message appears only when the state changes and not on
    // each update.
    viewer.in_monster_light_before = viewer.in_monster_light;
}

} // namespace

void update_monster_light(creature_record& viewer) {
    // A copy, because `forget_monster_lit_grids` empties the list while the old grids are still
    // needed for the comparison.
    const std::vector<Pos> former_grids = monster_light_list;
    for (const Pos pos : former_grids) {
        Flags<CellInfo>& info = cell_at(pos).info;
        info |= info.has(CellInfo::monster_lit) ? CellInfo::temp_mark : CellInfo::scan_mark;
    }
    forget_monster_lit_grids();

    // With a nonzero index nothing spreads, so the grids in view that were lit or darkened before
    // are noted as changed.
    if (time_stopper_index == 0) spread_all_sources(viewer);

    note_changed_grids(former_grids);
    note_changed_grids(monster_light_list);
    // Only after both comparisons, which read these bits. They must not linger, as the view and
    // the player's light use the same scratch bits.
    for (const Pos pos : former_grids) cell_at(pos).info.clear(CellInfo::temp_mark | CellInfo::scan_mark);
    viewer.update_word |= Update::noted_grids;
    report_shadow_cover(viewer);
}

void forget_monster_lit_grids() {
    // The bits go first, since the list is the only record of where they are.
    for (const Pos pos : monster_light_list) cell_at(pos).info.clear(CellInfo::monster_lit | CellInfo::monster_dark);
    monster_light_list.clear();
}
