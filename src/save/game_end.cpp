/*
 * Ends a game in two stages. The command for retirement or suicide only asks and then marks the
 * player as dead and no longer playing; `finish_game` later does the closing work for either a
 * dead or a living character. The dead are offered a save, shown the death screens and entered in
 * the score unless a row of the refusal table applies. The living are saved and may see a
 * predicted rank. Both paths share the global score file, which is open only while `finish_game`
 * runs them.
 */
#include "save/game_end.h"

#include <optional>
#include <string>

#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/pending.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/options.h"
#include "save/play_record.h"
#include "save/save_command.h"
#include "save/savefile.h"
#include "save/score_file.h"
#include "save/score_screen.h"
#include "save/tombstone.h"
#include "term/screen.h"
#include "world/floor/saved_floors.h"

namespace {

constexpr std::uint16_t wizard_marks = 0x000F;
constexpr std::uint16_t cheat_marks = 0xFF00;
constexpr int max_winner_message_bytes = 1024;

// Keys typed ahead are marked for discarding first, so that a leftover key does not answer the
// question. Anything but '@' counts as a refusal.
bool confirmed_with_at_sign() {
    clear_line_and_put_text(0, 0, "確認のため '@' を押して下さい。");
    discard_keys_pending = true;
    const int code = read_key();
    erase_row(0);
    return code == '@';
}

/// The winner's last words; empty for none.
std::string ask_winner_message() {
    while (true) {
        show_message();
        clear_line_and_put_text(0, 0, "*勝利*メッセージ: ");
        const auto text = edit_text_line("", max_winner_message_bytes);
        if (text && ask_yes_no(YN_NOT_LOGGED, "よろしいですか？")) return *text;
    }
}

void record_suicide() {
    record_play_event(PlayEvent::free_text, 0, "ダンジョンの探索に絶望して自殺した。");
    record_play_event(PlayEvent::time_stamp, 1, "-------- ゲームオーバー --------");
    record_play_event(PlayEvent::free_text, 1, "\n\n\n\n");
}

struct ScoreRefusal {
    bool (*applies)(const creature_record&);
    const char* message;
};

// The first row that applies gives the message, so the order decides which reason the player sees
// when several hold. The last two rows spare a winner, whose score counts however the game ended.
const ScoreRefusal score_refusals[] = {
    {[](const creature_record&) { return !score_file; }, "スコア・ファイルが使用できません。"},
    {[](const creature_record&) { return (noscore_flags.word() & wizard_marks) != 0; },
     "ウィザード・モードではスコアが記録されません。"},
    {[](const creature_record&) { return noscore_flags.has(NoScore::unique_mode); },
     "ユニーク・モードではスコアが記録されません。"},
    {[](const creature_record&) { return (noscore_flags.word() & cheat_marks) != 0; },
     "詐欺をやった人はスコアが記録されません。"},
    {[](const creature_record& player) {
         return winner_flag == 0 && (player.death_cause == "強制終了" || player.death_cause == "強制終了中");
     },
     "強制終了のためスコアが記録されません。"},
    {[](const creature_record& player) { return winner_flag == 0 && player.death_cause == "途中終了"; },
     "途中終了のためスコアが記録されません。"},
};

void save_dead_character() {
    // The question comes up only with `cheat_save`; without it the dead character is saved
    // unasked.
    if (cheat_save && !ask_yes_no("死んだデータをセーブしますか？ ")) return;
    if (save_game_file()) return;
    show_message("セーブ失敗！");
    show_message();
}

void end_dead_character(creature_record& creature) {
    if (winner_flag != 0) show_winner_crown(creature);
    save_dead_character();
    show_tombstone(creature);
    discard_keys_pending = true;
    show_death_info(creature);
    term_clear_all();

    // This call also clears the screen and shows the reason for a refusal. When the score is
    // refused but the file is open, the score list is shown instead.
    if (is_score_allowed()) {
        if (!creature.score_pending) record_final_score(creature);
    } else if (score_file) {
        show_score_page(0, 10, -1);
    }
}

void end_living_character(creature_record& creature) {
    // The save-and-quit command has saved already, and nothing has happened since.
    if (saved_flag) {
        show_save_outcome(true);
    } else {
        save_game_with_message(creature, SaveReason::asked);
    }
    put_text_at_default(40, 0, "リターンキーか ESC キーを押して下さい。");
    if (read_key() != key::escape) predict_score_rank(creature);
}

} // namespace

void command_retire_or_suicide() {
    creature_record& player = player_creature;
    discard_keys_pending = true;
    if (winner_flag != 0) {
        if (!ask_yes_no(YN_NOT_LOGGED, "引退しますか? ")) return;
    } else if (!ask_yes_no("本当に自殺しますか？")) {
        return;
    }
    // The second confirmation is asked only while no flag bars the score; a game that already has
    // one ends after the first question.
    if (noscore_flags.none() && !confirmed_with_at_sign()) return;

    player.parting_message.clear();
    if (winner_flag != 0 && last_words) {
        player.parting_message = ask_winner_message();
        if (!player.parting_message.empty()) show_message(player.parting_message);
    }

    player.is_playing = false;
    player.is_dead = true;
    player.leaving_floor = true;
    if (winner_flag == 0) record_suicide();
    // The last row of `score_refusals` compares with this very text, so the two must be changed
    // together. It keeps a suicide out of the scores, while a winner who retires with the same
    // cause still gets in.
    player.death_cause = "途中終了";
}

bool is_score_allowed() {
    term_clear_all();
    for (const ScoreRefusal& refusal : score_refusals) {
        if (!refusal.applies(player_creature)) continue;
        show_message(refusal.message);
        show_message();
        return false;
    }
    return true;
}

void finish_game(creature_record& creature) {
    process_all_pending(creature);
    show_message();
    discard_keys_pending = true;
    screen_saved_count = 1;

    // Opened before either ending, because `is_score_allowed` refuses every score while the file
    // is not open.
    score_file = open_file_descriptor(score_file_path(), FileAccess::read_write);
    if (creature.is_dead) {
        end_dead_character(creature);
    } else {
        end_living_character(creature);
    }
    score_file.close();
    // The files of the saved floors go last, since a save made above may still have to copy floors
    // out of them.
    remove_saved_floor_files(creature);
}
