/*
 * Lists the grids that the targeting cursor visits and finds the next one in a given direction.
 * The panel is scanned for grids worth a look; when aiming, only those with a valid target are
 * kept and the nearest comes first, while looking sorts by importance and uses distance only to
 * break ties. Callers then move through the list by index, so the order made here is the order the
 * player sees.
 */
#include "game/target/candidates.h"

#include <compare>
#include <cstdlib>
#include <tuple>

#include "core/partition_sort.h"
#include "game/panel.h"
#include "game/target/map_cursor.h"
#include "model/location.h"
#include "model/options.h"
#include "model/species.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "object/object_list.h"
#include "world/grid_terrain.h"

namespace {

const creature_record* seen_monster_at(Pos pos) {
    const creature_record* monster = monster_at(pos);
    return monster != nullptr && monster->is_visible ? monster : nullptr;
}

bool is_interesting_grid(Pos pos) {
    // Must stay the first test: the panel may reach beyond the floor, and the tests below read the
    // grid's contents.
    if (!is_inner_grid(pos) || is_unexplored_square(pos)) return false;
    if (pos == player_creature.pos()) return true;
    // Hallucination hides all grids except the player's own, which was accepted just above.
    if (player_creature.timed_hallucinating != 0) return false;

    if (seen_monster_at(pos) != nullptr) return true;
    if (objects_at(pos).find([](const object_record& object) { return object.marks.has(ObjectMark::seen); })) {
        return true;
    }
    const Flags<CellInfo> info = cell_at(pos).info;
    return info.has(CellInfo::remembered) &&
           (info.has(CellInfo::placed_feature) || apparent_feature_at(pos).has(Terrain::notice));
}

bool holds_target(const creature_record& creature, Pos pos) {
    const creature_record* monster = monster_at(pos);
    // Visibility is not tested here, since is_interesting_grid has already run; pets count only
    // when target_pet is on.
    return monster != nullptr && is_target_valid(creature, *monster) && (target_pet || !monster->is_pet());
}

/// The level of a species counts only once the player has killed one, and so knows it.
auto monster_importance(const creature_record& monster) {
    const Species& species = species_info[monster.shown_species];
    const bool never_killed = species.lore.total_kills == 0;
    // Earlier members outweigh later ones, so a species never killed comes before a known one of
    // level 50. Between two unkilled species both levels read 0 and the species number decides, so
    // the order does not give away their levels.
    return std::tuple(species.is_unique(), monster.monster_flags2.has(MonsterFlag2::disguised), never_killed,
                      never_killed ? 0 : species.level, monster.shown_species);
}

/// Greater is looked at sooner.
auto look_importance(Pos pos) {
    const creature_record* monster = seen_monster_at(pos);
    // An empty optional compares less than a filled one, so a grid with a seen monster precedes
    // one without, whatever objects or terrain they hold. The player's own grid beats both.
    return std::tuple(pos == player_creature.pos(),
                      monster != nullptr ? std::optional(monster_importance(*monster)) : std::nullopt,
                      cell_at(pos).first_object != 0, feature_at(pos).priority);
}

bool look_importance_compare_hook(Pos a, Pos b) {
    const auto order = look_importance(a) <=> look_importance(b);
    // The greater importance sorts first, hence is_gt where a comparison usually asks for less.
    return std::is_eq(order) ? target_distance_compare_hook(a, b) : std::is_gt(order);
}

bool lies_in_direction(Pos offset, Pos step) {
    // Along each axis that the step uses, the offset must have the same sign and not be 0. A
    // diagonal step therefore takes its whole quadrant.
    if ((step.y != 0 && offset.y * step.y <= 0) || (step.x != 0 && offset.x * step.x <= 0)) return false;
    // A straight step takes a wedge of 45 degrees to either side: for a step of one column right,
    // an offset of 2 rows and 3 columns fits, but 4 rows and 3 columns does not.
    if (step.y == 0) return std::abs(offset.y) <= std::abs(offset.x);
    if (step.x == 0) return std::abs(offset.x) <= std::abs(offset.y);
    return true;
}

} // namespace

std::vector<Pos> collect_target_candidates(const creature_record& creature, TargetMode mode) {
    const bool aiming = mode == TargetMode::target;
    std::vector<Pos> candidates;
    for (const Pos pos : panel_area()) {
        if (is_interesting_grid(pos) && (!aiming || holds_target(creature, pos))) candidates.push_back(pos);
    }
    sort_with_hooks(candidates, aiming ? target_distance_compare_hook : look_importance_compare_hook);

    // The mount is always the nearest, and seldom what is meant.
    if (aiming && creature.is_riding() && target_pet && candidates.size() > 1) std::swap(candidates[0], candidates[1]);
    return candidates;
}

std::optional<int> next_candidate_in_direction(std::span<const Pos> candidates, Pos from, int direction) {
    std::optional<int> best;
    for (int index = 0; index < std::ssize(candidates); ++index) {
        if (!lies_in_direction(candidates[index] - from, direction_steps[direction])) continue;
        // The strict comparison keeps the earlier candidate when two are equally far. With none in
        // that direction the result stays empty.
        if (!best || cursor_distance(from, candidates[index]) < cursor_distance(from, candidates[*best])) best = index;
    }
    return best;
}

bool is_unexplored_square(Pos pos) {
    // False for any grid while the overview map is off. A square outside the wilderness counts as
    // unexplored, and the bounds test keeps wilderness_at from being asked about it.
    return overview_map_mode && !(is_in_wilderness(pos) && wilderness_at(pos).known);
}
