// The common pickup rule file, loaded as the game loads it for a character without one of its own, and then
// tried on one object of every kind.

#include "core/directories.h"
#include "core/path.h"
#include "core/random.h"
#include "fuzz/fuzz_target.h"
#include "model/creature.h"
#include "model/object.h"
#include "model/table_sizes.h"
#include "object/make/make_object.h"
#include "object/pickup/rule_list.h"
#include "support/quick_game.h"

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const auto&) {
                                    seed_random(1);
                                    begin_quick_game();
                                    delete_file_by_name(build_file_path(user_dir, character_rule_file_name()));
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    replace_file(build_file_path(user_dir, common_rule_file_name), bytes);
                                    load_pickup_rule_file(true);
                                    for (int kind = 1; kind < table_sizes.kinds; ++kind) {
                                        const object_record object = make_plain_object(kind);
                                        find_matching_pickup_rule(object, player_creature);
                                    }
                                }});
}
