/*
 * Reads one key and runs the debug action bound to it in debug_keys. The actions take no
 * arguments, so they work on the player creature and on shared command state, above all
 * command_repeat_count. That count serves as a quantity, an identifier or an amount, depending on
 * the action. Short actions are lambdas in the table, and longer ones are named functions here or
 * in the other debug sources.
 */
#include "debug/debug_command.h"

#include <algorithm>
#include <iterator>

#include "core/command_state.h"
#include "core/file_viewer.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "creature/experience.h"
#include "creature/patron.h"
#include "debug/character_debug.h"
#include "debug/floor_debug.h"
#include "debug/life_rating.h"
#include "debug/object_debug.h"
#include "debug/option_bits.h"
#include "debug/spoiler_menu.h"
#include "effect/area/in_view.h"
#include "effect/detection.h"
#include "effect/item/identify.h"
#include "effect/self_knowledge/self_knowledge.h"
#include "effect/teleport/teleport.h"
#include "magic/monster_power/learned_power.h"
#include "magic/power/mutation.h"
#include "model/character_class.h"
#include "model/creature.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/monster_power.h"
#include "model/placement_mode.h"
#include "model/target.h"
#include "monster/placement/summoning.h"
#include "object/drop.h"
#include "town/monster_battle.h"
#include "ui/screen_commands.h"
#include "world/sight/mapping.h"

namespace {

/// Far enough to reach every grid of the largest floor.
constexpr int whole_floor_range = 765;

// The action is a plain function pointer, so a lambda in the table must not capture anything.
struct DebugKey {
    int key;
    void (*action)();
};

creature_record& player() {
    return player_creature;
}

/// The command's count, at least 1, which the command then keeps.
int count_at_least_one() {
    // The raised count is stored back, so code that reads the global later sees it too: 0 becomes
    // 1, and 5 stays 5.
    command_repeat_count = std::max(command_repeat_count, 1);
    return command_repeat_count;
}

void teleport_to_target() {
    // Without a target, target_index is 0 and the command does nothing.
    if (target_index != 0) teleport_player_near_grid(target_pos, Teleport::forced);
}

void edit_character() {
    debug_edit_character();
    // Redraws even when the edit was cancelled, because answers given before that have already
    // taken effect.
    redraw_command(player());
}

// Has no effect for other classes. For a blue mage it goes through the powers by number and skips
// those that cannot be learned.
void learn_all_monster_powers() {
    if (player().class_index != Class::blue_mage) return;
    for (int power = 0; power < monster_power_count; ++power) {
        if (is_learnable_power(static_cast<MonsterPower>(power))) player().learn_power(power);
    }
}

void summon_species(placement_mode mode) {
    // Here the command count selects the species and is not the number of monsters, so it is
    // passed on as typed, without being raised to 1.
    summon_named_species(nullptr, player().pos(), command_repeat_count, mode);
}

void light_and_remember_floor() {
    for (int y = 0; y < floor_height; ++y) {
        // The flags are added to what the grid already holds, so its other information survives.
        for (int x = 0; x < floor_width; ++x) floor_grid[y][x].info |= CellInfo::remembered | CellInfo::glowing;
    }
    light_whole_level(player(), false);
}

void gain_debug_experience() {
    // Without a count the gain is one more than the highest experience so far: 500 gives 501
    // points. A count of 50 gives exactly 50.
    const int points = command_repeat_count != 0 ? command_repeat_count : player().exp_max + 1;
    gain_experience(player(), points);
}

void probe_after_oops() {
    show_message("Oops.");
    probe_monsters_in_view();
}

// Keys are case-sensitive, so 'n' and 'N' are separate commands. The search takes the first match,
// so a second entry for the same key would not be reached.
constexpr DebugKey debug_keys[] = {
    {'"', spoiler_menu},
    {'?', show_help},
    {'a', debug_cure_all},
    {'b', teleport_to_target},
    {'B', choose_battle_monsters},
    {'c', debug_create_object},
    {'C', [] { debug_create_artifact_object(command_repeat_count); }},
    {'d', [] { reveal_all_nearby(player(), whole_floor_range); }},
    {'D', debug_teleport_to_grid},
    {'e', edit_character},
    {'E', learn_all_monster_powers},
    {'f', [] { fully_identify_chosen_item(player()); }},
    {'F', debug_set_terrain},
    {'g', [] { drop_good_objects(count_at_least_one(), player().pos(), false, true); }},
    {'h', [] { reroll_life_rating(player(), true); }},
    {'H', debug_place_kin_horde},
    {'i', [] { identify_chosen_item(player()); }},
    {'j', debug_jump_level},
    {'k', [] { show_self_knowledge_report(player()); }},
    {'l', [] { debug_make_kinds_aware(command_repeat_count); }},
    {'m', [] { map_surroundings(player(), whole_floor_range); }},
    {'M', [] { add_mutation(player(), command_repeat_count, true); }},
    {'n', [] { summon_species(Placement::may_sleep | Placement::group); }},
    {'N', [] { summon_species(Placement::may_sleep | Placement::group | Placement::pet); }},
    {'o', debug_play_with_object},
    {'O', write_option_bits_file},
    {'p', [] { teleport_player_by_distance(player(), 10); }},
    {'r', [] { apply_patron_reward(command_repeat_count, player()); }},
    {'s', [] { debug_summon_monsters(count_at_least_one()); }},
    {'t', [] { teleport_player_by_distance(player(), 100); }},
    {'u', light_and_remember_floor},
    {'v', [] { drop_good_objects(count_at_least_one(), player().pos(), true, true); }},
    {'V',
     [] {
         // Called for its effect on the shared count; the result is not needed, since the next
         // call takes no argument.
         count_at_least_one();
         debug_create_ego_object();
     }},
    {'w', [] { light_whole_level(player(), player().class_index == Class::ninja); }},
    {'x', gain_debug_experience},
    {'z', debug_remove_nearby_monsters},
    {'Z', debug_remove_all_monsters},
    {'_', probe_after_oops},
};

// These keys dismiss the prompt, so they get no complaint about an invalid command.
bool is_silent_key(int key) {
    return key == key::enter || key == key::line_feed || key == key::escape;
}

} // namespace

void run_debug_command() {
    show_message();
    clear_line_and_put_text(0, 0, "Debug Command: ");
    const int key = menu_keys_mode ? read_menu_key() : read_key();
    // Clears the prompt before the action starts, since many actions ask questions or show
    // messages of their own.
    erase_row(0);

    const auto found = std::ranges::find(debug_keys, key, &DebugKey::key);
    // The end test must come before the call, as an unknown key has no entry to run.
    if (found != std::end(debug_keys)) return found->action();
    if (!is_silent_key(key)) show_message("That is not a valid debug command.");
}
