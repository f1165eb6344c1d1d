/*
 * Stocks vaults with monsters, objects, gold and traps. fill_treasure gives each grid of a box a
 * value from its distance to the centre, and a table of grades turns that value into a placement.
 * The other vault functions instead draw random grids near a centre and keep those that suit.
 * Out-of-depth placements go through place_deep_monster and place_deep_object, which change the
 * generation level for one call.
 */
#include "world/generate/room/vault_contents.h"

#include "core/random.h"
#include "model/location.h"
#include "monster/placement/placement.h"
#include "object/drop.h"
#include "object/trap_placement.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

/// Draws grids near a centre. All of its draws share one allowance, so that it ends even off the floor.
class Scatter {
public:
    Scatter(Pos centre, Pos spread, const char* warning) : area_{centre - spread, centre + spread}, warning_(warning) {}

    /// The first of `tries` inner grids that suits.
    std::optional<Pos> find(int tries, bool (*suits)(Pos pos)) {
        // Both limits matter: `tries` counts inner grids that did not suit, while the shared
        // allowance also counts draws outside the inner floor. Once it is spent, later calls
        // return empty at once and the warning is not repeated.
        while (tries > 0 && draws_left_ > 0) {
            const Pos pos = random_grid_in(area_);
            if (--draws_left_ == 0) show_building_note(warning_);
            if (!is_inner_grid(pos)) continue;
            if (suits(pos)) return pos;
            --tries;
        }
        return std::nullopt;
    }

private:
    Area area_;
    const char* warning_;
    int draws_left_ = 5000;
};

bool is_floor_without_object(Pos pos) {
    return has_mark(pos, CellInfo::mark_floor) && cell_at(pos).first_object == 0;
}

// Each roll follows the failure of the last, so the shares are 20% monster, 40% trap, 20% object
// and 20% nothing.
void place_odds_and_ends(Pos pos) {
    if (percent_chance(20)) {
        place_deep_monster(pos, 0);
    } else if (percent_chance(50)) {
        place_trap_at(pos);
    } else if (percent_chance(50)) {
        place_random_object(pos);
    }
}

void place_object_or_trap(Pos pos) {
    if (percent_chance(25)) {
        place_random_object(pos);
    } else {
        place_trap_at(pos);
    }
}

// The levels are template arguments so that each pair makes a plain function that fits the table's
// pointer.
template <int MonsterLevels, int ObjectLevels>
void place_guarded_treasure(Pos pos) {
    place_deep_monster(pos, MonsterLevels);
    place_deep_object(pos, ObjectLevels, MakeMode::good);
}

void place_guard_on_trap(Pos pos) {
    place_deep_monster(pos, 5);
    place_trap_at(pos);
}

/// What a grid of a vault gets while its value, which grows with its distance from the centre, is below `limit`.
struct TreasureGrade {
    int limit;
    void (*place)(Pos pos);
};

// Limits must rise, because the first one above the value wins: 4 falls in the second row, 5 in
// the third. Values of 50 and more match no row and get odds and ends.
constexpr TreasureGrade treasure_grades[] = {
    {0, place_guarded_treasure<40, 20>},
    {5, place_guarded_treasure<20, 10>},
    {10, [](Pos pos) { place_deep_monster(pos, 9); }},
    {17, [](Pos) {}},
    {23, place_object_or_trap},
    {30, place_guard_on_trap},
    {40, place_minor_hoard},
    {50, [](Pos pos) { place_trap_at(pos); }},
};

/// The value of the grids that an easy vault leaves unguarded.
constexpr int unguarded_value = 20;

void place_treasure(Pos pos, int value) {
    for (const TreasureGrade& grade : treasure_grades) {
        if (value < grade.limit) return grade.place(pos);
    }
    place_odds_and_ends(pos);
}

bool can_hold_treasure(Pos pos) {
    return is_inner_grid(pos) &&
           (has_mark(pos, CellInfo::mark_floor) || feature_at(pos).flags.has_all({Terrain::place, Terrain::drop}));
}

} // namespace

void place_deep_monster(Pos pos, int extra_levels, placement_mode mode) {
    // Counted from the base level, not from the level now in force, so nested calls do not add up.
    const ScopedValue deeper(monster_generation_level, base_generation_level + extra_levels);
    place_random_monster_at(pos, mode);
}

void place_deep_object(Pos pos, int extra_levels, MakeModes mode) {
    const ScopedValue deeper(object_generation_level, base_generation_level + extra_levels);
    place_random_object(pos, mode);
}

void place_minor_hoard(Pos pos) {
    if (percent_chance(50)) place_deep_monster(pos, 3);
    if (percent_chance(50)) place_deep_object(pos, 7);
}

void fill_treasure(Area box, int difficulty) {
    const Pos centre = {(box.first.y + box.last.y) / 2, (box.first.x + box.last.x) / 2};
    const Pos span = box.last - box.first;
    for (const Pos pos : box) {
        // With spans of 20 and 40, a grid 12 away scores 20; a roll of 6 at difficulty 5 makes it
        // 21. The spans are the divisor, so the box must hold more than one grid.
        int value = grid_distance(centre, pos) * 100 / (span.y + span.x) + roll_die(10) - difficulty;
        // At difficulty 1 a roll above 53 passes, 47 in 100; at difficulty 10 it takes more than
        // 80, 20 in 100.
        if (roll_die(100) - 3 * difficulty > 50) value = unguarded_value;
        if (can_hold_treasure(pos)) place_treasure(pos, value);
    }
}

void place_vault_monsters(int count, Pos centre) {
    constexpr int tries_per_pass = 9;
    for (int i = 0; i < count * tries_per_pass; ++i) {
        const Pos pos = random_grid_near(centre, 1);
        // A try that lands on an occupied grid is lost, not repeated.
        if (grid_is_vacant(pos)) place_deep_monster(pos, 2);
    }
}

void place_vault_objects(Pos centre, int count) {
    // Made outside the loop so that all the objects share one allowance of draws. An object that
    // finds no grid is skipped.
    Scatter scatter(centre, {2, 3}, "警告！地下室のアイテムを配置できません！");
    for (int i = 0; i < count; ++i) {
        const std::optional<Pos> pos = scatter.find(11, is_floor_without_object);
        if (!pos) continue;
        if (percent_chance(75)) {
            place_random_object(*pos);
        } else {
            place_gold_at(*pos);
        }
    }
}

void place_vault_trap(Pos centre, Pos spread) {
    Scatter scatter(centre, spread, "警告！地下室のトラップを配置できません！");
    if (const std::optional<Pos> pos = scatter.find(6, is_bare_built_floor)) place_trap_at(*pos);
}
