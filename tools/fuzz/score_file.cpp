// The score file, read by everything that reads it: the end of a game, which also writes it, the prediction of a
// living character's rank, the whole list and the lists by race. A score file is never refused. The end of a game
// adds one record and keeps the file within its limit of records, and a list that was best first stays so.

#include "save/score_file.h"
#include "core/file_descriptor.h"
#include "core/random.h"
#include "fuzz/fuzz_target.h"
#include "model/creature.h"
#include "save/score_record.h"
#include "save/score_screen.h"
#include "support/quick_game.h"

namespace {

/// The whole records that the file's bytes hold, the first `max_score_count` of them.
std::vector<score_record> records_of(const std::string& bytes) {
    std::vector<score_record> records;
    for (std::size_t at = 0; at + score_record_size <= bytes.size() && records.size() < max_score_count;
         at += score_record_size) {
        ScoreBytes record{};
        bytes.copy(record.data(), score_record_size, at);
        records.push_back(decode_score_record(record));
    }
    return records;
}

bool best_first(const std::vector<score_record>& records) {
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (score_number(records[i - 1].points) < score_number(records[i].points)) return false;
    }
    return true;
}

void check_the_rewritten_file(const std::string& before, const std::string& after) {
    const std::size_t records_before = before.size() / score_record_size;
    const std::size_t records_after = after.size() / score_record_size;
    if (records_before < max_score_count && records_after != records_before + 1) {
        fuzz_fault("the end of the game did not add its record to the file");
    }
    if (records_before >= max_score_count && records_after != records_before) {
        fuzz_fault("the end of the game grew a full file");
    }
    if (best_first(records_of(before)) && !best_first(records_of(after))) {
        fuzz_fault("a list that was best first is not after the end of the game");
    }
}

} // namespace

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
                                    check_the_rewritten_file(bytes, file_bytes(path).value_or(""));
                                    predict_score_rank(player_creature);
                                    show_score_page(0, max_score_count, 0);
                                    score_file.close();
                                    show_best_scores();
                                    show_race_scores(index_of(player_creature.race1));
                                }});
}
