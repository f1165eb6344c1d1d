/*
 * Guards the two modes that cost a game its score. Both confirmations share one routine, which
 * takes its texts and the mark to set from a constant row. The two entry points ask only while
 * noscore_flags is empty, and any mark will do: a player who has agreed to the debug commands
 * later enters wizard mode without a question.
 */
#include "game/loop/wizard_access.h"

#include "core/message.h"
#include "core/prompt.h"
#include "debug/debug_command.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/options.h"
#include "save/play_record.h"

namespace {

struct Access {
    NoScore mark;
    const char* refusal;
    const char* purpose;
    const char* warning;
    const char* question;
    const char* record_line;
};

constexpr Access wizard_access = {NoScore::wizard_mode,
                                  "ウィザードモードは許可されていません。 ",
                                  "ウィザードモードはデバッグと実験のためのモードです。 ",
                                  "一度ウィザードモードに入るとスコアは記録されません。",
                                  "本当にウィザードモードに入りたいのですか? ",
                                  "ウィザードモードに突入してスコアを残せなくなった。"};

constexpr Access debug_access = {NoScore::debug_commands,
                                 "デバッグコマンドは許可されていません。 ",
                                 "デバッグ・コマンドはデバッグと実験のためのコマンドです。 ",
                                 "デバッグ・コマンドを使うとスコアは記録されません。",
                                 "本当にデバッグ・コマンドを使いますか? ",
                                 "デバッグモードに突入してスコアを残せなくなった。"};

bool confirm(const Access& access) {
    if (!allow_debug_opts) {
        show_message(access.refusal);
        return false;
    }
    show_message(access.purpose);
    show_message(access.warning);
    show_message();
    if (!ask_yes_no(access.question)) return false;

    // Reached only after a yes, so a refusal leaves neither a record nor a mark. The mark set here
    // is what spares the player the question next time.
    record_play_event(PlayEvent::free_text, 0, access.record_line);
    noscore_flags |= access.mark;
    return true;
}

} // namespace

void toggle_wizard_mode() {
    if (wizard_mode) {
        wizard_mode = false;
        show_message("ウィザードモード解除。");
    } else if (noscore_flags.any() || confirm_wizard_mode()) {
        wizard_mode = true;
        show_message("ウィザードモード突入。");
    }
    // Both requests are raised on every path, even when the player declined and the mode stayed as
    // it was.
    player_creature.update_word |= Update::monsters;
    redraw_word |= Redraw::title;
}

void enter_debug_command() {
    if (noscore_flags.any() || confirm_debug_commands()) run_debug_command();
}

bool confirm_wizard_mode() {
    return confirm(wizard_access);
}

bool confirm_debug_commands() {
    return confirm(debug_access);
}
