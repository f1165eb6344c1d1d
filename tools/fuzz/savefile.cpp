// The savefile, read as the game reads it when it starts: refused with its message, or loaded whole.

#include "core/path.h"
#include "creature/character_name.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up = [](const auto&) { set_up_saved_game(); },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    put_back_saved_game();
                                    replace_file(savefile_path, bytes);
                                    if (load_as_at_start()) check_the_loaded_game();
                                }});
}
