/*
 * Works out what a spell costs, how likely it is to fail, whether the player may pick it and what
 * keeping it up teaches. Proficiency feeds the mana cost, and the cost feeds the failure chance,
 * because mana that the creature lacks makes failure likelier. Most of the fail chance is built
 * without limits and then passed through `bounded_fail_chance`, so the order of the steps decides
 * which adjustments can still cross the floor or the cap. The learned and forgotten bits, like the
 * proficiencies, are split by first and second realm.
 */
#include "effect/spell/spell_cost.h"

#include <algorithm>

#include "core/random.h"
#include "core/table_lookup.h"
#include "magic/realm/spell_table.h"
#include "model/class_magic.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/species.h"
#include "monster/monster_list.h"

const std::array<std::uint8_t, 38> spell_stat_bonus = {0, 0,  0,  0,  0,  1,  1,  1,  1,  1,  1,  1, 2,
                                                       2, 2,  3,  3,  3,  3,  3,  4,  4,  5,  6,  7, 8,
                                                       9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
const std::array<std::uint8_t, 38> spell_minimum_fail = {99, 99, 99, 99, 99, 50, 30, 20, 15, 12, 11, 10, 9,
                                                         8,  7,  6,  6,  5,  5,  5,  4,  4,  4,  4,  3,  3,
                                                         2,  2,  2,  2,  1,  1,  1,  1,  1,  0,  0,  0};

namespace {

const ClassMagic& magic_of(const creature_record& creature) {
    return m_info[class_row(creature.class_index)];
}

int spell_stat_index(const creature_record& creature) {
    return creature.stat_index[magic_of(creature).spell_stat];
}

// Counts the levels by which the mount exceeds riding skill / 100 + 10. A level 50 mount under a
// skill of 2000 gives 50 - 20 - 10 = 20; a mount within reach gives 0, not a bonus.
int riding_penalty(const creature_record& creature) {
    if (!creature.is_riding()) return 0;
    const int mount_level = species_info[monster_list[creature.mount_index].species].level;
    return std::max(mount_level - creature.skill_proficiency[Proficiency::riding] / 100 - 10, 0);
}

int class_penalty(const creature_record& creature, Realm realm) {
    int penalty = 0;
    if (is_one_of(creature.class_index, Class::mage, Class::priest) && realm != creature.first_realm) penalty += 5;
    // Each hand flagged with an unsuited weapon adds 25. A priest can collect both penalties: one
    // such weapon and a spell outside the first realm make 30.
    if (is_one_of(creature.class_index, Class::priest, Class::sorcerer))
        penalty += 25 * static_cast<int>(std::ranges::count(creature.unsuited_weapon, true));
    return penalty;
}

bool is_estranged_from(const creature_record& creature, Realm realm) {
    if (is_good_realm(realm)) return creature.alignment_axes[Alignment::good] < 0;
    if (is_one_of(realm, Realm::death, Realm::daemon, Realm::hex)) return creature.alignment_axes[Alignment::evil] < 0;
    return realm == Realm::nature && creature.alignment_axes[Alignment::balance] < -50;
}

} // namespace

const char* spell_rank_name(int experience) {
    if (experience >= spell_exp::master) return "[達人]";
    if (experience >= spell_exp::expert) return "[エキスパート]";
    if (experience >= spell_exp::skilled) return "[熟練者]";
    return experience >= spell_exp::novice ? "[入門者]" : "[初心者]";
}

bool casts_without_study(const creature_record& creature) {
    return is_one_of(creature.class_index, Class::sorcerer, Class::red_mage);
}

bool has_spell_bit(const creature_record& creature, const std::array<std::uint32_t, 2>& words, Realm realm, int spell) {
    // Word 1 belongs to the second realm and word 0 answers for any other, so a realm the creature
    // lacks reads the first realm's bits. Callers must rule that out where it matters. The shift
    // binds tighter than `&`, and `spell` must stay below 32.
    return (words[realm == creature.second_realm ? 1 : 0] >> spell & 1) != 0;
}

// The two classes that cast without study have a fixed proficiency and no stored one is read. For
// others the second realm's values follow the first realm's in one array, hence the offset; a
// foreign realm counts as 0.
int spell_skill_exp(const creature_record& creature, Realm realm, int spell) {
    if (creature.class_index == Class::sorcerer) return spell_exp::master;
    if (creature.class_index == Class::red_mage) return spell_exp::skilled;
    if (realm == creature.first_realm) return creature.spell_proficiency[spell];
    return realm == creature.second_realm ? creature.spell_proficiency[spells_per_realm + spell] : 0;
}

int adjusted_spell_mana_cost(const creature_record& creature, Realm realm, int spell, int base_cost) {
    if (realm == Realm::none) return creature.low_cost_spells ? (3 * base_cost + 3) / 4 : base_cost;
    const int quarters = creature.low_cost_spells ? 3 : 4;
    // The 2399 rounds up before the division. A base cost of 10 at experience 1400 gives (24000 +
    // 2399) * 4 / 9600 = 10, while at 0 it gives 16. A realm spell costs at least 1 even if its
    // base is 0, unlike a power passed with `Realm::none`.
    return std::max(((3800 - spell_skill_exp(creature, realm, spell)) * base_cost + 2399) * quarters / 9600, 1);
}

int base_fail_chance(const creature_record& creature, int power_fail, int power_level) {
    // The result may be negative or above 100. With a fail of 40, power level 10, creature level
    // 20 and a stat bonus of 3, it is 40 + 3 * (10 - 20 - 3 + 1) = 4.
    return power_fail +
           3 * (power_level - creature.level - entry_or_last(spell_stat_bonus, spell_stat_index(creature)) + 1);
}

int bounded_fail_chance(const creature_record& creature, int chance) {
    return bounded_fail_chance(creature, chance, magic_of(creature).spell_stat);
}

int bounded_fail_chance(const creature_record& creature, int chance, Stat stat) {
    chance = std::max(chance, stat_minimum_fail(creature, stat));
    // Stun is added after the stat's floor, so it always weighs in, and the cap comes last: a
    // floor of 99 still ends as 95.
    if (creature.timed_stun != 0) chance += creature.timed_stun > 50 ? 25 : 15;
    return std::min(chance, 95);
}

int stat_fail_bonus(const creature_record& creature, Stat stat) {
    return entry_or_last(spell_stat_bonus, creature.stat_index[stat]);
}

int stat_minimum_fail(const creature_record& creature, Stat stat) {
    return entry_or_last(spell_minimum_fail, creature.stat_index[stat]);
}

int apply_fail_rate_modifiers(const creature_record& creature, int chance) {
    chance += creature.casting_penalty + (creature.high_fail_spells ? 20 : 0);
    // The two reductions do not simply add up: low fail alone takes off 3, low cost alone 2, and
    // both together 4.
    if (creature.low_fail_spells) return chance - (creature.low_cost_spells ? 4 : 3);
    return chance - (creature.low_cost_spells ? 2 : 0);
}

int realm_spell_fail_chance(const creature_record& creature, Realm realm, int spell) {
    const ClassMagic& magic = magic_of(creature);
    if (magic.book_kind == Tval::none) return 100;
    if (realm == Realm::hissatsu) return 0;

    const spell_row row = realm_spell_row(creature.class_index, realm, spell);
    int chance =
        base_fail_chance(creature, row.fail, row.level) + riding_penalty(creature) + class_penalty(creature, realm);
    // Each missing point of mana adds 5, measured against the adjusted cost rather than the one in
    // the table.
    chance += 5 * std::max(adjusted_spell_mana_cost(creature, realm, spell, row.mana) - creature.mana, 0);
    chance = apply_fail_rate_modifiers(creature, chance);
    if (is_estranged_from(creature, realm)) chance += magic.spell_stat == Stat::wisdom ? 10 : 4;
    // This floor is applied before the last deductions, so a master of the spell can still get
    // from 5 down to 3.
    if (magic.spell_flags.has(MagicFlag::minimum_fail)) chance = std::max(chance, 5);
    chance = bounded_fail_chance(creature, chance);

    // Mastery and the casting states count once more, beyond the bounds.
    const int experience = spell_skill_exp(creature, realm, spell);
    chance -= (experience >= spell_exp::expert) + (experience >= spell_exp::master) + creature.low_cost_spells;
    return std::max(chance + (creature.high_fail_spells ? 5 : 0), 0);
}

bool realm_spell_available(Realm realm, int spell, bool learned_only, bool studying) {
    const creature_record& player = player_creature;
    if (realm_spell_row(player.class_index, realm, spell).level > player.level) return false;
    if (has_spell_bit(player, player.spell_forgotten_bits, realm, spell)) return false;
    if (casts_without_study(player)) return true;
    // A learned spell can be chosen unless the player is studying, an unlearned one unless
    // `learned_only` is set.
    return has_spell_bit(player, player.spell_learned_bits, realm, spell) ? !studying : !learned_only;
}

// Below novice the gain is a sure 5; after that the conditions turn into 1 or 0, and at master
// nothing is gained. For a level 28 caster and a level 30 spell, a `current_level` of 26 allows a
// gain up to expert (31 > 28 and 31 > 30), but not beyond it, where 26 > 30 fails.
int upkeep_practice_gain(const creature_record& caster, int proficiency, int spell_level) {
    if (proficiency < spell_exp::novice) return 5;
    if (proficiency < spell_exp::skilled) return one_in(2) && current_level > 4 && current_level + 10 > caster.level;
    if (proficiency < spell_exp::expert) {
        return one_in(5) && current_level + 5 > caster.level && current_level + 5 > spell_level;
    }
    if (proficiency < spell_exp::master) {
        return one_in(5) && current_level + 5 > caster.level && current_level > spell_level;
    }
    return 0;
}
