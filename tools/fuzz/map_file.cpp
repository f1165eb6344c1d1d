// A quest's map file, read as the game reads it when it builds the quest's floor: letters, map rows, the size
// and the player's place, laid in rock on a wiped floor and peopled. With the argument "town", a town's map file
// instead, read as the game reads it when it builds the town's square of the wilderness, on a wiped floor; the
// eight neighbouring squares and the town's people, which the file has no part in, are left out, and the ground
// of the square, which the file has no part in either, is raised once before the first input.
//
// A quest's map is read input after input in one process: what building its floor leaves behind is put back after
// each input, so that each one starts from the same state, as in a fork.

#include <memory>

#include "core/directories.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/random.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_list.h"
#include "model/quest.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "support/scripted_terminal.h"
#include "term/screen.h"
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

/// What building a quest's floor changes besides the floor, as the start-up left it: the random draws, the level, the
/// quests' records (the map's header sets its own quest's), the fixed artifacts (a letter of the map makes one) and
/// the player, whom the map places.
struct QuestGround {
    bool random_simple_mode = false;
    std::uint32_t random_simple_state = 0;
    std::array<std::uint32_t, rng_table_size> random_table{};
    std::uint16_t random_index = 0;
    std::int16_t level = 0;
    decltype(quest_list) quests;
    decltype(a_info) artifacts;
    creature_record player;
};
QuestGround quest_ground;

/// A record made anew, not one emptied by assignment: an emptied one keeps the room of its texts and lists, and
/// whether the next assignment to it must make room steers the counted path.
template <typename Record>
void make_anew(Record& record, const Record& as = {}) {
    std::destroy_at(&record);
    std::construct_at(&record, as);
}

void keep_quest_ground() {
    quest_ground = {.random_simple_mode = rng_simple_mode,
                    .random_simple_state = rng_simple_state,
                    .random_table = rng_table,
                    .random_index = rng_index,
                    .level = current_level,
                    .quests = quest_list,
                    .artifacts = a_info,
                    .player = player_creature};
    for (creature_record& monster : monster_list) make_anew(monster);
    for (object_record& object : object_list) make_anew(object);
}

/// After each input, so that the next starts where the first did. The floor is wiped as before the first input,
/// over records of its monsters and objects made anew; the message log and line and the screen and its script of
/// keys are emptied, as a message, a screen or a key left by one input steers how the next one's are shown.
void put_back_quest_ground() {
    for (int index = 1; index < monster_list_end; ++index) make_anew(monster_list[index]);
    for (int index = 1; index < object_list_top; ++index) make_anew(object_list[index]);
    forget_the_floor();
    rng_simple_mode = quest_ground.random_simple_mode;
    rng_simple_state = quest_ground.random_simple_state;
    rng_table = quest_ground.random_table;
    rng_index = quest_ground.random_index;
    current_level = quest_ground.level;
    quest_list = quest_ground.quests;
    a_info = quest_ground.artifacts;
    make_anew(player_creature, quest_ground.player);
    clear_message_log();
    message_line_pending = false;
    messages_since_key = 0;
    damage_since_more = false;
    term_clear_all();
    term_refresh();
    fuzz_screen().clear_script();
}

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
    if (!fuzz_town) return keep_quest_ground();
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
    put_back_quest_ground();
}

} // namespace

int main(int argc, char** argv) {
    // Known before the set-up, which has not yet read the argument: the town's map stays one fork for each input.
    const bool town = argc > 2 && std::string_view(argv[1]) == "town";
    return run_fuzz_target(argc, argv, {.set_up = set_up_map, .read = read_map, .reads_input_after_input = !town});
}
