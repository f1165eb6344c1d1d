// The reload record, read while a good savefile loads. No record, however damaged, keeps the savefile from loading.

#include "save/reload_record.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/saved_game.h"

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up = [](const auto&) { set_up_saved_game(); },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    put_back_saved_game();
                                    replace_file(reload_record_path(), bytes);
                                    if (!load_as_at_start()) fuzz_fault("a damaged reload record refused the savefile");
                                }});
}
