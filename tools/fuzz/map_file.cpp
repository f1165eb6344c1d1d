// A quest's map file, read as the game reads it when it builds the quest's floor: letters, map rows, the size
// and the player's place, laid in rock on a wiped floor and peopled.

#include "core/directories.h"
#include "core/path.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"
#include "model/location.h"
#include "world/generate/generate_floor.h"

namespace {

/// The quest whose file is replaced, and that file.
constexpr int fuzzed_quest = 2;
constexpr std::string_view fuzzed_quest_file = "quest_bandit_den.txt";

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up = [](const auto&) { set_up_saved_game(); },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    replace_file(build_file_path(edit_dir, fuzzed_quest_file), bytes);
                                    current_quest = fuzzed_quest;
                                    if (try_generate_floor()) check_the_loaded_game();
                                }});
}
