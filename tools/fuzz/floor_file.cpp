// A kept floor, read back as the game does when the player returns to it. With the argument "sums" the sums at
// the end of its chained stretch are made right first, so that damage reaches the checks behind them.

#include "save/floor_file.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"
#include "model/saved_floor.h"
#include "world/floor/saved_floors.h"

namespace {

saved_floor_record* floor_underfoot = nullptr;
bool make_sums_right = false;

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const std::vector<std::string>& arguments) {
                                    make_sums_right = wants_sums_made_right(arguments);
                                    floor_underfoot = &set_up_saved_game();
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    replace_file(saved_floor_path(floor_underfoot->file_number),
                                                 make_sums_right ? with_sums_made_right(bytes, floor_file_clear_bytes)
                                                                 : bytes);
                                    if (load_saved_floor(*floor_underfoot, FloorFileMode::keep_file))
                                        check_the_loaded_game();
                                }});
}
