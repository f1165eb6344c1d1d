/*
 * Feeds hand-built creatures to the mana cost and fail chance functions and compares exact
 * results. The fail chance tests first reset m_info, the class table shared by the tests.
 */
#include "effect/spell/spell_cost.h"

#include <gtest/gtest.h>

#include "creature/stat_tables.h"
#include "model/class_magic.h"
#include "model/creature.h"

namespace {

TEST(SpellCost, FallsWithProficiencyAndTheLowCostState) {
    creature_record mage;
    mage.first_realm = Realm::life;
    mage.second_realm = Realm::chaos;
    // The second realm's spells follow the first's in one array, so this trains chaos spell 3 and
    // leaves life spell 3 untrained: 10 mana against 16.
    mage.spell_proficiency[spells_per_realm + 3] = spell_exp::master;
    EXPECT_EQ(adjusted_spell_mana_cost(mage, Realm::life, 3, 10), 16);
    EXPECT_EQ(adjusted_spell_mana_cost(mage, Realm::chaos, 3, 10), 10);
    mage.low_cost_spells = true;
    EXPECT_EQ(adjusted_spell_mana_cost(mage, Realm::chaos, 3, 10), 7);
    EXPECT_EQ(adjusted_spell_mana_cost(mage, Realm::none, 0, 10), 8);
}

TEST(SpellCost, FailChanceReadsTheLastRowForStatsBeyondTheTables) {
    m_info.reset(class_count);
    creature_record mage;
    mage.stat_index[Stat::strength] = stat_index_count - 1;
    EXPECT_EQ(base_fail_chance(mage, 70, 1), 13);
    EXPECT_EQ(bounded_fail_chance(mage, -5), 0);
    mage.timed_stun = 51;
    EXPECT_EQ(bounded_fail_chance(mage, -5), 25);
    EXPECT_EQ(bounded_fail_chance(mage, 80), 95);
}

TEST(SpellCost, FailChanceAddsItsPenaltiesAndMasteryCountsBeyondTheCap) {
    m_info.reset(class_count);
    m_info[Class::mage].book_kind = Tval::sorcery_book;
    m_info[Class::mage].spells[0][0] = {.level = 1, .mana = 10, .fail = 90};
    creature_record mage;
    mage.class_index = Class::mage;
    mage.first_realm = Realm::life;
    mage.stat_index[Stat::strength] = stat_index_of(18 + 220);
    mage.spell_proficiency[0] = spell_exp::master;
    const auto chance = [&] { return realm_spell_fail_chance(mage, Realm::life, 0); };

    mage.mana = 10;
    EXPECT_EQ(chance(), 31);
    // Mana 7 is three short of the spell's 10, which together with the negative good axis lifts
    // the chance from 31 to 50.
    mage.mana = 7;
    mage.alignment_axes[Alignment::good] = -1;
    EXPECT_EQ(chance(), 31 + 15 + 4);
    // The result is 93 and not the cap of 95, because mastery still counts after the cap.
    mage.casting_penalty = 100;
    EXPECT_EQ(chance(), 93);
}

} // namespace
