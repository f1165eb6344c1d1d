// A map file of the edit folder, read as a town's map is when the player stands in the town: letters, map rows,
// the player's place, buildings and quests, on a floor of the largest size.

#include "data/map_file.h"
#include "core/directories.h"
#include "core/path.h"
#include "core/random.h"
#include "fuzz/fuzz_target.h"
#include "model/grid.h"
#include "support/consistency.h"
#include "support/quick_game.h"

namespace {

constexpr std::string_view map_name = "fuzzed_map.txt";

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(
        argc, argv,
        {.set_up =
             [](const auto&) {
                 seed_random(1);
                 begin_quick_game();
             },
         .read =
             [](const std::string&, const std::string& bytes) {
                 replace_file(build_file_path(edit_dir, map_name), bytes);
                 process_map_file(map_name, MapFileMode::player_position, {0, 0, max_floor_height, max_floor_width});
                 const auto faults = find_inconsistencies();
                 if (!faults.empty()) fuzz_fault("the floor is inconsistent: " + faults.front());
             }});
}
