// The savefile, read as the game reads it when it starts: refused with its message, or loaded whole. With the
// argument "sums" the sums at the end of its chained stretch are made right first, so that damage reaches the
// checks behind them; its seeds end with their sums.

#include "creature/character_name.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"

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
                                    forget_the_uniques();
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    // The input takes the savefile's place.
                                    clear_beside_savefile();
                                    const std::string file =
                                        make_sums_right ? with_sums_made_right(bytes, savefile_clear_bytes) : bytes;
                                    replace_file(savefile_path, file);
                                    if (load_as_at_start(file)) check_the_loaded_game();
                                }});
}
