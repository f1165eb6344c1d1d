/*
 * Serves the inn's three offers and reports whether the price is due. A meal is refused to a full
 * guest, while a rumour counts as served even if no line could be read. A night moves the clock
 * first, then restores hit points, and then leads either to nightmares or to a refreshing sleep.
 * Poisoned or bleeding guests get no night at all.
 */
#include "town/inn.h"

#include <algorithm>

#include "core/key_input.h"
#include "core/message.h"
#include "core/random_line.h"
#include "creature/calendar.h"
#include "creature/hunger.h"
#include "creature/timed_effects.h"
#include "game/bounty_draw.h"
#include "game/loop/level_loop.h"
#include "magic/device/absorbed_device.h"
#include "model/building.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/game_time.h"
#include "model/options.h"
#include "save/play_record.h"
#include "town/nightmare.h"

namespace {

creature_record& player = player_creature;

constexpr int night_length = 50000;
constexpr int most_active_turns_slept = 2500;
constexpr int well_fed_food = 14999;

bool serve_meal() {
    if (player.food >= food_level::full) {
        show_message("今は満腹だ。");
        return false;
    }
    show_message("バーテンはいくらかの食べ物とビールをくれた。");
    set_food_level(player, well_fed_food);
    return true;
}

bool tell_rumour() {
    if (const auto rumour = random_line_from_file("rumors_j.txt")) show_message(*rumour);
    return true;
}

// Moves the clock to the next multiple of 50000: 120000 becomes 150000, and an exact 100000 also
// becomes 150000. The active counter advances by the time slept, but by at most 2500 and not past
// its limit. The counters are rebased last, once both hold their new values.
void pass_the_night() {
    const std::int32_t before = turn_counter;
    turn_counter = turn_counter / night_length * night_length + night_length;
    if (active_turn_counter < active_turn_limit) {
        const int slept = std::min(turn_counter - before, most_active_turns_slept);
        active_turn_counter = std::min(active_turn_counter + slept, active_turn_limit);
    }
    rebase_turn_counters();
}

// Rods store a waiting time, so 0 means ready; the other entries store charges, scaled by how many
// devices were absorbed.
void refill_absorbed_devices() {
    for (int entry = 0; entry < absorbed_entry_count; ++entry) {
        const bool is_rod = entry >= first_absorbed_rod;
        player.absorbed_device_value(entry) = is_rod ? 0 : player.absorbed_device_count(entry) * absorbed_charge_unit;
    }
}

void have_nightmares() {
    show_message("眠りに就くと恐ろしい光景が心をよぎった。");
    dream_of_horrors(player);
    show_message("あなたは絶叫して目を覚ました。");
    record_play_event(PlayEvent::free_text, 0, "悪夢にうなされてよく眠れなかった。");
}

void wake_refreshed(int hour_at_bedtime) {
    set_timed_blind(player, 0);
    set_timed_confused(player, 0);
    set_timed_stun(player, 0);
    player.mana = player.max_mana;
    if (player.class_index == Class::magic_eater) refill_absorbed_devices();
    if (hour_at_bedtime >= 6 && hour_at_bedtime < 18) {
        show_message("あなたはリフレッシュして目覚め、夕方を迎えた。");
        record_play_event(PlayEvent::free_text, 0, "夕方を迎えた。");
    } else {
        show_message("あなたはリフレッシュして目覚め、新たな日を迎えた。");
        record_play_event(PlayEvent::free_text, 0, "すがすがしい朝を迎えた。");
    }
}

/// A night that passes midnight skips the world's own midnight, so the new day is marked here.
void greet_the_new_day() {
    record_play_event(PlayEvent::new_day);
    pick_today_target_species();
}

/// The guest pays in every case, even when turned away.
bool rest_for_the_night() {
    if (player.timed_poisoned != 0 || player.timed_cut != 0) {
        show_message("あなたに必要なのは部屋ではなく、治療者です。");
        discard_keys_pending = true;
        show_message("すみません、でもうちで誰かに死なれちゃ困りますんで。");
        return true;
    }
    // Read before the clock moves, because both the new-day test and the waking message depend on
    // the hour of going to bed.
    const int hour = game_turn_to_day_time().hour;
    record_play_event(PlayEvent::free_text, 0, "宿屋に泊まった。");
    pass_the_night();
    if (hour >= 18) greet_the_new_day();
    player.hp = player.max_hp;
    // Under the curse, the ailments and mana that a good sleep would mend are left as they are.
    if (curse_of_Iluvatar) {
        have_nightmares();
    } else {
        wake_refreshed(hour);
    }
    redraw_word |= Redraw::hit_points | Redraw::mana;
    return true;
}

} // namespace

bool inn_action(int code) {
    switch (code) {
    case building_action::meal: return serve_meal();
    case building_action::rumour: return tell_rumour();
    // Every code other than a meal or a rumour means a night's stay.
    default: return rest_for_the_night();
    }
}
