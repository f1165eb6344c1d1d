/*
 * Takes a creature off its floor through the ceiling or the ground, and starts or cancels the
 * countdown to a remade floor. For the player it settles a direction, announces it, then sets the
 * floor-change flags and `leaving_floor`; the change of floor itself is not made here. A monster
 * goes through the same drawing of a direction, but only for the message, and is then deleted.
 * Both paths first ask whether the floor is sealed. The direction depends on `current_level`, so
 * that value must stay untouched until the choice is made.
 */
#include "effect/teleport/level_teleport.h"

#include <string>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/sighting.h"
#include "effect/teleport/teleport.h"
#include "game/quest_abandon.h"
#include "model/creature.h"
#include "model/floor_change_mode.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest_id.h"
#include "model/sound.h"
#include "monster/death/quest_kill.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "save/play_record.h"
#include "save/save_command.h"
#include "town/quest.h"
#include "world/current_dungeon.h"
#include "world/floor/stair_links.h"

namespace {

constexpr const char* no_effect = "効果がなかった。";
constexpr Flags<FloorChange> through_the_rock = FloorChange::keep | FloorChange::connect | FloorChange::random_arrival;

// The way down is closed by a quest set on this level or by the bottom of the dungeon.
bool way_down_is_barred() {
    return quest_index_for_level(current_level) != quest_id::none || current_level >= current_dungeon().max_depth;
}

/// The way that was drawn, unless the floor leaves no choice.
StairWay possible_way(StairWay drawn) {
    // In a dungeon with floors 10 to 30, floor 10 gives down, floor 30 gives up, and those between
    // keep the drawn way unless a quest bars the way down.
    if (current_level == 0 || current_level <= current_dungeon().min_depth) return StairWay::down;
    return way_down_is_barred() ? StairWay::up : drawn;
}

StairWay draw_way() {
    return percent_chance(50) ? StairWay::up : StairWay::down;
}

StairWay choose_player_way() {
    StairWay way = draw_way();
    if (wizard_mode) {
        if (ask_yes_no("Force to go up? ")) {
            way = StairWay::up;
        } else if (ask_yes_no("Force to go down? ")) {
            way = StairWay::down;
        }
    }
    // A wizard's answer still passes through the limits of the floor. Downward-only play overrides
    // everything, and the caller has already turned away the case in which down is barred.
    return ironman_downward ? StairWay::down : possible_way(way);
}

void announce_departure(std::string_view name, StairWay way) {
    show_message_formatted(
        way == StairWay::up ? "%^sは天井を突き破って宙へ浮いていく。" : "%^sは床を突き破って沈んでいく。", name);
}

void send_player(creature_record& player, StairWay way) {
    // Remembered here because `current_level` changes below.
    const bool from_surface = current_level == 0;
    if (from_surface) {
        // The dungeon has to be chosen before its shallowest floor is looked up further down.
        dungeon_type = player.recall_target_dungeon;
        player.set_surface_pos(player.pos());
    }
    if (record_stair) record_play_event(PlayEvent::level_teleport, way == StairWay::up ? -1 : 1);
    // Saved before the level and the floor-change flags are altered.
    if (autosave_l) save_game_with_message(player, SaveReason::automatic);

    if (from_surface) {
        // From the surface the way is always down, and the trip starts at the dungeon's first
        // floor. Inside a dungeon the level is left as it is and the up or down flag carries the
        // change.
        current_level = current_dungeon().min_depth;
        floor_change_mode |= FloorChange::random_arrival;
    } else {
        floor_change_mode |= through_the_rock | (way == StairWay::up ? FloorChange::up : FloorChange::down);
    }
    // `current_level` is still the floor being left, so this asks about the quest that the player
    // is walking out on.
    if (way == StairWay::up && way_down_is_barred()) {
        abandon_current_quest(player);
        current_quest = quest_id::none;
    }
    player.leaving_floor = true;
}

void teleport_player_through_floor(creature_record& player) {
    // Downward-only play cannot turn upwards, so a barred way down leaves nowhere to go.
    if (floor_is_sealed() || (ironman_downward && current_level >= 1 && way_down_is_barred()))
        return show_message(no_effect);
    if (teleport_is_prevented(player)) return;

    const StairWay way = choose_player_way();
    announce_departure("あなた", way);
    send_player(player, way);
    request_sound_effect(Sound::tplevel);
}

void teleport_monster_through_floor(creature_record& monster) {
    // Taken first, because the monster's record is gone by the time the function ends.
    const bool witnessed = passes_sighting_test(monster);
    if (floor_is_sealed()) {
        if (witnessed) show_message(no_effect);
        return;
    }

    const StairWay way = possible_way(draw_way());
    if (witnessed) announce_departure(describe_creature(monster), way);
    // The quest check and the pet record both read the monster, so they must come before its
    // deletion.
    check_quest_on_kill(monster, player_creature);
    record_named_pet_event(PetEvent::level_teleported, monster);
    delete_monster_record(monster);
    request_sound_effect(Sound::tplevel);
}

} // namespace

// A quest in progress seals the floor unless a random quest belongs to this level, so random quest
// floors can be left by magic.
bool floor_is_sealed() {
    return in_arena || in_monster_battle ||
           (current_quest != quest_id::none && random_quest_index_for_level(current_level) == quest_id::none);
}

void teleport_through_floor(creature_record& creature) {
    if (is_player_creature(creature)) {
        teleport_player_through_floor(creature);
    } else {
        teleport_monster_through_floor(creature);
    }
}

void schedule_reality_shift(creature_record& creature) {
    if (in_arena || ironman_downward) return show_message("何も起こらなかった。");

    // A second use while the countdown runs cancels it. Otherwise it starts at 15 to 35, and
    // either way the status display is redrawn.
    if (creature.alter_reality_countdown != 0) {
        creature.alter_reality_countdown = 0;
        show_message("景色が元に戻った...");
    } else {
        creature.alter_reality_countdown = random_between(15, 35);
        show_message("回りの景色が変わり始めた...");
    }
    redraw_word |= Redraw::effects;
}
