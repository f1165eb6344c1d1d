// The score file, read by everything that reads it: the end of a game, which also writes it, the prediction of a
// living character's rank, the whole list and the lists by race. A score file is never refused.

#include "save/score_file.h"
#include "core/file_descriptor.h"
#include "core/random.h"
#include "fuzz/fuzz_target.h"
#include "model/creature.h"
#include "save/score_record.h"
#include "save/score_screen.h"
#include "support/quick_game.h"

int main(int argc, char** argv) {
    return run_fuzz_target(argc, argv,
                           {.set_up =
                                [](const auto&) {
                                    seed_random(1);
                                    begin_quick_game();
                                },
                            .read =
                                [](const std::string&, const std::string& bytes) {
                                    const std::string path = score_file_path();
                                    replace_file(path, bytes);
                                    score_file = open_file_descriptor(path, FileAccess::read_write);
                                    record_final_score(player_creature);
                                    predict_score_rank(player_creature);
                                    show_score_page(0, max_score_count, 0);
                                    score_file.close();
                                    show_best_scores();
                                    show_race_scores(index_of(player_creature.race1));
                                }});
}
