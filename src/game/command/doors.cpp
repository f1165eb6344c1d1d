/*
 * Carries out opening, closing, bashing and spiking of doors, and passes chests on to their own
 * code. The commands check the feature as it appears to the player, deal with a monster in the
 * way, and then act on the real feature of the grid. Most handlers return whether the attempt may
 * be repeated, so false covers success as well as final failure. Changes to a door go through
 * alter_grid_by_action(), and the feature tables decide what it turns into.
 */
#include "game/command/doors.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "core/table_lookup.h"
#include "creature/action.h"
#include "creature/stat_tables.h"
#include "creature/timed_effects.h"
#include "game/command/chests.h"
#include "game/command/disarm.h"
#include "game/command/grid_command.h"
#include "game/move/movement.h"
#include "game/target/direction_prompt.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "object/item_count.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"

namespace {

/// The percent chance to keep one's balance after a failed bash, by dexterity.
constexpr std::array bash_safety_table = {0,  1,  2,  3,  4,  5,  5,  6,  6,  7,  7,  8,  8,  9,  9,  10,
                                          10, 15, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};

/// True when the attempt may be repeated.
bool try_door(creature_record& creature, Pos pos) {
    const Feature& door = feature_at(pos);
    // The grid looked like something to open, but the real feature does not allow it, so the
    // message names only what the player sees.
    if (!door.has(Terrain::open)) {
        return refuse_attempt(format_text("%sはがっちりと閉じられているようだ。", apparent_feature_at(pos).name));
    }
    // The door's power is its lock: power 3 makes a difficulty of 12, and 0 means unlocked. A
    // failed pick may be repeated.
    if (door.power != 0 && !pick_lock(creature, 4 * door.power)) return true;

    alter_grid_by_action(pos, Terrain::open);
    request_sound_effect(Sound::opendoor);
    return false;
}

// The flag is not enough: the closed form must also differ from the present one, or closing would
// do nothing.
bool can_be_closed(int feature) {
    return f_info[feature].has(Terrain::close) && feature_after_action(feature, Terrain::close) != feature;
}

// Objects or a placed feature block the doorway unless the closed form can itself hold dropped
// objects. A feature that closing would not change is never obstructed, which lets close_door_at()
// go on to report it as broken.
bool is_doorway_obstructed(const grid_cell& cell) {
    if (cell.first_object == 0 && !cell.info.has(CellInfo::placed_feature)) return false;
    const FeatureId closed = feature_after_action(cell.f_idx, Terrain::close);
    return closed != cell.f_idx && !f_info[closed].has(Terrain::drop);
}

// A table entry of 60 against power 4 gives 20, or 40 for a berserker. The lower limit comes after
// the doubling, so even a negative result leaves 1 in 100.
int bash_chance(const creature_record& basher, const Feature& door) {
    int chance = entry_or_last(strength_reach_table, basher.stat_index[Stat::strength]) - 10 * door.power;
    if (basher.class_index == Class::berserker) chance *= 2;
    return std::max(chance, 1);
}

void burst_door(Pos pos) {
    const FeatureId door = cell_at(pos).f_idx;
    const bool is_glass = f_info[door].has(Terrain::glass);
    request_sound_effect(is_glass ? Sound::glass : Sound::opendoor);

    // About half of the doors that have an open form merely spring open; the others break. Glass
    // always breaks.
    const bool stays_whole = !percent_chance(50) && feature_after_action(door, Terrain::open) != door && !is_glass;
    alter_grid_by_action(pos, stays_whole ? Terrain::open : Terrain::bash);
}

int find_spike_in_pack(const creature_record& creature) {
    for (int which = 0; which < slot::pack_size; ++which) {
        if (creature.inventory[which].tval == Tval::spike) return which;
    }
    // Slot 0 is a valid find, so callers must compare with slot::none.
    return slot::none;
}

} // namespace

bool unlock_door(Pos pos) {
    command_energy = normal_action_energy;
    return try_door(player_creature, pos);
}

// True means that a closed door was there, not that it is open now: the result of the attempt is
// dropped. Unlike unlock_door(), this leaves command_energy alone.
bool open_door_while_moving(creature_record& creature, Pos pos) {
    if (!feature_is_closed_door(cell_at(pos).f_idx)) return false;
    try_door(creature, pos);
    return true;
}

bool close_door_at(Pos pos) {
    command_energy = normal_action_energy;
    if (!grid_has(pos, Terrain::close)) return false;

    const grid_cell& cell = cell_at(pos);
    if (is_doorway_obstructed(cell)) return refuse_attempt("何かがつっかえて閉まらない。");

    // Kept by value because `cell` refers to the live grid, which the next line may change. An
    // unchanged feature afterwards means that the door could not close.
    const FeatureId before = cell.f_idx;
    alter_grid_by_action(pos, Terrain::close);
    if (cell.f_idx == before) return refuse_attempt("ドアは壊れてしまっている。");
    request_sound_effect(Sound::shutdoor);
    return false;
}

bool bash_door_at(Pos pos, int direction) {
    creature_record& player = player_creature;
    const std::string& name = apparent_feature_at(pos).name;
    command_energy = normal_action_energy;
    show_message_formatted("%sに体当たりをした！", name);

    if (percent_chance(bash_chance(player, feature_at(pos)))) {
        show_message_formatted("%sを壊した！", name);
        burst_door(pos);
        // The momentum carries the player into the doorway.
        walk_one_step(player, direction, false, false);
        return false;
    }
    // Dexterity and level add up: a table entry of 20 at level 30 gives 50 in 100 to stay upright
    // and try again. Otherwise 2 or 3 is added to the paralysis and the repetition ends.
    if (percent_chance(entry_or_last(bash_safety_table, player.stat_index[Stat::dexterity]) + player.level)) {
        show_message_formatted("この%sは頑丈だ。", name);
        return true;
    }
    show_message("体のバランスをくずしてしまった。");
    set_timed_paralyzed(player, player.timed_paralyzed + random_between(2, 3));
    return false;
}

void open_command() {
    if (easy_open)
        aim_at_only_candidate(count_adjacent_features(feature_is_closed_door) + count_adjacent_chests(false));

    const auto open = [](Pos pos, int) {
        const int chest = find_chest_at(pos);
        if (chest == 0 && !apparent_feature_at(pos).has(Terrain::open)) {
            return refuse_attempt("そこには開けるものが見当たらない。");
        }
        if (attack_monster_in_the_way(pos)) return false;
        // A chest on the grid is opened before any door there.
        return chest != 0 ? open_chest(pos, chest) : unlock_door(pos);
    };
    run_grid_command(open, Underfoot::allowed);
}

void close_command() {
    if (easy_open) aim_at_only_candidate(count_adjacent_features(can_be_closed));

    run_grid_command([](Pos pos, int) {
        if (!apparent_feature_at(pos).has(Terrain::close)) return refuse_attempt("そこには閉じるものが見当たらない。");
        // An attack on a monster in the way takes the place of closing, and the false result ends
        // any repetition.
        return !attack_monster_in_the_way(pos) && close_door_at(pos);
    });
}

void bash_command() {
    run_grid_command([](Pos pos, int direction) {
        if (!apparent_feature_at(pos).has(Terrain::bash)) {
            return refuse_attempt("そこには体当たりするものが見当たらない。");
        }
        return !attack_monster_in_the_way(pos) && bash_door_at(pos, direction);
    });
}

void spike_command() {
    creature_record& player = player_creature;
    end_action_in_form(player);
    const std::optional<int> direction = ask_direction(player);
    if (!direction) return;

    const Pos pos = step_from(player.pos(), *direction);
    const Feature& door = apparent_feature_at(pos);
    if (!door.has(Terrain::spike)) return show_message("そこにはくさびを打てるものが見当たらない。");
    const int spikes = find_spike_in_pack(player);
    // Checked before the monster test, so that without a spike the command ends with no attack
    // made.
    if (spikes == slot::none) return show_message("くさびを持っていない！");
    if (attack_monster_in_the_way(pos)) return;

    command_energy = normal_action_energy;
    show_message_formatted("%sにくさびを打ち込んだ。", door.name);
    alter_grid_by_action(pos, Terrain::spike);
    // The spike is spent once the door has been altered, with no roll for failure.
    use_up_item(ItemRef::in_inventory(player, spikes));
}
