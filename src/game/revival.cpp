/*
 * Decides whether a dead character goes on playing. A defeat in the arena leads out of it with 0
 * hit points, while a wizard or cheat who declines to die is restored, cured and sent to the
 * starting town. Both ways clear is_dead and depart from the floor, and the caller then tells from
 * is_dead whether play continues.
 */
#include "game/revival.h"

#include "core/message.h"
#include "core/prompt.h"
#include "creature/hunger.h"
#include "creature/timed_effects.h"
#include "magic/device/absorbed_device.h"
#include "model/creature.h"
#include "model/dungeon_id.h"
#include "model/floor_change_mode.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "model/wilderness.h"
#include "monster/monster_list.h"
#include "save/play_record.h"
#include "town/arena.h"
#include "world/floor/floor_change.h"

namespace {

constexpr Pos revival_grid = {95, 95};

void carry_out_of_arena(creature_record& player) {
    in_arena = false;
    const bool champion = arena_fight_index > arena_ceremony_index;
    // A champion moves on to the next number in spite of the defeat. Anyone else gets a negative
    // mark that still holds the fight: losing at 0 gives -1, at 5 gives -6.
    arena_fight_index = static_cast<std::int16_t>(champion ? arena_fight_index + 1 : -1 - arena_fight_index);

    player.is_dead = false;
    player.hp = 0;
    player.hp_fraction = 0;
    player.arena_exit_open = true;
    clear_player_timed_effects();
    floor_change_mode |= FloorChange::connect | FloorChange::keep;
    depart_floor();
}

void refill_absorbed_devices(creature_record& player) {
    for (int entry = 0; entry < absorbed_entry_count; ++entry) {
        const bool is_rod = entry >= first_absorbed_rod;
        // Refilled means 0 for entries from first_absorbed_rod up, but a full store for the
        // earlier ones: three absorbed devices of a kind get three units.
        player.absorbed_device_value(entry) = is_rod ? 0 : player.absorbed_device_count(entry) * absorbed_charge_unit;
    }
}

void restore_points(creature_record& player) {
    player.hp = player.max_hp;
    player.mana = player.max_mana;
    player.hp_fraction = player.mana_fraction = 0;
    if (player.class_index == Class::magic_eater) refill_absorbed_devices(player);
}

void stop_countdowns(creature_record& player) {
    // Only a recall under way is announced; a pending alteration of reality is dropped without a
    // message.
    if (player.recall_countdown != 0) {
        show_message("張りつめた大気が流れ去った...");
        show_message();
    }
    player.recall_countdown = player.alter_reality_countdown = 0;
    redraw_word |= Redraw::effects;
}

void cure_ailments(creature_record& player) {
    for (const auto set_ailment : {set_timed_blind, set_timed_confused, set_timed_poisoned, set_timed_afraid,
                                   set_timed_paralyzed, set_timed_hallucination, set_timed_stun, set_timed_cut}) {
        set_ailment(player, 0);
    }
    // One below the threshold, so the character comes back as well fed as possible without being
    // gorged.
    set_food_level(player, food_level::gorged - 1);
}

void head_for_starting_town(creature_record& player) {
    current_quest = current_level = 0;
    in_arena = in_monster_battle = overview_map_mode = false;
    // Must come before dungeon_type is overwritten. A death on the surface leaves the recall
    // target as it was.
    if (dungeon_type != dungeon_id::surface) player.recall_target_dungeon = dungeon_type;
    dungeon_type = dungeon_id::surface;
    wilderness_position = {player.start_wilderness_y, player.start_wilderness_x};
    player.set_surface_pos(revival_grid);
    player.leaving_floor = true;
}

void cheat_death(creature_record& player) {
    ++player.cheated_death_count;
    noscore_flags |= NoScore::cheated_death;
    show_message("ウィザードモードに念を送り、死を欺いた。");
    show_message();

    restore_points(player);
    stop_countdowns(player);
    player.death_cause = "死の欺き";
    player.is_dead = false;
    cure_ailments(player);

    head_for_starting_town(player);
    record_play_event(PlayEvent::free_text, 1, "                            しかし、生き返った。");
    depart_floor();
    // play_floors keeps the monster list while the character is dead, so it has to be emptied here
    // before the next floor is entered.
    clear_monster_list();
}

} // namespace

void revive_if_allowed(creature_record& player) {
    if (in_arena) {
        carry_out_of_arena(player);
    } else if ((wizard_mode || cheat_live) && !ask_yes_no("死にますか? ")) {
        cheat_death(player);
    }
}
