/*
 * Wraps saving during play: it announces the save, settles pending work, writes the file, reports
 * the outcome, and rebuilds derived state so that play can go on.
 */
#include "save/save_command.h"

#include "core/message.h"
#include "core/screen_text.h"
#include "creature/pending.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "monster/turn/timed_lists.h"
#include "save/savefile.h"
#include "term/screen.h"
#include "world/disturb.h"

void show_save_outcome(bool saved) {
    clear_line_and_put_text(0, 0, saved ? "ゲームをセーブしています... 終了" : "ゲームをセーブしています... 失敗！");
    term_refresh();
}

bool save_game_with_message(creature_record& creature, SaveReason reason) {
    if (reason == SaveReason::automatic) {
        show_message("自動セーブ中");
    } else {
        disturb_player(creature, true);
    }
    show_message();
    process_all_pending(creature);
    clear_line_and_put_text(0, 0, "ゲームをセーブしています...");
    term_refresh();

    saved_flag = false;
    // This text stands only while the file is being written; afterwards the living text is set,
    // whether or not the save succeeded.
    creature.death_cause = "(セーブ)";
    const bool saved = save_game_file();
    show_save_outcome(saved);
    creature.death_cause = "(元気に生きている)";

    // The save may have changed what the player's record derives from.
    floor_in_play = false;
    // Runs after a failed save too. `floor_in_play` stays off until both rebuilds are done.
    process_update_flags(creature, true);
    rebuild_monster_timed_lists();
    floor_in_play = true;
    return saved;
}
