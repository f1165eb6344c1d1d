/*
 * Runs the two menus that settle how a game is played: the first picks the mode, the second picks
 * a unique to play. Each entry carries its own number, a PlayMode value or a species number, and
 * the menu's result is used directly as that number.
 */
#include "game/play_mode.h"

#include <vector>

#include "core/format.h"
#include "core/paged_menu.h"
#include "core/screen_text.h"
#include "creature/attributes.h"
#include "model/species.h"
#include "model/species_id.h"

namespace {

constexpr int text_column = 25;
constexpr PagedMenuLayout mode_menu = {.top_row = 10, .page_size = 2, .width = 20};
constexpr PagedMenuLayout unique_menu = {.top_row = 2, .page_size = 20, .width = 76};

// Indexed by the PlayMode value, so the rows must keep the order of that enumeration.
constexpr const char* mode_descriptions[][3] = {
    {"本作のローグライク従来のプレイモードです。", "'＠'のルーンを背負う〈烙印者〉として、",
     "神々の座へと登りつめることが *勝利* 条件となります。"},
    {"任意のユニーク・クリーチャーとなって探索ができる", "テスト的なプレイモードです。",
     "*勝利* 条件はなく、スコア登録などもできません。"},
};

void play_mode_description(int mode) {
    int row = mode_menu.top_row;
    for (const char* line : mode_descriptions[mode]) clear_line_and_put_text(text_column, row++, line);
}

std::string unique_label(const Species& species) {
    const std::string rank = species.divine_rank < 0 ? "--" : format_text("%2d", species.divine_rank);
    // A name of up to 56 columns gives a label of 56 + 7 + 6 = 69, within the 76 of unique_menu.
    return format_text("%-56s Lev:%2d Dr:%2s", species.name, species_level_from_exp(species), rank);
}

} // namespace

PlayMode choose_play_mode() {
    put_text_at(text_column, mode_menu.top_row - 1, Colour::light_blue, "プレイモードを選択して下さい:");
    const menu_choice modes[] = {{"〈烙印者〉", index_of(PlayMode::ordinary)},
                                 {"ユニーク", index_of(PlayMode::unique)}};
    return static_cast<PlayMode>(run_paged_menu(modes, mode_menu, play_mode_description));
}

int choose_unique_to_play() {
    put_text_at_default(0, 0, "ユニークを選択して下さい");
    std::vector<menu_choice> uniques;
    for (int number = 0; number < species_info.count(); ++number) {
        if (species_info[number].is_unique()) uniques.push_back({unique_label(species_info[number]), number});
    }
    // The menu is never run on an empty list.
    return uniques.empty() ? species_id::player_template : run_paged_menu(uniques, unique_menu);
}
