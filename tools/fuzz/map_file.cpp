// A quest's map file, read as the game reads it when it builds the quest's floor: letters, map rows, the size
// and the player's place, laid in rock on a wiped floor and peopled. With the argument "town", a town's map file
// instead, read as the game reads it when it builds the town's square of the wilderness, on a wiped floor; the
// eight neighbouring squares and the town's people, which the file has no part in, are left out, and the ground
// of the square, which the file has no part in either, is raised once before the first input.

#include "core/directories.h"
#include "core/path.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/wilderness.h"
#include "world/generate/generate_floor.h"
#include "world/wilderness/square_area.h"
#include "world/wilderness/terrain_area.h"
#include "world/wilderness/wilderness_map.h"

namespace {

/// The quest whose file is replaced, and that file.
constexpr int fuzzed_quest = 2;
constexpr std::string_view fuzzed_quest_file = "quest_bandit_den.txt";

/// The town whose file is replaced, and that file.
constexpr int fuzzed_town = 1;
constexpr std::string_view fuzzed_town_file = "town_reedferry.txt";

bool fuzz_town = false;

/// The town's square with its ground and without its map, and the level of what its map places.
decltype(floor_grid) town_ground;
std::int16_t town_level = 0;

Pos square_of_town(int town) {
    read_wilderness_file();
    for (const Pos square : wilderness_area()) {
        if (wilderness_at(square).town == town) return square;
    }
    fuzz_fault("the wilderness has no square for the fuzzed town");
}

void set_up_map(const std::vector<std::string>& arguments) {
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments.front() != "town")) {
        fuzz_fault("the only argument is \"town\"");
    }
    fuzz_town = arguments.size() == 1;
    set_up_saved_game();
    forget_the_floor();
    if (!fuzz_town) return;
    current_quest = 0;
    current_level = 0;
    wilderness_position = square_of_town(fuzzed_town);
    // The ground of the square, as the building of the whole square raises it before it reads the map.
    const wilderness_square& land = wilderness_at(wilderness_position);
    current_town = land.town;
    town_level = land.level;
    build_terrain_area(false, WildernessTerrain::town, land.seed);
    town_ground = floor_grid;
}

void read_map(const std::string&, const std::string& bytes) {
    if (fuzz_town) {
        replace_file(build_file_path(edit_dir, fuzzed_town_file), bytes);
        wipe_floor(player_creature);
        floor_grid = town_ground;
        base_generation_level = monster_generation_level = object_generation_level = town_level;
        lay_town_map(AreaPart::whole);
        check_the_loaded_game();
        return;
    }
    replace_file(build_file_path(edit_dir, fuzzed_quest_file), bytes);
    current_quest = fuzzed_quest;
    if (try_generate_floor()) check_the_loaded_game();
}

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv, {.set_up = set_up_map, .read = read_map});
}
