/*
 * Repaints the extra windows that show the pack, equipment, spells, character, messages, maps and
 * recalls. Each refresh function names one kind of content and a drawing function, and
 * visit_windows runs that function once for every open window whose mask holds the content. The
 * window is the current terminal at that moment, so the drawing code need not know which window it
 * paints, and a size query answers for that window.
 */
#include "creature/sub_windows.h"

#include "core/message_log.h"
#include "core/screen_text.h"
#include "creature/calendar.h"
#include "creature/character_sheet.h"
#include "effect/spell/spell_list.h"
#include "model/creature.h"
#include "monster/recall.h"
#include "object/prompt/item_lists.h"
#include "world/map/drawing.h"
#include "world/map/reduced_map.h"

namespace {

/// Calls `visit` with each window that shows `content` as the current terminal.
void visit_windows(Window content, void (*visit)()) {
    for (int window = 0; window < window_count; ++window) {
        // The null test comes first, so a window without a terminal is skipped whatever its mask
        // says.
        if (window_terminals[window] == nullptr || !window_masks[window].has(content)) continue;
        const CurrentTerminal current(window_terminals[window]);
        visit();
    }
}

// Taking the drawing function as a template argument makes each instance a plain function without
// state, which is what visit_windows can accept as a pointer.
template <void (*Draw)()>
void draw_and_refresh() {
    Draw();
    term_refresh();
}

void draw_character() {
    update_play_time();
    display_character_sheet(SheetPage::main, player_creature);
}

void draw_messages() {
    const int height = term_get_size().height;
    for (int age = 0; age < height; ++age) {
        const Colour colour = age < new_message_count ? Colour::white : Colour::slate;
        // Age 0 goes on the bottom row and older messages climb: with a height of 24, age 0 lands
        // on row 23 and age 23 on row 0.
        clear_line_and_put_text(0, height - 1 - age, colour, get_recent_message(age));
    }
}

void draw_monster_recall() {
    if (tracked_species != 0) show_species_recall_window(tracked_species);
}

void draw_object_recall() {
    const int kind = player_creature.recall_object_kind;
    if (kind != 0) show_kind_in_window(player_creature, kind);
}

} // namespace

// The list fills the first 16 entries and the other 16 are null as well, so a reader must test an
// entry before using it as text.
const std::array<const char*, 32> window_flag_names = {
    "持ち物/装備一覧",
    "装備/持ち物一覧",
    "呪文一覧",
    "キャラクタ情報",
    nullptr,
    nullptr,
    "メッセージ",
    "ダンジョン全体図",
    "モンスターの思い出",
    "アイテムの詳細",
    "自分の周囲を表示",
    "記念撮影",
    nullptr,
    nullptr,
    // Reserved views: they can be given to a window, and nothing paints them.
    "(未使用)",
    "(未使用)",
};

void refresh_pack_windows() {
    visit_windows(Window::inventory, draw_and_refresh<draw_pack_window>);
}

void refresh_equipment_windows() {
    visit_windows(Window::equipment, draw_and_refresh<draw_equipment_window>);
}

void refresh_spell_windows() {
    visit_windows(Window::spells, draw_and_refresh<draw_spell_list_window>);
}

void refresh_character_windows() {
    visit_windows(Window::character, draw_and_refresh<draw_character>);
}

void refresh_message_windows() {
    visit_windows(Window::messages, draw_and_refresh<draw_messages>);
}

void refresh_overhead_map_windows() {
    visit_windows(Window::overhead, [] {
        const TermSize size = term_get_size();
        // The smallest window that gets a map is 23 by 3; a smaller one keeps what it shows.
        if (size.width <= 22 || size.height <= 2) return;
        draw_reduced_map();
        term_refresh();
    });
}

void refresh_dungeon_view_windows() {
    visit_windows(Window::dungeon_view, draw_and_refresh<draw_local_map_window>);
}

void refresh_monster_recall_windows() {
    visit_windows(Window::monster_recall, draw_and_refresh<draw_monster_recall>);
}

void refresh_object_recall_windows() {
    visit_windows(Window::object_recall, draw_and_refresh<draw_object_recall>);
}
