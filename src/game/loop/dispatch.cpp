/*
 * Looks up the key in `current_command_key` in one table and runs the function of the matching
 * row, unless the row's restriction forbids it where the player is. dispatch_command first puts
 * aside the count of new messages and clears it, carry_out finds the row, and the count is put
 * back if the command turned out to be free and silent. The cost of a command comes back through
 * `command_energy`, which the caller sets to zero beforehand, so a refused key or a plain look at
 * something takes no time. Small wrappers here adapt commands that need an argument, a choice or a
 * redraw to the form the table takes.
 */
#include "game/loop/dispatch.h"

#include <algorithm>

#include "core/command_state.h"
#include "core/file_viewer.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/random_line.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/sound_request.h"
#include "creature/action.h"
#include "creature/hunger.h"
#include "debug/object_spoilers.h"
#include "game/command/disarm.h"
#include "game/command/doors.h"
#include "game/command/fire.h"
#include "game/command/item_commands.h"
#include "game/command/map_commands.h"
#include "game/command/symbol_query.h"
#include "game/command/throw.h"
#include "game/command/tunnel.h"
#include "game/command/wield.h"
#include "game/loop/class_commands.h"
#include "game/loop/passes.h"
#include "game/loop/wizard_access.h"
#include "game/move/run.h"
#include "game/move/search.h"
#include "game/move/stairs.h"
#include "game/move/travel.h"
#include "game/move/walk.h"
#include "game/target/targeting.h"
#include "magic/device/item_commands.h"
#include "magic/power/special_power.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/wilderness.h"
#include "monster/pet/pets.h"
#include "object/pickup/editor.h"
#include "object/pickup/rule_list.h"
#include "object/prompt/item_lists.h"
#include "save/game_end.h"
#include "save/play_record.h"
#include "save/save_command.h"
#include "term/movie.h"
#include "term/screen.h"
#include "town/building.h"
#include "town/quest.h"
#include "town/store_screen.h"
#include "town/store_stock.h"
#include "ui/knowledge/knowledge_menu.h"
#include "ui/knowledge/quest_pages.h"
#include "ui/macro_menu.h"
#include "ui/option_menus.h"
#include "ui/screen_commands.h"
#include "ui/screen_photo.h"
#include "ui/visuals_menu.h"
#include "world/grid_terrain.h"
#include "world/map/reduced_map.h"
#include "world/wilderness/overview_map.h"

namespace {

// The functions in the table take no arguments, so they reach the player through this reference.
creature_record& player = player_creature;

/// `new_message_count` as the current command found it.
int earlier_message_count = 0;

// Gives a key a row of its own, so that pressing it is accepted in silence instead of going to
// refuse_unassigned_key.
void do_nothing() {}

// The menu is a template argument rather than a parameter, because each instance must be a plain
// function without arguments to fit `Command::run`.
template <void (*ShowMenu)()>
void then_redraw() {
    ShowMenu();
    redraw_command(player);
}

// dispatch_command has cleared the count by now and puts it back only after the command returns,
// which is too late for the redraw. Restoring it first lets the redraw work with the messages of
// the last action.
void redraw_screen() {
    new_message_count = earlier_message_count;
    redraw_command(player);
}

/// Play since the last save would be lost with the game, so a game whose save fails goes on.
void go_on_after_failed_save() {
    show_message("ゲームをセーブしています... 失敗！");
    show_message("ゲームを続けます。セーブできるようにしてから終了して下さい。");
    // Quitting from the window has forgotten what the player sees and lights.
    player.update_word |= sight_updates;
    redraw_word |= Redraw::map;
}

// The save comes first because a failure must leave both flags as they were, and play then goes
// on. After a success `is_playing` ends the command loop and the level loop.
void save_and_stop_playing() {
    if (!save_game_with_message(player, SaveReason::asked)) {
        go_on_after_failed_save();
        return;
    }
    player.is_playing = false;
    player.leaving_floor = true;
    record_play_event(PlayEvent::time_stamp, 0, "----ゲーム中断----");
}

void reload_pickup_rules() {
    if (ask_yes_no("自動拾い設定ファイルをロードしますか? ")) load_pickup_rule_file(true);
}

// Away from dungeon, arena and quest there are no stairs to climb, and the key opens the overview
// map instead. An ambush or a food value below `food_level::hungry` refuses that. The ambush is
// tested first, so a hungry player under attack is told of the ambush.
void go_up() {
    if (overview_map_mode || current_level != 0 || in_arena || current_quest != 0) {
        go_up_stairs_command();
    } else if (ambush_pending) {
        show_message("襲撃から逃げるにはマップの端まで移動しなければならない。");
    } else if (player.food < food_level::hungry) {
        show_message("その前に食事をとらないと。");
    } else {
        toggle_overview_map(player);
    }
}

// On the overview map the key goes back to the local map, the reverse of what go_up does on the
// surface.
void go_down() {
    if (overview_map_mode) {
        toggle_overview_map(player);
    } else {
        go_down_stairs_command();
    }
}

// The player has one action at a time, so starting a search replaces whatever else was going on.
void toggle_searching() {
    set_creature_action(player, player.action == Action::searching ? Action::none : Action::searching);
}

void look_around() {
    if (interactive_target(player, TargetMode::look)) show_message("ターゲット決定。");
}

// The command for any item takes over one device key, which differs between the two key sets.
void use_staff_or_item() {
    // With `use_command` off, 'u' uses a staff and 'z' zaps a rod. With it on, 'u' takes any item
    // in the original key set and 'z' still zaps a rod; in the roguelike set 'z' takes any item
    // and 'u' still uses a staff.
    use_command && !rogue_like_commands ? command_use_item() : command_use_staff();
}

void zap_rod_or_use_item() {
    // Mirrors the test for 'u', so at most one of the two keys gives up its own device.
    use_command&& rogue_like_commands ? command_use_item() : command_zap_rod();
}

// The subtype of the terrain underfoot picks the store within the current town. Where that gives
// no store the command ends silently, before the screen is saved.
void enter_store() {
    store_record* store = store_for_entrance(current_town, feature_at(player.pos()).subtype);
    if (store == nullptr) return;
    const SavedScreen saved;
    run_store_screen(*store);
}

// carry_out ignores every value but `anywhere` on the overview map, so a value added here takes on
// that rule as well.
enum Restriction {
    anywhere,
    on_a_floor,  ///< Ignored on the overview map.
    magic_items, ///< Ignored on the overview map and refused in the arena.
};

// A command that needs arguments goes in as a lambda without captures, since only such a lambda
// converts to a plain function pointer. The search stops at the first match, so a second row with
// the same key would not be reached.
struct Command {
    int key;
    void (*run)();
    Restriction restriction = anywhere;
};

/// The roguelike keys are a keymap onto these.
constexpr Command commands[] = {
    {control('A'), enter_debug_command},
    {control('F'), level_feeling_command, on_a_floor},
    {key::tab, swap_pack_equipment_windows},
    {key::line_feed, do_nothing},
    {key::enter, do_nothing},
    {control('O'), show_previous_message},
    {control('P'), [] { message_history_command(earlier_message_count); }},
    {control('Q'), quest_status_command},
    {control('R'), redraw_screen},
    {control('S'), [] { save_game_with_message(player, SaveReason::asked); }},
    {control('T'), game_time_command},
    {control('V'), write_random_artifact_list},
    {control('W'), toggle_wizard_mode},
    {control('X'), save_and_stop_playing},
    {key::escape, do_nothing},
    {control(']'), uninscribe_command},
    {' ', do_nothing},
    {'!', [] { term_call_user_hook(); }},
    {'"', pref_line_command},
    {'$', reload_pickup_rules},
    {'%', then_redraw<visuals_command>},
    {'&', then_redraw<colors_command>},
    {'\'', write_on_floor_command},
    {'(', load_screen_photo_command},
    {')', [] { save_screen_photo_command(player); }},
    {'*', target_command, on_a_floor},
    {'+', alter_command, on_a_floor},
    {',', [] { stay_still_command(always_pickup); }},
    {'-', [] { walk_command(true); }},
    {'.', run_command, on_a_floor},
    {'/', query_symbol_command},
    {':', note_command},
    {';', [] { walk_command(false); }},
    {'<', go_up},
    {'=', then_redraw<options_command>},
    {'>', go_down},
    {'?', show_help},
    {'@', macro_command},
    {'A', command_activate, magic_items},
    {'B', bash_command, on_a_floor},
    {'C', character_sheet_command},
    {'D', disarm_command, on_a_floor},
    {'E', command_eat},
    {'F', refuel_light_command},
    {'G', study_by_class},
    {'I', observe_command},
    {'L', locate_command},
    {'M', view_map_command},
    {'Q', command_retire_or_suicide},
    {'R', rest_command},
    {'S', toggle_searching},
    {'T', tunnel_command, on_a_floor},
    {'U', command_special_power, on_a_floor},
    {'V', version_command},
    {']', toggle_movie_recording},
    {'_', edit_pickup_rules_command},
    {'`', travel_command, on_a_floor},
    {'a', command_aim_wand, magic_items},
    {'b', browse_by_class},
    {'c', close_command, on_a_floor},
    {'d', drop_command, on_a_floor},
    {'e', show_equipment_command},
    {'f', fire_command, on_a_floor},
    {'g', [] { stay_still_command(!always_pickup); }},
    {'i', show_inventory_command},
    {'j', spike_command, on_a_floor},
    {'k', destroy_command},
    {'l', look_around},
    {'m', cast_by_class, on_a_floor},
    {'o', open_command, on_a_floor},
    {'p', pet_command_menu, on_a_floor},
    {'q', [] { command_quaff(player); }, magic_items},
    {'r', command_read_scroll, magic_items},
    {'s', search_command},
    {'t', take_off_command, on_a_floor},
    {'u', use_staff_or_item, magic_items},
    {'v', [] { throw_object(player, 1, false); }, on_a_floor},
    {'w', wield_command, on_a_floor},
    {'z', zap_rod_or_use_item, magic_items},
    {'{', inscribe_command},
    {'|', play_record_menu},
    {'}', uninscribe_command},
    {'~', knowledge_command},
    {key::save_and_quit, save_and_stop_playing},
    {key::enter_store, enter_store},
    {key::enter_building, enter_building_command, on_a_floor},
    {key::enter_quest, enter_quest_command, on_a_floor},
};

// An unknown key costs no energy. The answer is, with even chances, a sound with a remark from a
// file or a hint on the top line; if the file yields no remark, the sound stands alone.
void refuse_unassigned_key() {
    if (flush_failure) discard_keys_pending = true;
    if (one_in(2)) {
        request_sound_effect(Sound::illegal);
        if (const auto remark = random_line_from_file("error_j.txt")) show_message(*remark);
    } else {
        clear_line_and_put_text(0, 0, " '?' でヘルプが表示されます。");
    }
}

// The overview map is checked before the arena and refuses without a word. For example, 'q' does
// nothing at all on the overview map, shows the message in the arena, and elsewhere runs
// command_quaff. None of the refusals touches `command_energy`, so the player is still to act.
void carry_out(int code) {
    const Command* command = std::ranges::find(commands, code, &Command::key);
    if (command == std::end(commands)) return refuse_unassigned_key();
    if (command->restriction != anywhere && overview_map_mode) return;
    if (command->restriction == magic_items && in_arena) {
        show_message("アリーナが魔法を吸収した！");
        show_message();
        return;
    }
    command->run();
}

} // namespace

// Goes by the table alone: a key bound to do_nothing counts as a command, and restrictions are not
// considered.
bool is_command_key(int code) {
    return std::ranges::find(commands, code, &Command::key) != std::end(commands);
}

void dispatch_command() {
    // Must be read before the count is cleared. If 3 messages were new, a free and silent command
    // ends with 3 again, while one that shows a message keeps its own count.
    earlier_message_count = new_message_count;
    record_repeat_key();
    new_message_count = 0;
    // This only marks the loss. run_commands acts on the mark once the command has returned, and
    // then only if it cost energy, so looking at the inventory does not break concentration.
    if (player.class_index == Class::sniper && player.concentration != 0) concentration_reset_pending = true;

    carry_out(current_command_key);

    // A free and silent command leaves the last action's messages marked as new.
    if (command_energy == 0 && new_message_count == 0) new_message_count = earlier_message_count;
}
