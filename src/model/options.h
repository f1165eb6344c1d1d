/*
 * Holds the player's settings as plain global variables that the rest of the game can read
 * directly. Each one is `inline`, so all source files share a single object and the pointer in an
 * `option_record` reaches that same object. `set_option` writes through this pointer and, for an
 * option that has a bit, updates `option_bit_words` as well. Assigning a variable directly leaves
 * that bit as it was, so the two can then disagree. The initial values here stand apart from the
 * `default_value` of the rows.
 */
#pragma once

#include "core/input_options.h"

#include <cstdint>

// The variables of the options. Their texts, defaults and saved bits are rows of model/option_table.h.

// Keys and prompts
inline bool always_pickup = false;
inline bool carry_query_flag = false;
inline bool command_menu = true;
inline bool other_query_flag = false;
inline bool use_old_target = false;
inline bool always_repeat = true;
inline bool confirm_destroy = false;
inline bool confirm_wear = true;
inline bool confirm_quest = true;
inline bool target_pet = false;
inline bool easy_open = true;
inline bool easy_disarm = true;
inline bool easy_floor = false;
inline bool use_command = false;
inline bool over_exert = false;

// The map
inline bool center_player = false;
inline bool center_running = true;
inline bool view_yellow_lite = true;
inline bool view_bright_lite = true;
inline bool view_granite_lite = true;
inline bool view_special_lite = true;
inline bool view_perma_grids = true;
inline bool view_torch_grids = false;
inline bool view_unsafe_grids = false;
inline bool view_reduce_view = false;
inline bool fresh_before = true;
inline bool fresh_after = false;
inline bool hilite_player = false;
inline bool display_path = false;

// Texts and lists
inline bool plain_descriptions = true;
inline bool plain_pickup = false;
inline bool always_show_list = true;
inline bool depth_in_feet = false;
inline bool show_labels = true;
inline bool show_weights = true;
inline bool show_item_graph = true;
inline bool equippy_chars = true;
inline bool display_mutations = false;
inline bool compress_savefile = false;
inline bool abbrev_extra = false;
inline bool abbrev_all = false;
inline bool exp_need = false;
inline bool ignore_unview = false;

// Game play
inline bool stack_force_notes = true;
inline bool stack_force_costs = false;
inline bool expand_list = true;
inline bool small_levels = true;
// Independent of `small_levels`: `set_option` writes only the variable of the row it is given, so
// every combination of the two can occur.
inline bool always_small_levels = false;
inline bool empty_levels = true;
inline bool bound_walls_perm = false;
inline bool last_words = true;
inline bool allow_debug_opts = false;

// What interrupts an action
inline bool find_ignore_stairs = false;
inline bool find_ignore_doors = true;
inline bool find_cut = false;
inline bool check_abort = true;
inline bool flush_failure = true;
inline bool flush_disturb = false;
inline bool disturb_move = false;
inline bool disturb_high = false;
inline bool disturb_near = true;
inline bool disturb_pets = false;
inline bool disturb_panel = true;
inline bool disturb_state = true;
inline bool disturb_minor = true;
inline bool disturb_trap_detect = true;
inline bool alert_trap_detect = false;

// Chosen at birth
inline bool manual_haggle = false;
inline bool smart_learn = true;
inline bool smart_cheat = false;
inline bool ironman_shops = false;
inline bool ironman_small_levels = false;
inline bool ironman_downward = false;
inline bool ironman_empty_levels = false;
inline bool ironman_rooms = false;
inline bool curse_of_Iluvatar = false;
inline bool preserve_mode = true;
inline bool autoroller = true;
inline bool autochara = false;

// Simple auto-destroy
inline bool destroy_items = false;
inline bool destroy_feeling = false;
inline bool destroy_identify = false;
inline bool leave_worth = true;
inline bool leave_equip = false;
inline bool leave_chest = true;
inline bool leave_wanted = true;
inline bool leave_corpse = false;
inline bool leave_junk = false;
inline bool leave_special = true;

// What the play record notes
inline bool record_fix_art = true;
inline bool record_rand_art = true;
inline bool record_destroy_uniq = true;
inline bool record_fix_quest = true;
inline bool record_rand_quest = true;
inline bool record_maxdepth = true;
inline bool record_stair = true;
inline bool record_buy = true;
inline bool record_sell = false;
inline bool record_danger = true;
inline bool record_arena = true;
inline bool record_ident = true;
inline bool record_named_pet = false;

// Cheats
inline bool cheat_peek = false;
// Switching a cheat off through `set_option` clears only its variable; a mark already made in
// `noscore_flags` stays.
inline bool cheat_hear = false;
inline bool cheat_room = false;
inline bool cheat_xtra = false;
inline bool cheat_know = false;
inline bool cheat_live = false;
inline bool cheat_save = false;

// Automatic saves: on every new floor, and every `autosave_frequency` turns
inline bool autosave_l = false;
// The autosave switches have no bit, so `set_option` changes the variable and returns before it
// touches `option_bit_words`.
inline bool autosave_t = false;
// A number and not a switch, so no `option_record` can point to it. As a signed 16-bit value it
// holds at most 32767 turns.
inline std::int16_t autosave_frequency = 0;

/// Animations wait the cube of this digit, in milliseconds.
inline std::uint8_t base_delay = 2;
/// Tenths of the maximum below which hit points and mana count as low.
inline std::uint8_t hitpoint_warning = 3;
// Counted in tenths like `hitpoint_warning`: at 2, with a maximum of 50 mana, the threshold is 10.
inline std::uint8_t mana_warning = 2;

// The default digit 2 gives 2 * 2 * 2 = 8 ms, 9 gives 729 ms and 0 gives no wait. The bytes are
// promoted to `int` before they are multiplied, so the product does not wrap at 256.
inline int animation_delay_ms() {
    return base_delay * base_delay * base_delay;
}
