/*
 * Makes sample data through the game's own code: a running game with one floor saved and another
 * in use, and a score file with varied entries. Both work on the game's globals. The first leaves
 * its game in place, while the second puts the player and the level back when it is done.
 */
#include "support/sample_game.h"

#include <iterator>

#include "core/file_descriptor.h"
#include "core/path.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/saved_floor.h"
#include "monster/monster_list.h"
#include "save/floor_file.h"
#include "save/score_file.h"
#include "save/score_record.h"
#include "support/quick_game.h"
#include "world/floor/saved_floors.h"
#include "world/generate/generate_floor.h"
#include "world/generate/level_build.h"

namespace {

bool build_a_floor() {
    for (int tries = 0; tries < 100; ++tries) {
        level_build = {};
        if (try_generate_floor()) return true;
    }
    return false;
}

} // namespace

saved_floor_record& begin_game_with_kept_floor() {
    begin_quick_game();
    player_creature.name = "損傷";
    turn_counter = 10000;
    dungeon_type = 1;
    current_level = 2;
    build_a_floor();
    saved_floor_record& upper = *find_saved_floor(new_saved_floor());
    upper.last_visit_turn = turn_counter;
    // Saved before the next build replaces this floor in memory.
    save_floor_file({}, upper);

    current_level = 3;
    build_a_floor();
    player_creature.standing_floor_id = static_cast<std::int16_t>(new_saved_floor());
    saved_floor_record& own = *find_saved_floor(player_creature.standing_floor_id);
    own.last_visit_turn = turn_counter;
    for (creature_record& monster : living_monsters()) {
        monster.relation_flags |= Relation::pet;
        // Only the first living monster becomes a pet; without monsters there is none.
        break;
    }
    return own;
}

void write_sample_score_file(const std::string& path) {
    creature_record& player = player_creature;
    const creature_record kept = player;
    const int kept_level = current_level;
    // An old file has to go first, because the exclusive creation below fails on an existing one.
    delete_file_by_name(path);
    score_file = create_file_exclusive(path, 0644);
    score_file.close();
    score_file = open_file_descriptor(path, FileAccess::read_write);
    const char* causes[] = {"途中終了", "ripe", "Seppuku", "強制終了", "『恐るべき長い名を持つ古の竜』の炎", "毒"};
    for (int entry = 0; entry < 12; ++entry) {
        player.death_cause = causes[entry % std::size(causes)];
        // The experience wraps, so entries do not arrive in rising order: entry 5 has 4985 and
        // entry 6 has 982.
        player.exp_max = entry * 997 % 5000;
        player.level = 1 + entry * 3;
        player.level_highest = player.level + entry % 2;
        current_level = entry % 4 * 10;
        // The long name stays on the player, so entries 5 to 11 carry it.
        if (entry == 5) player.name = std::string(70, 'n');
        score_record record = build_score_record(player, entry == 7);
        if (entry == 3) record.date = "12/31/99";
        insert_score_record(record);
    }
    score_file.close();
    player = kept;
    current_level = kept_level;
}
