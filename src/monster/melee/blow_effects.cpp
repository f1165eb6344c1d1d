/*
 * Resolves what a monster's blow does to the player once it has landed. apply_blow_effect picks a
 * handler by effect, and the handlers share one BlowHit, in which they adjust the damage, add up
 * the damage taken and note whether the effect was obvious. Many go through hurt_and_reach, so
 * that a side effect follows only if the player survived and the blow struck the body rather than
 * a shadow. Others put their side effect before the damage, or deal damage by a route of their
 * own.
 */
#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/body_states.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/kinds.h"
#include "creature/pending.h"
#include "creature/resistance.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/elemental_harm.h"
#include "effect/item/enchant.h"
#include "game/melee/combatants.h"
#include "model/species_id.h"
#include "monster/melee/blow_hit.h"
#include "monster/melee/blow_table.h"
#include "world/disturb.h"

namespace {

void do_no_harm(BlowHit& hit) {
    hit.obvious = true;
    hit.damage = 0;
}

void batter(BlowHit& hit) {
    // Armour is applied here and not in hurt(), so effects that call hurt() directly deal their
    // full damage.
    hit.damage = blow_damage_after_armour(hit.damage, total_armour(hit.player));
    hit.hurt();
}

void shatter(BlowHit& hit) {
    hit.obvious = true;
    batter(hit);
}

void batter_mightily(BlowHit& hit) {
    const int armour = total_armour(hit.player);
    // At level 50 against armour 100 the roll is 1 to 400 and must beat 300, a chance of 1 in 4.
    // Failing that, 1 blow in 13 is critical whatever the armour.
    const bool critical = roll_die(hit.level * 2 + 300) > armour + 200 || one_in(13);
    // batter takes the armour off itself, so the damage must still be the raw figure at this
    // point.
    if (!critical || is_shadowed(hit.player)) return batter(hit);

    show_message("クリティカルヒット！");
    // A critical is never weaker than the raw blow: 100 cut to 40 by armour deals 100, not 80,
    // while 100 cut to 70 deals 140.
    hit.damage = std::max(hit.damage, 2 * blow_damage_after_armour(hit.damage, armour));
    hit.hurt();
}

void inject_poison(BlowHit& hit) {
    creature_record& player = hit.player;
    if (player.resists(Resist::poison) || player.opposes_poison() || is_shadowed(player)) return;
    // Adds 6 to level + 5 turns. The |= keeps an obvious mark that was set earlier.
    hit.obvious |= set_timed_poisoned(player, player.timed_poisoned + roll_die(hit.level) + 5);
}

void poison(BlowHit& hit) {
    if (hit.exploded) return;
    inject_poison(hit);
    hit.hurt();
}

void infect(BlowHit& hit) {
    // Damage comes first here, unlike in poison(), so a dead or shadowed player catches nothing.
    if (!hit.hurt_and_reach()) return;
    inject_poison(hit);
    // One blow in ten goes on to eat at constitution, and one in ten of those losses is permanent.
    // Androids can still be poisoned above if they lack the resistance, but they keep their
    // constitution.
    if (!percent_chance(10) || is_android(hit.player)) return;

    const int amount = roll_die(10);
    const bool permanent = one_in(10);
    if (reduce_stat_values(amount, hit.player, Stat::constitution, permanent)) {
        show_message("病があなたを蝕んでいる気がする。");
        hit.obvious = true;
    }
}

void disenchant(BlowHit& hit) {
    if (hit.exploded) return;
    // The disenchantment stands last in the condition because it is the step that changes an item;
    // resistance or a shadow must stop it beforehand.
    if (!hit.player.resists(Resist::disenchantment) && !is_shadowed(hit.player) && disenchant_worn_item(hit.player)) {
        process_update_flags(hit.player, true);
        hit.obvious = true;
    }
    hit.hurt();
}

void strike_with_element(BlowHit& hit, const char* message,
                         int (*harm)(creature_record&, int, std::string_view, MonsterPower)) {
    if (hit.exploded) return;
    hit.obvious = true;
    show_message(message);
    // The elemental function deals the damage itself and returns the amount, so hurt() must not be
    // called as well or the player would pay twice.
    hit.damage_taken += harm(hit.player, hit.damage, hit.killer, MonsterPower::none);
    process_update_flags(hit.player, true);
}

void blind(BlowHit& hit) {
    creature_record& player = hit.player;
    if (!hit.hurt_and_reach() || player.resists_blindness) return;
    // Assigned, not merged: the blow counts as obvious only if the blindness took hold. The line
    // spoken below depends on that too.
    hit.obvious = set_timed_blind(player, player.timed_blind + roll_die(hit.level) + 10);
    if (hit.obvious && hit.attacker && hit.attacker->species == species_id::time_tyrant)
        show_message("「闇の中で、残りの時を数えるがいい。」");
}

void confuse(BlowHit& hit) {
    creature_record& player = hit.player;
    if (hit.exploded || !hit.hurt_and_reach() || player.resists_confusion) return;
    hit.obvious = set_timed_confused(player, player.timed_confused + roll_die(hit.level) + 3);
}

bool saves(const BlowHit& hit) {
    // The attacker's level widens the roll: at level 40 it runs from 0 to 119, so a saving throw
    // of 60 succeeds half the time.
    return random_below(hit.level / 2 + 100) < saving_throw(hit.player);
}

void terrify(BlowHit& hit) {
    if (!hit.hurt_and_reach()) return;
    hit.obvious = true;
    // The damage has already been dealt, so courage or a save averts the fear alone.
    if (hit.player.fearless || saves(hit)) return show_message("しかし恐怖に侵されなかった！");
    set_timed_afraid(hit.player, hit.player.timed_afraid + roll_die(hit.level) + 3);
}

void paralyse(BlowHit& hit) {
    if (!hit.hurt_and_reach()) return;
    hit.obvious = true;
    if (hit.player.free_action) return show_message("しかし効果がなかった！");
    if (saves(hit)) return show_message("しかし効力を跳ね返した！");
    // A player who is already paralysed gets no further turns, so repeated blows cannot stretch
    // the paralysis.
    if (hit.player.timed_paralyzed == 0) set_timed_paralyzed(hit.player, roll_die(hit.level) + 3);
}

void sap_stats(BlowHit& hit, std::initializer_list<Stat> stats) {
    if (!hit.hurt_and_reach()) return;
    // One stat that really drops is enough to make the blow obvious.
    for (const Stat stat : stats) hit.obvious |= decrease_stat(hit.player, stat);
}

int experience_at_stake(const creature_record& player, int base) {
    // The division comes first and drops the remainder: with base 100 and 5050 experience the
    // stake is 100 + 50 * 2 = 200. Below 100 experience only the base counts.
    return base + player.exp / 100 * 2;
}

/// True when experience was lost.
bool sap_experience(BlowHit& hit, int dice, int hold_chance) {
    hit.obvious = true;
    if (!hit.hurt_and_reach()) return false;
    const int amount = experience_at_stake(hit.player, roll_dice(dice, 6));
    return drain_experience(hit.player, amount, amount / 10, hold_chance);
}

void feed_on_life(BlowHit& hit) {
    // The drain runs first and happens even when the later conditions stop the healing. Damage of
    // 5 or less is excluded because damage / 6 would give dice without sides.
    if (!sap_experience(hit, 60, 50) || !has_living_body(hit.player) || hit.damage <= 5 || !hit.attacker) return;
    // Noted before the healing, since an attacker at full health gains nothing worth a message.
    const bool was_hurt = hit.attacker->hp < hit.attacker->max_hp;
    hit.heal_attacker(roll_dice(4, hit.damage / 6));
    if (was_hurt && hit.attacker->is_visible) show_message_formatted("%sは体力を回復したようだ。", hit.attacker_name);
}

void wither(creature_record& player, Stat stat, int eighths) {
    // Eighths keep this in whole numbers: 100 falls to 75 with six eighths and to 87 with seven.
    // No stat is pushed below 3.
    player.stat_current[stat] = std::max(player.stat_current[stat] * eighths / 8, 3);
    player.update_word |= Update::bonuses;
}

void turn_back_time(creature_record& player) {
    // Indexed by Stat, so the words must follow the order of that enumeration.
    constexpr PerStat<const char*> qualities = {"強く", "聡明で", "賢明で", "器用で", "健康で", "美しく"};
    // Half the time experience goes, four times in ten one stat loses a quarter, and one time in
    // ten all stats lose an eighth. An android that draws the first fate gets off without loss.
    const int fate = random_below(10);
    if (fate < 5) {
        if (is_android(player)) return;
        show_message("人生が逆戻りした気がする。");
        lose_experience(player, experience_at_stake(player, 100));
    } else if (fate < 9) {
        const Stat stat = random_choice(all_stats);
        show_message_formatted("あなたは以前ほど%sなくなってしまった...。", qualities[stat]);
        wither(player, stat, 6);
    } else {
        show_message("あなたは以前ほど力強くなくなってしまった...。");
        for (const Stat stat : all_stats) wither(player, stat, 7);
    }
}

void strike_with_time(BlowHit& hit) {
    if (hit.exploded) return;
    // Time does its work before the damage, so it applies even if the blow then kills.
    if (!hit.player.resists(Resist::time) && !is_shadowed(hit.player)) turn_back_time(hit.player);
    hit.hurt();
}

void sap_mana(BlowHit& hit) {
    creature_record& player = hit.player;
    hit.obvious = true;
    if (is_shadowed(player)) return show_message("攻撃は幻影に命中し、あなたには届かなかった。");

    // The damage figure is taken from mana and not from hit points, since hurt() is not called. An
    // empty pool loses its fraction as well, so no part of a point is left over.
    player.mana = std::max(player.mana - hit.damage, 0);
    if (player.mana == 0) player.mana_fraction = 0;
    redraw_word |= Redraw::mana;
}

} // namespace

void BlowHit::hurt() {
    // Adds what damage_creature reports, which need not equal the damage asked for. The attacker
    // may be absent, hence the raw pointer.
    damage_taken += damage_creature(attacker.get(), player, DamageKind::attack, damage, killer);
}

bool BlowHit::hurt_and_reach() {
    // The damage is dealt whatever the answer is; the result only tells the caller whether to go
    // on with side effects.
    hurt();
    return !player.is_dead && !is_shadowed(player);
}

void BlowHit::heal_attacker(int amount) const {
    if (!attacker) return;
    attacker->hp = std::min(attacker->hp + amount, attacker->max_hp);
    redraw_health_bars_of(attacker->list_index);
}

void apply_blow_effect(BlowHit& hit, BlowEffect effect) {
    using enum Stat;
    switch (effect) {
    case BlowEffect::none: do_no_harm(hit); break;
    case BlowEffect::hurt: batter(hit); break;
    case BlowEffect::superhurt: batter_mightily(hit); break;
    case BlowEffect::shatter: shatter(hit); break;
    case BlowEffect::poison: poison(hit); break;
    case BlowEffect::disease: infect(hit); break;
    case BlowEffect::un_bonus: disenchant(hit); break;
    case BlowEffect::un_power: drain_device_by_blow(hit); break;
    case BlowEffect::eat_gold: steal_gold_by_blow(hit); break;
    case BlowEffect::eat_item: steal_item_by_blow(hit); break;
    case BlowEffect::eat_food: eat_food_by_blow(hit); break;
    case BlowEffect::eat_lite: eat_light_by_blow(hit); break;
    case BlowEffect::acid: strike_with_element(hit, "酸を浴びせられた！", acid_damage_player); break;
    case BlowEffect::elec: strike_with_element(hit, "電撃を浴びせられた！", lightning_damage_player); break;
    case BlowEffect::fire: strike_with_element(hit, "全身が炎に包まれた！", fire_damage_player); break;
    case BlowEffect::cold: strike_with_element(hit, "全身が冷気で覆われた！", cold_damage_player); break;
    case BlowEffect::blind: blind(hit); break;
    case BlowEffect::confuse: confuse(hit); break;
    case BlowEffect::terrify: terrify(hit); break;
    case BlowEffect::paralyze: paralyse(hit); break;
    case BlowEffect::lose_str: sap_stats(hit, {strength}); break;
    case BlowEffect::lose_int: sap_stats(hit, {intelligence}); break;
    case BlowEffect::lose_wis: sap_stats(hit, {wisdom}); break;
    case BlowEffect::lose_dex: sap_stats(hit, {dexterity}); break;
    case BlowEffect::lose_con: sap_stats(hit, {constitution}); break;
    case BlowEffect::lose_chr: sap_stats(hit, {charisma}); break;
    case BlowEffect::lose_all:
        sap_stats(hit, {strength, dexterity, constitution, intelligence, wisdom, charisma});
        break;
    // The more dice an experience drain rolls, the lower the hold chance passed with it: 10 dice
    // with 95, 80 dice with 50.
    case BlowEffect::exp_10: sap_experience(hit, 10, 95); break;
    case BlowEffect::exp_20: sap_experience(hit, 20, 90); break;
    case BlowEffect::exp_40: sap_experience(hit, 40, 75); break;
    case BlowEffect::exp_80: sap_experience(hit, 80, 50); break;
    case BlowEffect::exp_vamp: feed_on_life(hit); break;
    case BlowEffect::time: strike_with_time(hit); break;
    case BlowEffect::dr_mana: sap_mana(hit); break;
    }
}
