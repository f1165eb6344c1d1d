/*
 * Restores hit points, mana, absorbed devices and monsters a little in each world step. For the
 * player, regenerate_player derives one rate from food, condition and action, then hands it on:
 * pets' upkeep cuts the mana share, while wounds and a percentage alter the hit point share. Hit
 * points and mana are kept as exact fractions, so gains below one point add up over the steps, and
 * the display is refreshed only when the whole number changes.
 */
#include "game/world_step/regeneration.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/hunger.h"
#include "creature/traits.h"
#include "game/exact_points.h"
#include "magic/device/absorbed_device.h"
#include "model/game_time.h"
#include "monster/monster_list.h"
#include "monster/pet/pets.h"
#include "object/depicted_species.h"
#include "world/disturb.h"

namespace {

// A rate counts 65536ths, so multiplying by this turns it into exact points.
constexpr ExactPoints rate_unit = one_point >> 16;
constexpr int normal_rate = 197;
/// The rate at which mana beyond the maximum leaks away.
constexpr int surplus_decay_rate = 32 * normal_rate;
// What every step adds to the share of the maximum, in the units of a rate.
constexpr int flat_hp_change = 1442;
constexpr int flat_mana_change = 524;
/// The upkeep, in percent, that takes all of the mana regeneration.
constexpr int full_upkeep = 100;

int rate_for_food(int food) {
    if (food < starving_food) return 0;
    if (food < food_level::weak) return 33;
    return food < food_level::hungry ? 98 : normal_rate;
}

int regeneration_rate(const creature_record& player, bool on_pattern) {
    // On the Pattern only food and the action count. Elsewhere a well-fed player with all three
    // modifiers goes from 197 to 394, 197 and 39, and resting makes that 78; each division drops
    // its remainder.
    int rate = rate_for_food(player.food);
    if (!on_pattern) {
        if (player.regenerates) rate *= 2;
        if (player.defence_bits.has(DefenceBit::any_stance | DefenceBit::any_form)) rate /= 2;
        if (player.curse_bits.has(CURSE_WEAK_REGENERATION)) rate /= 5;
    }
    return is_one_of(player.action, Action::searching, Action::resting) ? rate * 2 : rate;
}

bool is_straining(const creature_record& player) {
    return player.action == Action::fast_walking || player.defence_bits.has(DefenceBit::form_demon);
}

void give_up_pets(int upkeep) {
    while (upkeep > full_upkeep) {
        show_message("こんなに多くのペットを制御できない！");
        show_message();
        dismiss_pets_command();
        // The caller's figure may include the extra 100 for straining or learning; from here on
        // the pets alone count, and the question returns until they need 100 percent or less.
        upkeep = pet_upkeep();
        show_message_formatted("維持ＭＰは %d%%", upkeep);
        show_message();
    }
}

ExactPoints mana_after_step(const creature_record& player, int amount) {
    // The rate arrives multiplied by 100 so that upkeep percentages lose nothing to rounding. With
    // 200 maximum mana and 40 percent upkeep, 197 * 60 = 11820 gives 23640 + 524, about 0.37 of a
    // point.
    const auto change = [&player](std::int64_t hundredfold_rate) {
        return (player.max_mana * hundredfold_rate / 100 + flat_mana_change) * rate_unit;
    };
    const ExactPoints mana = exact_mana(player);
    const ExactPoints maximum = player.max_mana * one_point;

    // Surplus is tested first, so it leaks away whatever the amount, but never below the maximum.
    // With a maximum of 100 it loses about 9.6 points a step.
    if (player.mana > player.max_mana) return std::max(mana - change(100 * surplus_decay_rate), maximum);
    if (amount > 0) return std::min(mana + change(amount), maximum);
    // Only the sign of a negative amount matters: the drain has a fixed rate however far upkeep
    // exceeds 100.
    if (amount < 0) return std::max<ExactPoints>(mana - change(100 * normal_rate), 0);
    return mana;
}

int monster_hp_after_step(int hp, int max_hp, bool heals_fast) {
    // One percent a step, so 250 maximum gives 2, or 4 for a fast healer. Below 100 the division
    // gives 0, and a coin toss stands in for the fraction.
    int gain = max_hp / 100;
    if (gain == 0 && one_in(2)) gain = 1;
    return std::min(hp + (heals_fast ? 2 * gain : gain), max_hp);
}

} // namespace

void regenerate_player(creature_record& player, bool hurt, bool on_pattern) {
    const int rate = regeneration_rate(player, on_pattern);
    // Learning or straining uses up the whole allowance, so mana cannot grow; any pet upkeep on
    // top makes the amount negative and drains it.
    const int upkeep = pet_upkeep() + (player.action == Action::learning || is_straining(player) ? full_upkeep : 0);

    regenerate_mana(player, rate * (full_upkeep - upkeep));
    if (player.class_index == Class::magic_eater) recharge_absorbed_devices(player, rate);
    // Checked after the mana step, so it sees a drain that has just emptied the pool.
    if (exact_mana(player) == 0 && !player.is_dead) give_up_pets(upkeep);

    if (hurt || on_pattern || player.hp >= player.max_hp) return;
    const bool wounded = player.timed_poisoned != 0 || player.timed_cut != 0;
    regenerate_hp(player, wounded ? 0 : player.regeneration_percent * rate / 100);
}

void regenerate_hp(creature_record& player, int rate) {
    if (is_straining(player)) return;
    const int before = player.hp;
    // With 500 maximum hit points and rate 197 this is 98500 + 1442, about 1.5 points. At rate 0,
    // as when poisoned or cut, the flat part remains, about 0.02 of a point. The 64-bit factor
    // keeps the product from overflowing.
    const ExactPoints gain = (std::int64_t{player.max_hp} * rate + flat_hp_change) * rate_unit;
    set_exact_hp(player, std::min(exact_hp(player) + gain, player.max_hp * one_point));
    if (player.hp == before) return;

    redraw_word |= Redraw::hit_points;
    window_word |= Window::character;
    overview_regen_countdown = overview_regen_turns;
}

void regenerate_mana(creature_record& player, int amount) {
    const int before = player.mana;
    set_exact_mana(player, mana_after_step(player, amount));
    if (player.mana == before) return;

    redraw_word |= Redraw::mana;
    window_word |= Window::spells | Window::character;
    overview_regen_countdown = overview_regen_turns;
}

void recharge_absorbed_devices(creature_record& player, int rate) {
    for (int entry = 0; entry < absorbed_entry_count; ++entry) {
        const int count = player.absorbed_device_count(entry);
        std::int32_t& value = player.absorbed_device_value(entry);
        const bool is_rod = entry >= first_absorbed_rod;
        // A staff or wand counts its charges up, a rod its recharge time down.
        const int full = is_rod ? 0 : count * absorbed_charge_unit;
        if (count == 0 || value == full) continue;

        // Rods ignore the rate and lose 10 per device held. Three staffs at rate 197 gain 16 * 197
        // / 8 = 394, up to their full charge.
        value = is_rod ? std::max(value - 10 * count, full) : std::min(value + (13 + count) * rate / 8, full);
        overview_regen_countdown = overview_regen_turns;
    }
}

void regenerate_monsters() {
    for (creature_record& monster : living_monsters()) {
        if (monster.hp >= monster.max_hp) continue;
        monster.hp =
            monster_hp_after_step(monster.hp, monster.max_hp, creature_has_trait(Trait::heals_twice_as_fast, monster));
        redraw_health_bars_of(monster.list_index);
    }
}

void regenerate_captured_monsters() {
    for (object_record& ball : player_creature.inventory) {
        // In a ball, xtra4 holds the captive's hit points and xtra5 their maximum.
        if (ball.tval != Tval::capture_ball || ball.pval == 0 || ball.xtra4 >= ball.xtra5) continue;
        const bool heals_fast = depicted_species(ball).has(Trait::heals_twice_as_fast);
        ball.xtra4 = static_cast<std::int16_t>(monster_hp_after_step(ball.xtra4, ball.xtra5, heals_fast));
        player_creature.notice_word |= Notice::combine;
        window_word |= Window::inventory | Window::equipment;
        overview_regen_countdown = overview_regen_turns;
    }
}
