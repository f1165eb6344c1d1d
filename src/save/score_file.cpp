/*
 * Ranks a character on the score list and shows the neighbourhood of its place: record_final_score
 * stores the record first, while predict_score_rank only looks up the slot and hands the unsaved
 * record to the display. Both need score_file to be open.
 */
#include "save/score_file.h"

#include "core/directories.h"
#include "core/message.h"
#include "core/path.h"
#include "model/creature.h"
#include "save/score_record.h"
#include "save/score_screen.h"

namespace {

/// Beyond the first page, the best few stay in sight before the entry and its neighbours.
constexpr int first_page_end = 10;

// Position 12 shows the page from 0 to 5, then the one from 10 to 19; position 9 still gets the
// single page from 0 to 15.
void show_scores_around(int position, const score_record* extra) {
    if (position >= first_page_end) {
        show_score_page(0, 5, -1);
        show_score_page(position - 2, position + 7, position, extra);
    } else {
        show_score_page(0, 15, position, extra);
    }
}

} // namespace

std::string score_file_path() {
    return build_file_path(apex_dir, "scores.raw");
}

bool record_final_score(creature_record& creature) {
    if (!score_file) return false;
    const int position = insert_score_record(build_score_record(creature, false));
    show_scores_around(position, nullptr);
    return true;
}

void predict_score_rank(const creature_record& creature) {
    if (!score_file) {
        show_message("スコア・ファイルが使用できません。");
        show_message();
        return;
    }
    const score_record record = build_score_record(creature, true);
    const int position = find_score_slot(static_cast<std::uint32_t>(score_number(record.points)));
    show_scores_around(position, &record);
}
