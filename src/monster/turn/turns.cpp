/*
 * Runs the monsters' side of the game clock: each pass gives energy to those that notice the
 * player or have a target, and lets those that are due take their turn. energy_to_act is a wait
 * that counts down, and a monster acts when it falls below 1. acting_monster_index names the
 * monster whose turn is running; monster_stops_time relies on it to find its caster, so it must be
 * set before take_monster_turn. A turn can remove the monster or end the player's stay on the
 * floor, so both are checked afterwards.
 */
#include "monster/turn/turns.h"

#include <algorithm>
#include <optional>

#include "core/message.h"
#include "core/random.h"
#include "game/energy.h"
#include "game/loop/passes.h"
#include "model/flag_words.h"
#include "model/location.h"
#include "model/options.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "monster/recall.h"
#include "monster/turn/monster_turn.h"
#include "term/screen.h"
#include "world/sight/view.h"

namespace {

constexpr int time_stop_pause_ms = 500;

/// Whether the monster is near enough to the player, or busy enough, to spend energy this turn.
bool monster_is_awake_to_play(const creature_record& monster, const creature_record& player) {
    return monster_takes_notice(monster, player_aggravates(player)) || monster.target() != Pos{0, 0};
}

// A mount goes at its rider's speed, untouched by its own haste or slowness. For others the two
// effects cancel out.
int monster_speed(const creature_record& monster, const creature_record& player) {
    if (is_player_mount(monster)) return player.speed;
    int speed = monster.speed;
    if (curse_of_Iluvatar) speed += 5;
    if (monster.timed_fast != 0) speed += 10;
    if (monster.timed_slow != 0) speed -= 10;
    return speed;
}

bool player_still_here(const creature_record& player) {
    return player.is_playing && !player.is_dead && !player.leaving_floor;
}

/// Gives one monster its energy, and its turn when that is due. False when the pass must stop.
bool give_monster_its_time(creature_record& player, creature_record& monster) {
    // A newborn sits out its first pass, gaining no energy, so it cannot act in the pass that
    // brought it into being.
    if (monster.monster_flags.has(MonsterFlag::just_born)) {
        monster.monster_flags.clear(MonsterFlag::just_born);
        return true;
    }
    if (monster.player_distance >= farthest_acting_distance) return true;
    // Only a wall-walking player makes monsters lose the flow, so the mark is dropped as soon as
    // the player is no longer one.
    if (!player.wall_walker) monster.monster_flags2.clear(MonsterFlag2::no_flow);
    if (!monster_is_awake_to_play(monster, player)) return true;

    // With 30 left and 10 taken off per pass, the monster acts on the third pass; about 100 is
    // then added for the next wait.
    monster.energy_to_act -= speed_energy(monster_speed(monster, player));
    if (monster.energy_to_act >= 1) return true;

    monster.energy_to_act += random_normal(100, 25);
    acting_monster_index = monster.list_index;
    take_monster_turn(player, monster);
    // The chance is drawn even when the turn has left the slot empty.
    const bool loses_flow = player.wall_walker && one_in(3);
    if (monster_exists(monster)) {
        // The target lasts for one turn only. The slot may be empty by now, hence the test before
        // writing to it.
        monster.set_target({0, 0});
        if (loses_flow) monster.monster_flags2.set(MonsterFlag2::no_flow);
    }
    return player_still_here(player);
}

} // namespace

bool player_aggravates(const creature_record& player) {
    return player.curse_bits.has(CURSE_ANGERS_MONSTERS);
}

// A pet's detection range is cut to max_sight. Beyond its own range a monster notices the player
// only within max_sight, and then only from a grid in view or when angered.
bool monster_takes_notice(const creature_record& monster, bool angered) {
    const int distance = monster.player_distance;
    const int range = species_info[monster.species].detection_range;
    if (distance <= (monster.is_pet() ? std::min(range, max_sight) : range)) return true;
    return distance <= max_sight && (grid_in_view(monster.pos()) || angered);
}

void run_monster_turns() {
    creature_record& player = player_creature;
    const int watched = tracked_species;
    // A copy, not a reference, because the turns may change the species' lore in place.
    const std::optional<SpeciesLore> before = watched != 0 ? std::optional(species_info[watched].lore) : std::nullopt;

    // The end is read once, so monsters appended during the walk wait for the next pass. Index 0
    // stands for no monster and is skipped.
    for (int index = monster_list_end - 1; index >= 1 && !player.leaving_floor; --index) {
        creature_record& monster = monster_list[index];
        if (!monster_exists(monster) || overview_map_mode) continue;
        if (!give_monster_its_time(player, monster)) break;
    }
    acting_monster_index = 0;

    // The recall window is refreshed only if the same species is still tracked and its lore has
    // really changed.
    if (before && tracked_species == watched && !(species_info[watched].lore == *before)) {
        window_word |= Window::monster_recall;
    }
}

bool monster_stops_time(int turns, TimeStopCall call) {
    // Time cannot be stopped twice: an extra turn below that tries it again gets false here.
    if (time_stopper_index != 0) return false;
    creature_record& player = player_creature;
    creature_record& stopper = monster_list[acting_monster_index];

    switch (call) {
    case TimeStopCall::mage: show_message("「時よ！」"); break;
    case TimeStopCall::tyrant: show_message("「世界よ、我が前に止まれ！」"); break;
    default: show_message("hek!"); break;
    }
    show_message();

    time_stopper_index = acting_monster_index;
    term_refresh();
    for (int turn = 0; turn < turns && monster_exists(stopper); ++turn) {
        // These turns bypass the energy count, so they come one after another while no other
        // monster is given a turn by this loop.
        take_monster_turn(player, stopper);
        if (!monster_exists(stopper)) break;
        stopper.set_target({0, 0});
        run_passes(true);
        term_delay(time_stop_pause_ms);
    }

    redraw_word |= Redraw::map;
    player.update_word |= Update::monsters;
    window_word |= Window::overhead | Window::dungeon_view;
    // Cleared before the last run_passes, so that those passes run with time moving again.
    time_stopper_index = 0;
    show_message("「時は動きだす…」");
    show_message();
    run_passes(true);
    return true;
}
