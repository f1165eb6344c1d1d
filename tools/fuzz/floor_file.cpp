// A kept floor, read back as the game does when the player returns to it: as the file of each floor that the
// saved game keeps, so that a seed made from any of them gets past the check that the file is that floor's. With
// the argument "sums" the sums at the end of its chained stretch are made right first, so that damage reaches the
// checks behind them.

#include "save/floor_file.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"
#include "model/saved_floor.h"
#include "world/floor/saved_floors.h"

namespace {

bool make_sums_right = false;

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const std::vector<std::string>& arguments) {
                                    make_sums_right = wants_sums_made_right(arguments);
                                    set_up_saved_game();
                                    forget_the_floor();
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    const std::string file =
                                        make_sums_right ? with_sums_made_right(bytes, floor_file_clear_bytes) : bytes;
                                    for (saved_floor_record& floor : saved_floors) {
                                        if (floor.floor_id == 0) continue;
                                        replace_file(saved_floor_path(floor.file_number), file);
                                        if (load_saved_floor(floor, FloorFileMode::keep_file)) check_the_loaded_game();
                                    }
                                }});
}
