/*
 * Holds back map drawing while a building is open, by a counter rather than a flag so that scopes
 * can nest, and draws the rows its screens share.
 */
#include "town/indoors.h"

#include "core/command_state.h"
#include "core/format.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "game/loop/passes.h"
#include "model/creature.h"
#include "model/player_turn.h"

Indoors::Indoors() {
    ++screen_saved_count;
    // Drops pending command repeats, so none carries over into the building's commands.
    command_repeat_count = queued_command_key = 0;
    repeat_count = 0;
}

Indoors::~Indoors() {
    --screen_saved_count;
    player_creature.update_word |= sight_updates | Update::bonuses;
    redraw_word |= whole_main_screen.without(Redraw::wipe);
    window_word |= Window::overhead | Window::dungeon_view;
}

void draw_gold_line(int row) {
    clear_line_and_put_text(53, row, "手持ちのお金: ");
    put_text_at_default(68, row, format_text("%9ld", player_creature.gold));
}

void clear_building_rows(int first_row, int last_row) {
    for (int row = first_row; row <= last_row; ++row) erase_row(row);
}

void show_building_gold() {
    draw_gold_line(23);
}
