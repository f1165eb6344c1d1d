/*
 * Works out a creature's maximum mana from stats, level, race, personality and class, then cuts it
 * for gloves and for excess weight. The order matters, since each share is taken from what the
 * step before left. The two encumbrance flags are set on the way and compared with their earlier
 * values to tell the player of a change.
 */
#include <algorithm>
#include <utility>

#include "core/message.h"
#include "core/table_lookup.h"
#include "creature/bonuses.h"
#include "creature/experience.h"
#include "creature/vitals.h"
#include "model/class_magic.h"
#include "model/creature.h"
#include "model/game_run.h"
#include "model/race_info.h"
#include "object/object_flags.h"

namespace {

int mana_factor(int stat_index) {
    constexpr std::array low_factors = {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11, 11, 12, 12};
    // The formula carries on where the table stops: index 19 gives 12 and index 20 gives 13.
    return stat_index < std::ssize(low_factors) ? entry_or_last(low_factors, stat_index) : stat_index - 7;
}

int unhampered_mana(const creature_record& creature, const ClassMagic& magic) {
    const bool samurai = creature.class_index == Class::samurai;
    // Level plays no part for a samurai: a factor of 10 gives 40. For others, a factor of 10 at
    // level 37 gives 10 * 40 / 4 + 1 = 101.
    int mana = samurai ? 2 * mana_factor(creature.stat_index[magic.spell_stat]) + 20
                       : mana_factor(creature.stat_index[Stat::intelligence]) * (creature.level + 3) / 4 + 1;
    // Each point of the race's modifier is worth a tenth: +2 on 100 mana adds 20.
    if (is_real(creature.race1)) mana += race_info[creature.race1].pure_stats[magic.spell_stat] * mana / 10;
    if (samurai) return mana;

    // The bonuses compound: 120 mana for a Munchkin mage becomes 180, then 210.
    if (creature.personality == Personality::munchikin) mana += mana / 2;
    if (creature.class_index == Class::mage) mana += mana / 6;
    if (creature.class_index == Class::high_mage) mana += mana / 4;
    return mana;
}

bool hampers_casting(const object_record& gloves) {
    if (!gloves.exists()) return false;
    const ObjectFlags flags = object_flag_words(gloves);
    // Gloves do no harm if they give free action, magic mastery or a positive dexterity bonus.
    return !flags.has_any({ObjectFlag::free_act, ObjectFlag::magic_mastery}) &&
           !(flags.has(ObjectFlag::dex) && gloves.pval > 0);
}

/// How much of a weapon's weight gets in the way of the class's casting.
int felt_weapon_weight(Class which, int weight) {
    using enum Class;
    if (is_one_of(which, mage, monk, high_mage, sorcerer, forcetrainer, blue_mage)) return weight;
    // A priest feels a weapon of weight 150 as 100. Classes named in none of these lists feel
    // nothing.
    if (is_one_of(which, priest, tourist, bard)) return weight * 2 / 3;
    if (is_one_of(which, mindcrafter, beastmaster, mirror_master)) return weight / 2;
    if (is_one_of(which, rogue, ranger, warrior_mage, red_mage)) return weight / 3;
    return is_one_of(which, paladin, chaos_warrior) ? weight / 5 : 0;
}

/// The excess weight that leaves the class no mana at all.
int crippling_excess(Class which) {
    using enum Class;
    if (is_one_of(which, mage, high_mage, blue_mage)) return 600;
    if (which == sorcerer) return 900;
    if (is_one_of(which, rogue, ranger, monk, red_mage)) return 1000;
    return is_one_of(which, paladin, warrior_mage, chaos_warrior) ? 1200 : 800;
}

int casting_load(const creature_record& creature) {
    int load = worn_armour_weight(creature);
    for (const int which : {slot::first_hand, slot::second_hand}) {
        const object_record& held = creature.inventory[which];
        // Relies on the order of Tval: kinds placed after sword add no weight here.
        if (held.tval <= Tval::sword) load += felt_weapon_weight(creature.class_index, held.wgt);
    }
    return load;
}

void set_max_mana(creature_record& creature, int maximum, bool is_player) {
    if (maximum == creature.max_mana) return;
    // A Samurai gathers spirit beyond the maximum.
    if (creature.mana >= maximum && creature.class_index != Class::samurai) {
        creature.mana = maximum;
        creature.mana_fraction = 0;
    }
    // Compares with the old maximum, so it has to run before max_mana is replaced.
    if (level_up_notice && is_player && maximum > creature.max_mana) {
        show_message_formatted("最大マジック・ポイントが %d 増加した！", maximum - creature.max_mana);
    }
    creature.max_mana = maximum;
    redraw_word |= Redraw::mana;
    window_word |= Window::spells | Window::character;
}

void report_encumbrance(creature_record& creature, bool is_player) {
    const auto report = [&](bool now, bool& before, const char* begun, const char* ended) {
        // The earlier state is updated for every creature, but only the player sees a message, and
        // only when the state flips.
        if (std::exchange(before, now) != now && is_player) show_message(now ? begun : ended);
    };
    report(creature.glove_encumbered, creature.glove_encumbered_before, "手が覆われて呪文が唱えにくい感じがする。",
           "この手の状態なら、ぐっと呪文が唱えやすい感じだ。");
    report(creature.armour_encumbered, creature.armour_encumbered_before, "装備の重さで動きが鈍くなってしまっている。",
           "ぐっと楽に体を動かせるようになった。");
}

} // namespace

void recompute_mana(creature_record& creature, bool is_player) {
    const ClassMagic& magic = m_info[class_row(creature.class_index)];
    int mana = unhampered_mana(creature, magic);

    creature.glove_encumbered =
        magic.spell_flags.has(MagicFlag::glove_penalty) && hampers_casting(creature.inventory[slot::first_arms]);
    if (creature.glove_encumbered) mana = 3 * mana / 4;

    const int excess = casting_load(creature) - magic.spell_weight_limit;
    creature.armour_encumbered = excess > 0 && creature.class_index != Class::samurai;
    // The loss is proportional: a mage 150 over the limit with 200 mana loses 150 * 200 / 600 =
    // 50. Beyond 600 the result turns negative, which the lower bound of 0 below absorbs.
    if (creature.armour_encumbered) mana -= excess * mana / crippling_excess(creature.class_index);

    set_max_mana(creature, std::max(mana, 0), is_player);
    // A quiet update leaves the earlier states as they were, so a change made meanwhile is still
    // announced by the next ordinary run.
    if (!quiet_update) report_encumbrance(creature, is_player);
}
