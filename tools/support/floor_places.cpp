/*
 * Builds a catalogue of places, each a name with a closure that sets the game's location globals,
 * and generates the floor of the place last entered. A caller runs one place's closure, then the
 * build, then the leaving step. That last step matters because a closure sets only the globals its
 * own place needs and counts on the rest being in their surface state. Quest and wilderness data
 * are read while the catalogue is made, not on arrival.
 */
#include "support/floor_places.h"

#include <map>

#include "core/format.h"
#include "core/message_log.h"
#include "core/random.h"
#include "data/map_file.h"
#include "model/dungeon.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/quest.h"
#include "monster/monster_list.h"
#include "object/object_list.h"
#include "town/arena.h"
#include "town/monster_battle.h"
#include "world/generate/generate_floor.h"
#include "world/generate/level_build.h"
#include "world/wilderness/wilderness_map.h"

namespace {

/// A floor that needs this many tries counts as one that cannot be built.
constexpr int too_many_tries = 100;

using Places = std::vector<FloorPlace>;

void add_dungeon_levels(Places& places) {
    for (int dungeon = 1; dungeon < d_info.count(); ++dungeon) {
        // Level 0 is left out: a dungeon with depths 0 to 3 gives levels 1, 2 and 3.
        for (int level = std::max<int>(d_info[dungeon].min_depth, 1); level <= d_info[dungeon].max_depth; ++level) {
            const auto go = [=] {
                dungeon_type = dungeon;
                current_level = level;
            };
            places.push_back({format_text("dungeon %d level %d", dungeon, level), go});
        }
    }
}

void add_quest_maps(Places& places) {
    for (int quest = 1; quest < quest_list.count(); ++quest) {
        // An entry without a type is read from the quest file first, so that the flag tested next
        // comes from its data.
        if (quest_list[quest].type == QuestType::none) process_quest_file(quest, MapFileMode::quest_data);
        if (!quest_list[quest].flags.has(QuestFlag::own_map)) continue;
        places.push_back({format_text("quest %d", quest), [=] { current_quest = quest; }});
    }
}

/// Arrives on any of the squares, by day or by night.
FloorPlace surface_place(std::string name, const std::vector<Pos>& squares) {
    // The squares are copied into the closure, since the map they come from is gone by the time it
    // runs. The choice is made on each arrival, so two visits may land on different squares.
    const auto go = [squares] {
        wilderness_position = random_choice(squares);
        player_creature.set_surface_pos({});
        turn_counter = roll_die(turns_per_day);
    };
    return {std::move(name), go};
}

void add_surface(Places& places) {
    read_wilderness_file();
    std::map<std::string, std::vector<Pos>> squares_by_name;
    for (const Pos pos : wilderness_area()) {
        const wilderness_square& square = wilderness_at(pos);
        if (square.town != 0) {
            squares_by_name[format_text("town %d", square.town)].push_back(pos);
        } else if (square.terrain != WildernessTerrain::edge) {
            // An entrance takes precedence over a road, so a square with both is grouped under the
            // entrance.
            const char* extra = square.entrance != 0 ? " with an entrance" : square.road != 0 ? " with a road" : "";
            squares_by_name[format_text("land of kind %d%s", square.terrain, extra)].push_back(pos);
        }
    }
    for (const auto& [name, squares] : squares_by_name) places.push_back(surface_place(name, squares));
    places.push_back({"overview map", [] { overview_map_mode = true; }});
}

void go_to_arena() {
    arena_fight_index = random_below(arena_ceremony_index);
    in_arena = true;
}

void go_to_monster_battle() {
    choose_battle_monsters();
    // The ring keeps the size of the town that it is entered from.
    floor_height = max_floor_height;
    floor_width = max_floor_width;
    in_monster_battle = true;
}

} // namespace

std::vector<FloorPlace> all_floor_places() {
    Places places = {{"arena", go_to_arena}, {"monster battle", go_to_monster_battle}};
    add_dungeon_levels(places);
    add_quest_maps(places);
    add_surface(places);
    return places;
}

bool build_floor_in_time() {
    // Counting starts at 1, so 99 builds are tried before giving up.
    for (int tries = 1; tries < too_many_tries; ++tries) {
        clear_message_log();
        // A failed try must not hand its half-made state to the next one.
        level_build = {};
        if (try_generate_floor()) return true;
    }
    return false;
}

// The wilderness position, the turn counter and the arena fight index keep the values that the
// place gave them.
void leave_floor_place() {
    clear_object_list();
    clear_monster_list();
    dungeon_type = dungeon_id::surface;
    current_level = current_quest = current_town = 0;
    in_arena = in_monster_battle = overview_map_mode = false;
}
