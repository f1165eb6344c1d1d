// Writes the files that the game itself makes into a folder of seeds for each fuzz target: each block of a
// savefile, its kept floor and the floor underfoot, floors of deeper games, small savefiles, the reload record of a
// load, a score file, the INI file of the windows, a movie and the tables' caches. scripts/fuzz_seeds.sh adds the
// shipped files.

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "core/colour.h"
#include "core/file_descriptor.h"
#include "core/scoped_value.h"
#include "creature/character_name.h"
#include "fuzz/cache_pieces.h"
#include "fuzz/desktop.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"
#include "fuzz/savefile_blocks.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "model/saved_floor.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "monster/uniques.h"
#include "platform/front_window.h"
#include "platform/movie.h"
#include "platform/settings.h"
#include "save/floor_file.h"
#include "save/floor_file_body.h"
#include "save/reload_record.h"
#include "save/save_stream.h"
#include "save/savefile.h"
#include "save/score_file.h"
#include "support/chained_bytes.h"
#include "support/sample_game.h"
#include "support/scratch_library.h"
#include "term/screen.h"
#include "world/floor/saved_floors.h"
#include "world/generate/generate_floor.h"
#include "world/generate/level_build.h"

namespace fs = std::filesystem;

namespace {

fs::path seeds;

void keep(const std::string& target, const std::string& name, std::string_view bytes) {
    fs::create_directories(seeds / target);
    replace_file((seeds / target / name).string(), bytes);
}

void keep_file(const std::string& target, const std::string& name, const std::string& path) {
    if (const auto bytes = file_bytes(path)) keep(target, name, *bytes);
}

/// The savefile without what follows its sums, which nothing reads, for the target that makes its sums right.
void keep_savefile_ending_with_its_sums(const std::string& name) {
    const std::string bytes = *file_bytes(savefile_path);
    const Bytes file(bytes.begin(), bytes.end());
    const auto extension = extension_block::find(file);
    const std::size_t end = file.size() - (extension ? extension->stored_size : 0);
    const Bytes stored(file.begin() + savefile_clear_bytes, file.begin() + end);
    const std::size_t sums_end = savefile_clear_bytes + find_sums(stored, file[savefile_clear_bytes - 1]) + 8;
    keep("savefile-sums", name, bytes.substr(0, sums_end) + bytes.substr(end));
}

/// The loaded game saved again without its kept floor: a floors block of the floor underfoot alone.
void keep_floors_block_of_one_floor() {
    for (saved_floor_record& floor : saved_floors) {
        if (floor.floor_id != 0 && floor.floor_id != player_creature.standing_floor_id) discard_saved_floor(&floor);
    }
    if (!save_game_file()) fuzz_fault("the game could not be saved");
    keep("savefile_block-floors", "one-floor", savefile_block_named("floors").write());
}

/// Builds a floor of this depth and stands the player on it, as a floor that the game keeps.
saved_floor_record& stand_on_new_floor(int depth) {
    current_level = depth;
    for (int tries = 0; tries < 100; ++tries) {
        level_build = {};
        if (try_generate_floor()) break;
    }
    player_creature.standing_floor_id = static_cast<std::int16_t>(new_saved_floor());
    saved_floor_record& own = *find_saved_floor(player_creature.standing_floor_id);
    own.last_visit_turn = turn_counter;
    return own;
}

/// The game gone down to deeper floors, each saved: floor files and floor blocks of floors that the saved game of
/// the targets does not have, named fresh-depth-N.
void keep_deeper_games() {
    for (const int depth : {12, 31, 47}) {
        const saved_floor_record& own = stand_on_new_floor(depth);
        if (!save_game_file()) fuzz_fault("the game could not be saved");
        const std::string name = "fresh-depth-" + std::to_string(depth);
        keep("floor_file", name, write_floor_file_body(own));
        keep("floor_file-sums", name, write_floor_file_body(own));
        keep("savefile_block-floors", name, savefile_block_named("floors").write());
        keep("savefile_block-player", name, savefile_block_named("player").write());
    }
}

/// The uniques that a small savefile keeps a record of, and the monsters on each of its floors; the unique and floor
/// blocks' own targets read them all.
constexpr int uniques_of_a_small_savefile = 1;
constexpr int monsters_on_a_small_floor = 2;

/// A small floor of this depth underfoot, with the first of its monsters.
saved_floor_record& stand_on_small_floor(int depth) {
    saved_floor_record& own = stand_on_new_floor(depth);
    int kept = 0;
    for (creature_record& monster : living_monsters()) {
        if (++kept > monsters_on_a_small_floor) delete_monster_record(monster);
    }
    compact_monster_list(0);
    return own;
}

/// The squares of the wilderness that a small savefile holds, a corner of it: the reader takes a wilderness smaller
/// than the game's, whose squares beyond it keep the fresh seeds that a load gives them. The wilderness block's own
/// target reads the whole of it.
constexpr std::int32_t wilderness_corner = 8;

void save_with_a_corner_of_the_wilderness() {
    const ScopedValue width(wilderness_width, std::min(wilderness_width, wilderness_corner));
    const ScopedValue height(wilderness_height, std::min(wilderness_height, wilderness_corner));
    if (!save_game_file()) fuzz_fault("the game could not be saved");
}

/// The savefiles of the savefile targets, of small floors, one unique and a corner of the wilderness, named small-*:
/// one with a kept floor above the player's, and one of each deeper floor alone. The reader goes through every block of
/// such a file many times faster than through a whole game's, where the uniques and the floors are most of the bytes;
/// the uniques and the floors of a whole game are read by their blocks' own targets, and the kept floors' files by the
/// floor target. The floor files of the small deeper floors are kept for the floor target too.
void keep_small_savefiles() {
    always_small_levels = true;
    unique_creature_records.resize(std::min(unique_creature_records.size(), std::size_t{uniques_of_a_small_savefile}));
    for (saved_floor_record& floor : saved_floors) {
        if (floor.floor_id != 0) discard_saved_floor(&floor);
    }
    saved_floor_record& upper = stand_on_small_floor(2);
    save_floor_file({}, upper);
    stand_on_small_floor(3);
    save_with_a_corner_of_the_wilderness();
    keep_file("savefile", "small-kept-floor", savefile_path);
    keep_savefile_ending_with_its_sums("small-kept-floor");
    for (const int depth : {12, 31, 47}) {
        for (saved_floor_record& floor : saved_floors) {
            if (floor.floor_id != 0) discard_saved_floor(&floor);
        }
        const saved_floor_record& own = stand_on_small_floor(depth);
        save_with_a_corner_of_the_wilderness();
        const std::string name = "small-depth-" + std::to_string(depth);
        keep_file("savefile", name, savefile_path);
        keep_savefile_ending_with_its_sums(name);
        keep("floor_file", name, write_floor_file_body(own));
        keep("floor_file-sums", name, write_floor_file_body(own));
    }
    always_small_levels = false;
}

void keep_saved_game() {
    saved_floor_record& own = set_up_saved_game();
    for (const SavefileBlock& block : savefile_blocks()) {
        keep("savefile_block-" + std::string(block.name), "written", block.write());
    }
    keep("savefile_block-uniques", "first-three", first_uniques_written(3));
    keep("floor_file", "underfoot", write_floor_file_body(own));
    for (int number = 0; number < max_saved_floors; ++number) {
        keep_file("floor_file", "kept-" + std::to_string(number), saved_floor_path(number));
        keep_file("floor_file-sums", "kept-" + std::to_string(number), saved_floor_path(number));
    }
    keep("floor_file-sums", "underfoot", write_floor_file_body(own));
    put_back_saved_game();
    load_as_at_start();
    stamp_floor_files_alike();
    keep_file("reload_record", "one-load", reload_record_path());
    keep_floors_block_of_one_floor();
    keep_deeper_games();
    keep_small_savefiles();
    write_sample_score_file(score_file_path());
    keep_file("score_file", "twelve", score_file_path());
}

/// Text of several colours and kinds, in two refreshes a while apart.
void keep_movie() {
    const std::string path = (seeds / "movie.tmp").string();
    begin_movie_recording(create_file_exclusive(path));
    term_put_string_n_at(10, 5, whole_text, Colour::white, "A");
    term_put_string_n_at(0, 1, whole_text, Colour::yellow, "表示する地図");
    term_put_string_n_at(0, 2, whole_text, Colour::light_blue, std::string(40, '#'));
    term_put_string_n_at(3, 3, whole_text, Colour::red, "ab c");
    term_put_string_n_at(20, 5, whole_text, Colour::dark, "unseen");
    term_refresh();
    front_host->sleep(2500);
    term_put_string_n_at(0, 4, whole_text, Colour::green, "later");
    term_refresh();
    stop_movie_recording();
    keep_file("movie", "recorded", path);
    fs::remove(path);
}

/// The caches that the start-up wrote, one folder for each table; pieces of each one too large to be one input.
void keep_caches() {
    for (const auto& entry : fs::directory_iterator(fuzz_library().lib() / "data")) {
        const std::string name = entry.path().filename().string();
        const auto table_end = name.find("_j.raw");
        if (table_end == std::string::npos || name == "z_info_j.raw") continue;
        const std::string target = "raw_cache-" + name.substr(0, table_end);
        const std::string cache = *file_bytes(entry.path().string());
        if (cache.size() <= largest_fuzz_input) {
            keep(target, "written", cache);
            continue;
        }
        for (const CachePiece& piece : pieces_of_cache(cache)) keep(target, "piece-" + piece.name, piece.bytes);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    seeds = fs::absolute(argv[1]);
    start_fuzz_game();
    keep_caches();
    keep_saved_game();
    open_windows_on_a_fake_desktop();
    ini_file_path = (seeds / "settings.tmp").string();
    save_global_settings();
    keep_file("ini_file", "written", ini_file_path);
    fs::remove(ini_file_path);
    keep_movie();
    end_fuzz_game();
    return 0;
}
