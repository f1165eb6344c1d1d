// A kept floor, read back as the game does when the player returns to it.

#include "save/floor_file.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"
#include "model/saved_floor.h"
#include "world/floor/saved_floors.h"

namespace {

saved_floor_record* floor_underfoot = nullptr;

} // namespace

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up = [](const auto&) { floor_underfoot = &set_up_saved_game(); },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    replace_file(saved_floor_path(floor_underfoot->file_number), bytes);
                                    if (load_saved_floor(*floor_underfoot, FloorFileMode::keep_file)) {
                                        check_the_loaded_game();
                                    }
                                }});
}
