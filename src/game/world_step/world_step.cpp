/*
 * Drives what happens on its own as game time passes: monsters, the clock, hunger, environment
 * damage and the upkeep of effects and gear. run_world_step updates the level feeling and judges a
 * monster battle on each call, then goes on only when turn_counter is a multiple of
 * turns_per_world_step. The helpers share the global turn_counter and set their own slower rhythm
 * with it. Their periods must be multiples of 10, since a period of 25 would be seen only at 50,
 * 100 and so on.
 */
#include "game/world_step/world_step.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/calendar.h"
#include "creature/damage.h"
#include "creature/hunger.h"
#include "creature/timed_effects.h"
#include "effect/ancient_curse.h"
#include "game/bounty_draw.h"
#include "game/energy.h"
#include "game/world_step/battle_watch.h"
#include "game/world_step/daylight.h"
#include "game/world_step/environment.h"
#include "game/world_step/level_feeling.h"
#include "game/world_step/random_events.h"
#include "game/world_step/regeneration.h"
#include "game/world_step/sensing.h"
#include "game/world_step/upkeep.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "monster/placement/placement.h"
#include "monster/turn/timed_lists.h"
#include "save/play_record.h"
#include "save/save_command.h"
#include "world/current_dungeon.h"
#include "world/disturb.h"

namespace {

constexpr int new_monster_distance = 25;

/// One for each quarter of the hour before midnight.
constexpr const char* night_bells[] = {"遠くで不気味な鐘の音が鳴った。", "遠くで鐘が二回鳴った。",
                                       "遠くで鐘が三回鳴った。", "遠くで鐘が四回鳴った。"};

bool every(int turns) {
    return turn_counter % turns == 0;
}

bool autosave_is_due() {
    // The test for a frequency of 0 must stand before the call, because a period of 0 would make
    // the modulo divide by zero. A frequency of 50 saves once in 500 turns.
    return autosave_t && autosave_frequency != 0 && !in_monster_battle &&
           every(turns_per_world_step * autosave_frequency);
}

void keep_up_monsters(const creature_record& player) {
    if (one_in(current_dungeon().w_value_2) && !in_arena && current_quest == 0 && !in_monster_battle) {
        place_new_monster_far(new_monster_distance, {});
    }
    if (every(100) && !in_monster_battle) regenerate_monsters();
    if (every(30)) regenerate_captured_monsters();
    // Once the player is leaving the floor, the timed lists of its monsters are no longer ticked.
    if (player.leaving_floor) return;
    for (const monster_timed_kind kind : monster_timed_kinds) {
        if (!monster_timed_lists[index_of(kind)].empty()) tick_monster_timed_list(kind);
    }
}

int minute_of_previous_step() {
    // The turn count starts at six in the morning.
    const int turn_of_day = (turn_counter - turns_per_world_step + turns_per_day / 4) % turns_per_day;
    // Multiplying before dividing keeps the fraction of the day: a quarter of a day gives 360
    // minutes, which is minute 0 of six o'clock.
    return turn_of_day * 24 * 60 / turns_per_day % 60;
}

void strike_midnight(creature_record& player) {
    record_play_event(PlayEvent::new_day);
    pick_today_target_species();
    // The new day's record and target are made with or without the curse; only the bell and its
    // effect depend on it.
    if (!curse_of_Iluvatar) return;

    disturb_player(player, true);
    show_message("遠くで鐘が何回も鳴り、死んだような静けさの中へ消えていった。");
    int summoned = 0;
    unleash_ancient_curse(player, false, summoned);
}

void watch_the_clock(creature_record& player) {
    const DayTime now = game_turn_to_day_time();
    // A minute can span several world steps, so only the step that enters a new minute goes on.
    // Without this the bells and midnight would repeat.
    if (now.minute == minute_of_previous_step()) return;
    if (now.hour == 0 && now.minute == 0) strike_midnight(player);
    if (curse_of_Iluvatar && now.hour == 23 && now.minute % 15 == 0) {
        disturb_player(player, false);
        show_message(night_bells[now.minute / 15]);
    }
}

int digestion(const creature_record& player) {
    int amount = speed_energy(player.speed);
    if (player.regenerates) amount += 20;
    if (player.defence_bits.has(DefenceBit::any_stance | DefenceBit::any_form)) amount += 20;
    if (player.curse_bits.has(CURSE_FAST_METABOLISM)) amount += 30;
    if (player.slow_digestion) amount -= 5;
    // The lower bound of 1 keeps food falling even when slow digestion outweighs the rest.
    return std::clamp(amount, 1, 100);
}

void grow_hungry(creature_record& player) {
    // A gorged player loses a flat 100 on each world step, while others lose their digestion once
    // in 50 turns.
    if (player.food >= food_level::gorged) {
        set_food_level(player, player.food - 100);
    } else if (every(50)) {
        set_food_level(player, player.food - digestion(player));
    }

    if (player.food < food_level::weak && player.timed_paralyzed == 0 && percent_chance(10)) {
        show_message("あまりにも空腹で気絶してしまった。");
        disturb_player(player, true);
        set_timed_paralyzed(player, roll_die(5));
    }
    if (player.food < starving_food && !player.is_invulnerable()) {
        // The damage grows with the shortfall and rounds down: 25 below the limit costs 2 points,
        // and less than 10 below costs none.
        damage_creature(nullptr, player, DamageKind::direct, (starving_food - player.food) / 10, "飢え");
    }
}

} // namespace

void run_world_step() {
    creature_record& player = player_creature;
    update_level_feeling();
    if (in_monster_battle && !player.leaving_floor) judge_monster_battle(player);
    if (!every(turns_per_world_step)) return;

    // Saving comes first, so the record holds the state before this step's hunger, damage and
    // countdowns.
    if (autosave_is_due()) save_game_with_message(player, SaveReason::automatic);
    if (is_outdoors() && every(turns_of_daylight)) change_daylight(player);
    keep_up_monsters(player);
    watch_the_clock(player);
    if (!in_monster_battle) grow_hungry(player);

    apply_environment_damage();
    count_down_timed_effects();
    burn_light_fuel();
    mutation_turn_effects();
    curse_turn_effects();
    recharge_timeouts();
    sense_equipment_quality();
    sense_device_quality();
    recall_countdowns();
}
