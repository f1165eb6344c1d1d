/*
 * Does the work that other code has asked for by setting bits: first recalculation, then the main
 * screen, then the side windows. The notice and update words belong to each creature, while
 * redraw_word and window_word are shared by all. Within a word the bits are taken in a fixed
 * order, so a step can ask for a later one and have it done in the same pass; a request for an
 * earlier step waits for the next call. The notice flags have their own entry point, which
 * process_all_pending does not call.
 */
#include "creature/pending.h"

#include "core/message.h"
#include "core/saved_screen.h"
#include "creature/bonuses.h"
#include "creature/status_display.h"
#include "creature/sub_windows.h"
#include "creature/vitals.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "monster/visibility.h"
#include "object/pack.h"
#include "object/pickup/auto_pickup.h"
#include "term/screen.h"
#include "world/flow.h"
#include "world/map/drawing.h"
#include "world/sight/monster_light.h"
#include "world/sight/noted_grids.h"
#include "world/sight/player_light.h"
#include "world/sight/view.h"

// Every bit is cleared before its work is done, so that the work may ask for more.

namespace {

// What a basic redraw paints, and so what it may strike off the list.
constexpr Flags<Redraw> covered_by_basic = Redraw::unused | Redraw::title | Redraw::level | Redraw::experience |
                                           Redraw::stats | Redraw::armour | Redraw::hit_points | Redraw::mana |
                                           Redraw::gold | Redraw::depth | Redraw::health | Redraw::mount_health;

/// The status column is drawn whole by every pass, which answers these.
constexpr Flags<Redraw> covered_by_column = covered_by_basic.without(Redraw::title | Redraw::mount_health);

constexpr Flags<Redraw> covered_by_extras = Redraw::cut | Redraw::stun | Redraw::hunger | Redraw::effects |
                                            Redraw::action | Redraw::speed | Redraw::study | Redraw::imitation;

constexpr std::pair<Redraw, void (*)(const creature_record&)> bottom_fields[] = {
    {Redraw::cut, draw_cut_field},       {Redraw::stun, draw_stun_field},   {Redraw::hunger, draw_hunger_field},
    {Redraw::action, draw_action_field}, {Redraw::speed, draw_speed_field},
};

constexpr std::pair<Window, void (*)()> window_painters[] = {
    {Window::inventory, refresh_pack_windows},
    {Window::equipment, refresh_equipment_windows},
    {Window::spells, refresh_spell_windows},
    {Window::character, refresh_character_windows},
    {Window::messages, refresh_message_windows},
    {Window::overhead, refresh_overhead_map_windows},
    {Window::dungeon_view, refresh_dungeon_view_windows},
    {Window::monster_recall, refresh_monster_recall_windows},
    {Window::object_recall, refresh_object_recall_windows},
};

bool is_map_on_screen() {
    // A saved screen means that something else covers the map, so drawing now would paint over it.
    return character_ready && screen_saved_count == 0;
}

/// The floor is always seen by the player, whoever asked.
void update_floor(Flags<Update>& word) {
    // Forgetting comes before recomputing: when both are asked for, the old grids are dropped
    // first and the new result survives.
    if (word.take(Update::forget_light)) forget_player_lit_grids();
    if (word.take(Update::forget_view)) forget_view_grids();
    if (word.take(Update::view)) recompute_view(player_creature);
    if (word.take(Update::light)) update_player_light(player_creature);
    if (word.take(Update::flow)) update_flow_map(player_creature);
    // The same function serves two bits; true is passed here for the distances, and false at the
    // end for a plain update.
    if (word.take(Update::monster_distance)) update_all_monster_views(true);
    if (word.take(Update::monster_light)) update_monster_light(player_creature);
    if (word.take(Update::noted_grids)) redraw_noted_grids();
    if (word.take(Update::monsters)) update_all_monster_views(false);
}

void redraw_bottom_fields(const creature_record& creature) {
    if (redraw_word.take(Redraw::extras)) {
        // Cleared before drawing, so the loop below does not paint these fields a second time, yet
        // still answers a bit set while the extras are drawn.
        redraw_word.clear(covered_by_extras);
        draw_status_extras(creature);
    }
    for (const auto& [bit, draw] : bottom_fields) {
        if (redraw_word.take(bit)) draw(creature);
    }
    // The class decides which of the two bits is looked at; the other stays set until the extras
    // clear it.
    if (creature.class_index == Class::imitator) {
        if (redraw_word.take(Redraw::imitation)) draw_imitation_field(creature);
    } else if (redraw_word.take(Redraw::study)) {
        draw_study_field(creature);
    }
}

} // namespace

void process_notice_flags(creature_record& creature) {
    // Destroying comes first and sorting last, so that stacks are merged from what is left and the
    // order is settled on the merged pack.
    if (creature.notice_word.take(Notice::auto_destroy)) run_delayed_auto_destroy(creature);
    if (creature.notice_word.take(Notice::combine)) combine_pack_items(creature);
    if (creature.notice_word.take(Notice::reorder)) reorder_pack_items(creature);
}

void process_update_flags(creature_record& creature, bool is_player) {
    Flags<Update>& word = creature.update_word;
    if (word.take(Update::bonuses)) compute_creature_bonuses(creature, is_player);
    if (word.take(Update::light_radius)) recompute_light_radius(creature);
    if (word.take(Update::hit_points)) recompute_hit_points(creature, is_player);
    if (word.take(Update::mana)) recompute_mana(creature, is_player);
    if (word.take(Update::spells)) recompute_learnable_spells(creature, is_player);
    // The creature's own numbers are brought up to date even behind a menu. The floor's bits stay
    // in the word until the map is back.
    if (!is_map_on_screen()) return;
    // A named local, so that it lives until the function returns; a temporary would be gone before
    // the floor is updated.
    const CurrentTerminal main_screen = main_terminal_current();
    update_floor(word);
}

void process_redraw_flags(creature_record& creature) {
    // Leaves the bits set while the map is covered, so that nothing asked for is lost.
    if (redraw_word.none() || !is_map_on_screen()) return;
    const CurrentTerminal main_screen = main_terminal_current();

    // Wiping must come before all drawing, or it would erase what this pass has painted.
    if (redraw_word.take(Redraw::wipe)) {
        show_message();
        term_clear_all();
    }
    if (redraw_word.take(Redraw::map)) draw_dungeon_panel(creature);

    redraw_word.clear(covered_by_column);
    draw_status_column(creature);
    if (redraw_word.take(Redraw::basic)) {
        redraw_word.clear(covered_by_basic);
        draw_day_and_time();
        draw_place_name();
        // The status column leaves out the ridden monster's bar, whose bit this pass has just taken.
        draw_monster_health_bar(creature, true);
    }
    if (redraw_word.take(Redraw::effects)) draw_status_effect_bar(creature);
    // Skipped after a basic redraw, which has already cleared this bit and drawn the bar; it
    // serves a request for the bar alone.
    if (redraw_word.take(Redraw::mount_health)) draw_monster_health_bar(creature, true);
    redraw_bottom_fields(creature);
}

void process_window_flags() {
    if (window_word.none()) return;

    Flags<Window> shown;
    for (int window = 0; window < window_count; ++window) {
        if (window_terminals[window] != nullptr) shown |= window_masks[window];
    }
    // Requests for windows that no terminal shows are dropped, not kept. If the inventory and the
    // messages are asked for and only the messages have a terminal, the inventory must be asked
    // for again once it is opened.
    window_word &= shown;
    for (const auto& [bit, paint] : window_painters) {
        if (window_word.take(bit)) paint();
    }
}

void process_all_pending(creature_record& creature) {
    process_update_flags(creature, is_player_creature(creature));
    // Redraws for the player even when another creature was updated, as the screen shows the
    // player's state.
    process_redraw_flags(player_creature);
    process_window_flags();
}
