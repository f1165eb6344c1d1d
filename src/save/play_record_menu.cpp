/*
 * Runs the diary's menu: viewing the record under a random title, adding a note, adding the last
 * item, and erasing the file. `run_menu` loops over keys and calls the matching entry of
 * `menu_actions`; notes and items go through `record_play_event` as free text. Starting or
 * stopping the movie is not done inside the loop but reported to `play_record_menu`.
 */
#include <algorithm>
#include <array>
#include <string>

#include "core/file.h"
#include "core/file_viewer.h"
#include "core/format.h"
#include "core/input_options.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/path.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/saved_screen.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "creature/personality_table.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "save/play_record.h"
#include "term/movie.h"
#include "term/screen.h"

namespace {

// Counted in bytes, so fewer Japanese characters than this fit.
constexpr int max_note_bytes = 79;

/// The first suits only fighters, the last only casters; the rest suit anyone.
constexpr std::array<const char*, 30> legend_titles = {
    "剛腕無双の闘士",   "迷宮を歩む者", "名もなき冒険者", "辺境の放浪者",   "深淵を覗く者", "灯火を掲げる者",
    "静かなる探索者",   "嵐を越えた者", "星を数える旅人", "黄昏の巡礼者",   "鉄の意志",     "不屈の挑戦者",
    "闇を払う者",       "遠き地の英雄", "古き道の継承者", "沈黙の守り手",   "霧の中の旅人", "銀の誓い",
    "運命を切り拓く者", "風の導き手",   "地底の開拓者",   "宝を求める者",   "勇敢なる若者", "月下の剣",
    "伝承の主人公",     "荒野の賢人",   "炎の心を持つ者", "夜明けを待つ者", "影を踏む者",   "叡智を極めし者",
};

// Covers the titles from `first` up to, but not including, `first + count`; the sum must stay
// within `legend_titles`.
struct TitleRange {
    int first;
    int count;
};

/// Fighters may be given the first title, casters the last; everyone else neither.
constexpr Class fighter_classes[] = {Class::warrior, Class::monk, Class::samurai, Class::berserker};
constexpr Class caster_classes[] = {Class::mage, Class::high_mage, Class::sorcerer};

// Of the 30 titles, fighters draw from 0 to 28, casters from 1 to 29, and everyone else from 1 to
// 28. Adding a title means changing these counts too.
TitleRange title_range(Class which) {
    if (std::ranges::find(fighter_classes, which) != std::end(fighter_classes)) return {0, 29};
    if (std::ranges::find(caster_classes, which) != std::end(caster_classes)) return {1, 29};
    return {1, 28};
}

// The personality is checked before it is used as an index; an invalid one simply gets no
// particle.
const char* joining_particle(Personality personality) {
    return is_real(personality) && personality_table[personality].joined_with_no ? "の" : "";
}

// The title is drawn anew at each viewing and appears only in the caption, never in the file.
void show_play_record() {
    const creature_record& player = player_creature;
    const TitleRange range = title_range(player.class_index);
    const char* title = legend_titles[range.first + random_below(range.count)];
    const std::string caption = format_text("「%s%s%sの伝説 -%s-」", personality_name(player.personality),
                                            joining_particle(player.personality), player.name, title);
    show_text_file(false, play_record_path(), caption);
}

// Cancelling and entering nothing both leave the record alone.
void add_play_record_note() {
    const auto note = ask_for_text("内容: ", "", max_note_bytes);
    if (note && !note->empty()) record_play_event(PlayEvent::free_text, 0, *note);
}

void record_last_item() {
    if (last_item_name.empty()) return;
    if (!ask_yes_no(format_text("%sの入手を記録します。", last_item_name))) return;
    // The turn counter is set back while the line is written, so the stamp shows when the item was
    // obtained. The current turn returns when the function ends.
    const ScopedValue obtained_at(turn_counter, last_item_turn);
    record_play_event(PlayEvent::free_text, 0, format_text("%sを手に入れた。", last_item_name));
}

// Opening for writing leaves an empty file behind, and whether that works decides which message is
// shown; the result of the deletion is not looked at.
void erase_play_record() {
    if (!ask_yes_no("本当に記録を消去しますか？")) return;
    const std::string path = play_record_path();
    delete_file_by_name(path);
    if (open_file_by_name(path, "w")) {
        show_message("記録を消去しました。");
    } else {
        show_message_formatted("%s の消去に失敗しました。", path_as_text(path));
    }
    show_message();
}

void draw_menu() {
    term_clear_all();
    put_text_at_default(0, 2, "[ 記録の設定 ]");
    put_text_at_default(5, 4, "(1) 記録を見る");
    put_text_at_default(5, 5, "(2) 文章を記録する");
    put_text_at_default(5, 6, "(3) 直前に入手又は鑑定したものを記録する");
    put_text_at_default(5, 7, "(4) 記録を消去する");
    put_text_at_default(5, 9, "(R) プレイ動画を記録する/中止する");
    put_text_at_default(0, 18, "コマンド:");
}

using MenuAction = void (*)();

constexpr std::pair<int, MenuAction> menu_actions[] = {
    {'1', show_play_record},
    {'2', add_play_record_note},
    {'3', record_last_item},
    {'4', erase_play_record},
};

/// True when the player asked to start or stop the movie.
bool run_menu() {
    // Lives for the whole loop, so the screen is saved once, before the menu is first drawn.
    const SavedScreen saved;
    while (true) {
        draw_menu();
        const int code = read_key();
        if (code == key::escape) return false;
        if (code == 'R' || code == 'r') return true;
        const auto* action = std::ranges::find(menu_actions, code, &std::pair<int, MenuAction>::first);
        // An unknown key only beeps, and the menu is drawn again.
        if (action == std::end(menu_actions)) {
            beep_and_discard_keys();
            continue;
        }
        action->second();
        show_message();
    }
}

} // namespace

void play_record_menu() {
    show_message();
    // The movie is toggled after `run_menu` has returned, when its `SavedScreen` is already gone.
    if (run_menu()) toggle_movie_recording();
}
