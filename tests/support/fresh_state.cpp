#include <gtest/gtest.h>

#include <csignal>

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/process.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "creature/birth/auto_roller.h"
#include "data/allocation.h"
#include "data/terrain_tags.h"
#include "effect/projection/path.h"
#include "game/panel.h"
#include "game/signals.h"
#include "model/creature.h"
#include "model/fixed_features.h"
#include "model/flag_words.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/option_table.h"
#include "model/target.h"
#include "model/wilderness.h"
#include "monster/pet/pets.h"
#include "monster/turn/turns.h"
#include "object/pickup/rule_list.h"
#include "platform/front_window.h"
#include "save/play_record.h"
#include "term/screen.h"

namespace {

struct Forgotten {};

/// On the surface of no town, in no quest, arena or encounter, with no square of the wilderness read.
void forget_location() {
    dungeon_type = 0;
    current_level = current_town = current_quest = 0;
    in_arena = in_monster_battle = overview_map_mode = false;
    base_generation_level = monster_generation_level = object_generation_level = 0;
    wilderness_encounter = ambush_pending = false;
    wilderness_position = {};
}

/// No game begun, loaded, saved, won or marked: so that, among others, the birth options can be changed again.
void forget_game_run() {
    character_ready = floor_in_play = character_loaded_flag = new_game_in_setup = quiet_update = false;
    saved_flag = movie_playback_requested = quick_start_available = unique_mode = false;
    beastman_mutation_pending = play_record_place_pending = wizard_mode = false;
    just_loaded = true;
    winner_flag = 0;
    panic_save_mark = 0;
    noscore_flags = {};
    town_seed = flavour_seed = 0;
}

/// Acts on every signal an earlier test raised and left noted, with no game to save and an end that does not end the
/// process, and puts back the handlers a process starts with, so that no later wait for a key ends the whole run.
void forget_noted_signals() {
    quit_hook = [](std::optional<std::string_view>) { throw Forgotten{}; };
    for (bool noted = true; noted;) {
        try {
            act_on_noted_signals();
            noted = false;
        } catch (const Forgotten&) {
        }
    }
    quit_hook = nullptr;
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGFPE, SIGILL, SIGSEGV})
        std::signal(signal_number, SIG_DFL);
    interrupt_count = 0;
}

/// Nothing on the message line waits for a key, and nothing half-read from a keymap, macro or trigger is left for the
/// next key.
void forget_pending_input() {
    message_line_pending = false;
    messages_since_key = 0;
    damage_since_more = false;
    pending_keymap_keys.reset();
    macro_action_active = in_trigger_sequence = false;
    trigger_keys.clear();
    discard_keys_pending = read_key_no_wait = read_key_raw = at_command_prompt = false;
    menu_keys_mode = false;
}

/// No command under way, none queued or counted, and commands read by keys, not from the command menu.
void forget_command() {
    current_command_key = command_repeat_count = queued_command_key = command_direction = 0;
    command_from_menu = false;
}

/// Aiming at nothing, tracking no monster's health, with no pet told to go for anything.
void forget_targets() {
    target_index = 0;
    target_pos = {};
    tracked_monster = 0;
    pet_target_index = riding_target_index = 0;
    // A test that ran out of keys at an aim prompt leaves the range that the prompt was given.
    projection_range_override = 0;
}

/// Puts back, before every test, the state that a process of its own would start it with, so that a test does not
/// depend on what ran before it: an empty grid, the options as they stand before start-up, no saved screen, the
/// panel at the origin, turn 0 and time running, no game windows nor their quit hooks, no redraw pending, and no
/// terrain: neither the shipped features nor the drawing lists, traps, doors and other features looked up in them,
/// which would point past the small tables of a test's own.
class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        forget_game_run();
        player_creature = {};
        forget_location();
        forget_noted_signals();
        forget_targets();
        forget_pending_input();
        forget_command();
        // A window test's terminals and desktop are gone with it.
        window_terminals = {};
        current_terminal = nullptr;
        front_host = nullptr;
        forget_autoroller_settings();
        restart_play_record();
        pickup_rule_list.clear();
        last_item_name.clear();
        last_item_turn = 0;
        for (const Pos pos : whole_grid) cell_at(pos) = {};
        for (const option_record& option : option_table) {
            if (option.variable != nullptr) *option.variable = option.default_value;
        }
        option_bit_words = {};
        option_bit_masks = {};
        screen_saved_count = 0;
        redraw_word = {};
        window_word = {};
        // Warnings go to the error stream again, where a test that dies can be told by what it says.
        quit_hook = fatal_hook = nullptr;
        log_hook = nullptr;
        giving_way_to_another_copy = false;
        pet_upkeep_percent = 0;
        panel_first_row = panel_first_col = panel_last_row = panel_last_col = panel_row_offset = 0;
        turn_counter = 0;
        time_stopper_index = 0;
        kind_allocation_table.clear();
        species_alloc_table.clear();
        f_info.reset(0);
        door_feature_set = {};
        set_fixed_feature_indices();
    }
};

const bool fresh_state_listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    return true;
}();

} // namespace
