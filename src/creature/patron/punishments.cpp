/*
 * Carries out the patron's punishments, from the loss of experience to outright wrath. Simple
 * deeds are also the parts of the larger ones: send_random_punishment picks one of them, and
 * send_wrath runs several in a row and drops their texts. As the servant may die on the way, the
 * order of steps matters wherever something follows the damage. The anger's damage and its cause
 * of death come from shared helpers, so both deadly deeds hit equally hard.
 */
#include "core/message.h"
#include "core/random.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/hands.h"
#include "creature/kinds.h"
#include "creature/patron/deeds.h"
#include "creature/stats.h"
#include "creature/titles.h"
#include "effect/ancient_curse.h"
#include "effect/item/curses.h"
#include "effect/projection/projection.h"
#include "effect/summons.h"
#include "model/location.h"
#include "monster/creature_handle.h"
#include "monster/placement/summoning.h"
#include "object/describe/describe_object.h"

namespace {

void wither_all_stats(creature_record& servant, bool permanent) {
    // Every stat gets its own roll, from 11 to 25.
    for (const Stat stat : all_stats) reduce_stat_values(10 + roll_die(15), servant, stat, permanent);
}

PatronResult ruin_all_stats(creature_record& servant) {
    wither_all_stats(servant, true);
    return "全能力値が下がった。";
}

int wrath_damage(const creature_record& servant) {
    return servant.level * 4;
}

/// The cause of death when the patron's anger kills.
std::string wrath_text(const creature_record& servant) {
    return format_text("%sの怒り", patron_name(servant));
}

void strike_with_wrath(creature_record& servant, DamageKind kind) {
    damage_creature(nullptr, servant, kind, wrath_damage(servant), wrath_text(servant));
}

int choose_weapon_slot(const creature_record& servant) {
    // Expects a melee weapon in at least one of the two hands, which ruin_weapon checks first.
    // With one weapon that slot is chosen; only with two does a coin decide.
    if (!is_melee_weapon_in_slot(servant, slot::second_hand)) return slot::first_hand;
    return is_melee_weapon_in_slot(servant, slot::first_hand) && one_in(2) ? slot::first_hand : slot::second_hand;
}

PatronResult destruction_of(const creature_record& servant, int which) {
    return format_text("%sが破壊された。", describe_object(servant, servant.inventory[which]));
}

} // namespace

bool has_weapon_to_ruin(const creature_record& servant) {
    return is_melee_weapon_in_slot(servant, slot::first_hand) || is_melee_weapon_in_slot(servant, slot::second_hand);
}

bool has_armour_to_ruin(const creature_record& servant) {
    return servant.inventory[slot::body].exists();
}

PatronResult take_experience(creature_record& servant) {
    if (is_android(servant)) {
        show_message("しかし何も起こらなかった。");
        return {};
    }
    const std::int32_t before = servant.exp;
    // Takes a sixth: 600 points lose 100. Below 6 the division gives 0.
    lose_experience(servant, servant.exp / 6);
    // Compares the experience afterwards, so that a loss which did not happen is not recorded.
    return servant.exp < before ? "経験値を失った。" : PatronResult{};
}

PatronResult take_one_stat(creature_record& servant) {
    decrease_stat(servant, random_choice(all_stats));
    return "能力値が下がった。";
}

PatronResult take_all_stats(creature_record& servant) {
    show_message("あなたは以前より弱くなった！");
    return ruin_all_stats(servant);
}

PatronResult send_ancient_curse(creature_record& servant) {
    // The curse wants a counter to work on; its final value is not used here.
    int summoned = 0;
    unleash_ancient_curse(servant, false, summoned);
    return "禍々しい呪いをかけられた。";
}

PatronResult send_enemies(creature_record& servant) {
    constexpr placement_mode mode = Placement::group | Placement::never_pet | Placement::allow_unique;
    int sent = 0;
    do {
        summon_by_type(nullptr, servant.pos(), current_level, summon_type::any, mode);
    } while (++sent < random_between(2, 6));
    return "モンスターを召喚された。";
}

PatronResult send_horde(creature_record& servant) {
    summon_hostile_horde(servant, servant.pos());
    return "モンスターを召喚された。";
}

PatronResult send_disintegration(creature_record& servant) {
    launch_projection(&servant, 4, servant.pos(), wrath_damage(servant), GF_DISINTEGRATE,
                      PROJ_AFFECT_ALL | PROJ_STOP_AT_CREATURE);
    // A separate blow on top of the projection, for the same amount: at level 30 both are given
    // 120.
    strike_with_wrath(servant, DamageKind::hazard);
    return "分解の球が発生した。";
}

PatronResult ruin_weapon(creature_record& servant) {
    if (!has_weapon_to_ruin(servant)) return {};
    const int which = choose_weapon_slot(servant);
    // The weapon must be described before it is cursed, so that the text names it as it was.
    const PatronResult result = destruction_of(servant, which);
    curse_wielded_weapon(which);
    return result;
}

PatronResult ruin_armour(creature_record& servant) {
    if (!has_armour_to_ruin(servant)) return {};
    const PatronResult result = destruction_of(servant, slot::body);
    curse_worn_armour(servant);
    return result;
}

PatronResult send_random_punishment(creature_record& servant) {
    switch (roll_die(4)) {
    case 1: return send_ancient_curse(servant);
    case 2: return send_horde(servant);
    // An empty hand or a bare body makes this case pass without any effect; no other punishment
    // takes its place.
    case 3: return one_in(2) ? ruin_weapon(servant) : ruin_armour(servant);
    // Calls the helper and not take_all_stats, which would show its own message as well.
    default: return ruin_all_stats(servant);
    }
}

PatronResult send_wrath(creature_record& servant) {
    // Taken before the blow, because the reference alone cannot tell afterwards whether the
    // servant is still there.
    const CreatureHandle survivor(&servant);
    strike_with_wrath(servant, DamageKind::direct);
    if (!survivor) return {};

    // Not permanent, unlike the loss in ruin_all_stats.
    wither_all_stats(servant, false);
    send_horde(servant);
    send_ancient_curse(servant);
    if (one_in(2)) ruin_weapon(servant);
    if (one_in(2)) ruin_armour(servant);
    return {};
}
