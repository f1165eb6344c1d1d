/*
 * Carries out small commands that repaint the screen or report something in the message line.
 * redraw_command() first marks all character, map and window state as stale and then lets
 * process_all_pending() work the marks off. The level feeling is looked up in one of three tables,
 * chosen by the state of the player. The remaining commands pass a text, the version or the newest
 * message straight to the message or screen functions.
 */
#include "ui/screen_commands.h"
#include "game/loop/passes.h"

#include <array>
#include <string>

#include "core/colour.h"
#include "core/format.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "core/version.h"
#include "creature/calendar.h"
#include "creature/experience.h"
#include "creature/pending.h"
#include "creature/traits.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/location.h"
#include "model/personality.h"
#include "model/slot.h"
#include "model/town.h"
#include "term/screen.h"
#include "town/quest.h"

namespace {

constexpr Flags<Update> everything_to_recompute =
    character_updates | Update::forget_view | Update::forget_light | sight_updates;
constexpr int longest_note = 60;

// Indexed by the player's level feeling, from 0 for nothing sensed to 10. The three tables must
// keep the same length and order, since level_feeling_command() uses one index for all of them.
constexpr std::array<const char*, 11> normal_feelings = {
    "この階の雰囲気を感じとれなかった...",
    "この階には何か特別なものがあるような気がする。",
    "恐ろしい死の幻が目に浮かび、気絶しそうになった！",
    "この階はとても危険なようだ。",
    "とても悪い予感がする...",
    "悪い予感がする...",
    "何か緊張する。",
    "少し不運な気がする...",
    "この場所は好きになれない。",
    "この階はそれなりに安全なようだ。",
    "なんて退屈なところだ...",
};

// Differs from the normal table only at index 2.
constexpr std::array<const char*, 11> grim_feelings = {
    normal_feelings[0], normal_feelings[1],  "今夜もまた、誰かが命を落とす...",
    normal_feelings[3], normal_feelings[4],  normal_feelings[5],
    normal_feelings[6], normal_feelings[7],  normal_feelings[8],
    normal_feelings[9], normal_feelings[10],
};

constexpr std::array<const char*, 11> lucky_feelings = {
    normal_feelings[0],
    normal_feelings[1],
    "この階はこの上なく素晴らしい感じがする。",
    "素晴らしい感じがする...",
    "とても良い感じがする...",
    "良い感じがする...",
    "ちょっと幸運な感じがする...",
    "多少は運が向いてきたか...",
    "見た感じ悪くはない...",
    "全然駄目ということはないが...",
    normal_feelings[10],
};

const std::array<const char*, 11>& feelings_for(const creature_record& player) {
    // Tested first, so this trait wins over the personality and the launcher.
    if (creature_has_trait(Trait::mut_white_aura, player)) return lucky_feelings;
    const bool grim = player.personality == Personality::combat ||
                      player.inventory[slot::launcher].name1 == artifact_id::rocket_launcher;
    return grim ? grim_feelings : normal_feelings;
}

void refresh_every_window() {
    for (terminal* window : window_terminals) {
        if (window == nullptr) continue;
        // Declared inside the loop, so it lasts for one window only and is destroyed before the
        // next one is taken.
        const CurrentTerminal current(window);
        term_full_redraw();
        term_refresh();
        term_refresh();
    }
}

} // namespace

void redraw_command(creature_record& creature) {
    term_send_request(REQ_APPLY_SETTINGS);
    // The marks are added to those already waiting, and all of them must be set before
    // process_all_pending() below, which does the work.
    creature.notice_word |= Notice::combine | Notice::reorder;
    creature.update_word |= everything_to_recompute;
    redraw_word |= whole_main_screen;
    window_word |= all_window_contents;
    update_play_time();
    process_all_pending(creature);
    if (creature_has_trait(Trait::form_android, creature)) android_experience_from_equipment(creature);
    refresh_every_window();
}

void show_previous_message() {
    // Index 0 is the newest message, the same numbering that the message history uses.
    erase_row(0);
    put_text_at(0, 0, Colour::white, format_text("> %s", get_recent_message(0)));
}

void note_command() {
    const auto note = ask_for_text("メモ: ", "", longest_note);
    // The order of the tests matters: front() may be called only on a text that is there and not
    // empty. A note that starts with a space is dropped without a message.
    if (!note || note->empty() || note->front() == ' ') return;
    show_message_formatted("メモ: %s", *note);
}

void version_command() {
    show_message_formatted("Quellmire %d.%d.%d", version_major, version_minor, version_patch);
}

void level_feeling_command() {
    // A random quest does not stop here: its level goes on to the ordinary feelings below.
    if (current_quest != 0 && random_quest_index_for_level(current_level) == 0) {
        return show_message("典型的なクエストのダンジョンのようだ。");
    }
    if (current_level == 0) {
        if (current_town == 0) return show_message("典型的な荒野のようだ。");
        // The town is looked up only after contains() has confirmed it; an unknown one is
        // described as a typical town.
        const bool wild = town_list.contains(current_town) && town_list[current_town].name == "荒野";
        return show_message(wild ? "何かありそうな荒野のようだ。" : "典型的な町のようだ。");
    }
    const creature_record& player = player_creature;
    // Caps the index at the last entry, so a feeling of 14 reads entry 10.
    show_message(feelings_for(player)[std::min<int>(player.level_feeling, 10)]);
}
