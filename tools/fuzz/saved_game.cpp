#include "fuzz/saved_game.h"

#include "core/message.h"
#include "core/message_log.h"
#include "core/path.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/character_name.h"
#include "fuzz/fuzz_target.h"
#include "model/creature.h"
#include "model/saved_floor.h"
#include "monster/turn/turns.h"
#include "monster/uniques.h"
#include "save/reload_record.h"
#include "save/savefile.h"
#include "support/consistency.h"
#include "support/sample_game.h"
#include "support/scratch_library.h"
#include "world/floor/saved_floors.h"
#include "world/generate/generate_floor.h"

namespace {

std::string saved_savefile;

/// The floor files of one sitting carry its stamp, the time it began, and a file of another is not read. The fuzzed
/// game and the one that wrote its seeds share this one, so that a seed gets past the stamp to the floor.
constexpr std::uint32_t sitting_stamp = 0x5f5e1000;

/// The newest messages that a refusal may have left; a long one is split.
constexpr int messages_of_a_refusal = 8;

bool said_why() {
    std::string said = shown_text();
    for (int age = 0; age < std::min(messages_of_a_refusal, message_count()); ++age) said += get_recent_message(age);
    return contains_text(said, "エラー(");
}

} // namespace

saved_floor_record& set_up_saved_game() {
    seed_random(1);
    rng_simple_mode = false;
    savefile_path = (fuzz_library().lib() / "save" / "fuzz").string();
    init_saved_floor_files(true);
    stamp_floor_files_alike();
    saved_floor_record& own = begin_game_with_kept_floor();
    if (!save_game_file()) fuzz_fault("the game could not be saved");
    saved_savefile = *file_bytes(savefile_path);
    return own;
}

void stamp_floor_files_alike() {
    floor_files_stamp = sitting_stamp;
}

void clear_beside_savefile() {
    // The savefile holds its kept floors; files left beside it would be asked about.
    for (int number = 0; number < max_saved_floors; ++number) delete_file_by_name(saved_floor_path(number));
    delete_file_by_name(reload_record_path());
}

void put_back_saved_game() {
    replace_file(savefile_path, saved_savefile);
    clear_beside_savefile();
}

void forget_the_floor() {
    wipe_floor(player_creature);
}

void forget_the_uniques() {
    std::vector<creature_record>().swap(unique_creature_records);
}

bool load_as_at_start() {
    const auto bytes = file_bytes(savefile_path);
    if (!bytes) fuzz_fault("the savefile cannot be read");
    return load_as_at_start(*bytes);
}

bool load_as_at_start(const std::string& savefile_bytes) {
    // Nobody plays yet, so a more-prompt of the load waits even when the file's options skip them.
    time_stopper_index = 0;
    message_line_pending = false;
    player_creature.is_playing = false;
    const bool loaded = open_saved_game();
    if (file_bytes(savefile_path) != savefile_bytes) fuzz_fault("the savefile was changed by loading it");
    if (!loaded && !said_why()) fuzz_fault("the savefile was refused without a message");
    return loaded;
}

void check_the_loaded_game() {
    const auto faults = find_inconsistencies();
    if (!faults.empty()) fuzz_fault("the loaded game is inconsistent: " + faults.front());
}

bool wants_sums_made_right(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    if (arguments.size() == 1 && arguments.front() == "sums") return true;
    fuzz_fault("the only argument is \"sums\"");
}
