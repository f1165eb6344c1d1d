/*
 * Builds the quest and town maps one after another, floods each from where the player arrives, and
 * reports what the flood leaves out: stairs, shops and other destinations, and the foes or
 * artifact that the quest calls for. The flood is a snapshot of the current floor, so it is made
 * after the build and used before the floor is given up. The result counts the maps tried,
 * including those that could not be built.
 */
#include <deque>
#include <vector>

#include "core/format.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/quest.h"
#include "monster/monster_list.h"
#include "object/object_list.h"
#include "support/data_checks.h"
#include "support/floor_places.h"
#include "world/generate/grid_building.h"
#include "world/grid_terrain.h"

namespace {

/// Grids that a walker can cross: floors and their like, doors to open or bash, rubble to clear.
bool can_be_crossed(Pos pos) {
    return grid_has(pos, Terrain::move) || grid_has(pos, Terrain::door) || grid_has(pos, Terrain::can_dig);
}

/// Grids whose whole point is to be stepped on.
bool is_destination(Pos pos) {
    for (const Terrain flag : {Terrain::stairs, Terrain::less, Terrain::more, Terrain::entrance, Terrain::quest_enter,
                               Terrain::quest_exit, Terrain::quest, Terrain::store, Terrain::bldg, Terrain::town}) {
        if (grid_has(pos, flag)) return true;
    }
    return false;
}

// A breadth-first flood that is complete once constructed. It takes its size from the floor of
// that moment and is indexed by row, then column.
class ReachMap {
public:
    explicit ReachMap(Pos start) : reached_(floor_height, std::vector<bool>(floor_width)) {
        std::deque<Pos> open = {start};
        // The start is marked without asking whether it can be crossed.
        mark(start);
        while (!open.empty()) {
            const Pos pos = open.front();
            open.pop_front();
            for (const Pos step : neighbour_steps) {
                const Pos next = pos + step;
                if (!is_inner_grid(next) || is_reached(next) || !can_be_crossed(next)) continue;
                // Marking on entry to the queue, not on leaving it, keeps a grid from being queued
                // again by another neighbour.
                mark(next);
                open.push_back(next);
            }
        }
    }

    /// Reached, or next to a reached grid: a monster in a wall can still be fought from beside it.
    bool is_within_reach(Pos pos) const {
        if (is_reached(pos)) return true;
        for (const Pos step : neighbour_steps) {
            if (is_reached(pos + step)) return true;
        }
        return false;
    }

private:
    // The bounds test comes first because callers pass neighbours that may lie off the floor. A
    // grid on the outer edge is therefore never reached itself, but it is within reach when an
    // inner neighbour is.
    bool is_reached(Pos pos) const { return is_inner_grid(pos) && reached_[pos.y][pos.x]; }
    void mark(Pos pos) { reached_[pos.y][pos.x] = true; }

    std::vector<std::vector<bool>> reached_;
};

/// Whether the quest can be finished only by getting to this monster.
bool is_goal_monster(const quest_record& quest, const creature_record& monster) {
    switch (quest.type) {
    case QuestType::kill_on_level:
    case QuestType::kill_species:
    case QuestType::random: return monster.species == quest.species;
    case QuestType::kill_all: return true;
    default: return false;
    }
}

void check_goals(const ReachMap& reach, const std::string& place, DataFaults& faults) {
    const auto unreached = [&](Pos pos, const char* what) {
        faults.push_back(format_text("%s: %s at %d,%d cannot be reached", place, what, pos.y, pos.x));
    };
    for (const Pos pos : floor_area()) {
        if (is_destination(pos) && !reach.is_within_reach(pos)) unreached(pos, feature_at(pos).name.c_str());
    }
    // Towns have no current quest, so only their destinations are checked.
    if (current_quest == 0) return;
    const quest_record& quest = quest_list[current_quest];
    for (creature_record& monster : living_monsters()) {
        if (is_goal_monster(quest, monster) && !reach.is_within_reach(monster.pos())) unreached(monster.pos(), "a foe");
    }
    if (quest.type != QuestType::find_artifact) return;
    for (const Pos pos : floor_area()) {
        for (const object_record& object : objects_at(pos)) {
            if (object.name1 == quest.artifact && !reach.is_within_reach(pos)) unreached(pos, "the artifact");
        }
    }
}

// This relies on the names given by all_floor_places: "quest 12" and "town 3" pass, "land of kind
// 4" does not. Changing those texts would drop maps from the check without a fault being reported.
bool is_map_place(const FloorPlace& place) {
    return place.name.starts_with("quest ") || place.name.starts_with("town ");
}

} // namespace

int check_map_reach(DataFaults& faults) {
    int maps = 0;
    for (const FloorPlace& place : all_floor_places()) {
        if (!is_map_place(place)) continue;
        ++maps;
        place.go();
        if (!build_floor_in_time()) {
            faults.push_back(format_text("%s: it cannot be built", place.name));
        } else {
            check_goals(ReachMap(player_creature.pos()), place.name, faults);
        }
        // Needed after a failed build too, since the next place is entered from the surface.
        leave_floor_place();
    }
    return maps;
}
