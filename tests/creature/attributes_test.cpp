/*
 * Checks the rules that turn a creature's species, races, sex, class and realms into traits,
 * resistances, body size, hit points and titles. The fixture empties the race and species tables,
 * and a test fills in just the entries that matter to it before calling the rule. A result can
 * thus be traced to a few numbers, not to the game's data files. The rules read the global tables
 * as well as the creature, so both have to be set before the call.
 */
#include "creature/attributes.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "core/random.h"
#include "creature/body.h"
#include "creature/class_table.h"
#include "creature/karma.h"
#include "creature/kinds.h"
#include "creature/resistance.h"
#include "creature/titles.h"
#include "creature/traits.h"
#include "data/condition.h"
#include "data/edit/keywords.h"
#include "data/realm_names.h"
#include "model/creature.h"

namespace {

// A trait is held from the gain level up to, but not including, the lose level. The defaults of 1
// and 61 thus cover levels 1 to 60.
void give(trait_level_table& table, Trait trait, int gain = 1, int lose = 61) {
    table.gain[index_of(trait)] = gain;
    table.lose[index_of(trait)] = lose;
}

/// A pure human of species 1, in tables that are otherwise blank.
class CreatureRules : public testing::Test {
protected:
    // The fixed seed makes the tests with random rolls repeatable. Both races are set alike
    // because that is what makes a creature pure, and the two names are there for the composed
    // titles.
    CreatureRules() {
        seed_random(1);
        rng_simple_mode = false;
        race_info.reset(race_count);
        species_info.reset(2);
        race_info[Race::human].name = "人間";
        race_info[Race::barbarian].name = "蛮族";
        creature.species = 1;
        creature.race1 = creature.race2 = Race::human;
    }

    // A reference into the global table, so that give changes what the rules will read.
    trait_level_table& species_traits() { return species_info[1].trait_levels; }

    creature_record creature;
};

TEST_F(CreatureRules, TraitsLastFromTheGainLevelUntilTheLoseLevel) {
    give(species_traits(), Trait::flies, 5, 20);
    for (const auto& [level, expected] : {std::pair{4, false}, {5, true}, {19, true}, {20, false}}) {
        creature.level = level;
        EXPECT_EQ(creature_has_trait(Trait::flies, creature), expected) << level;
    }
}

TEST_F(CreatureRules, MixedRacesUseOnlyTheMixedTraitTables) {
    give(race_info[Race::human].pure_traits, Trait::flies);
    give(race_info[Race::elf].mixed_traits, Trait::swims);
    EXPECT_TRUE(creature_has_trait(Trait::flies, creature));

    // A second race that differs is enough to switch tables: the pure trait of the human is lost
    // although race1 is still human, and the elf's mixed trait takes effect. With no race at all
    // neither table applies.
    creature.race2 = Race::elf;
    EXPECT_FALSE(creature_has_trait(Trait::flies, creature));
    EXPECT_TRUE(creature_has_trait(Trait::swims, creature));

    creature.race1 = creature.race2 = Race::none;
    EXPECT_FALSE(creature_has_trait(Trait::swims, creature));
}

TEST_F(CreatureRules, WeaknessesAndResistancesMultiply) {
    // Physical damage starts from a tenth even without armour; at an armour class of 250 below,
    // the 100 falls to 40.
    EXPECT_EQ(damage_after_resistance(Element::physical, creature, 1000), 100);

    give(species_traits(), Trait::weak_to_fire);
    give(species_traits(), Trait::resists_fire, 50);
    give(race_info[Race::human].pure_traits, Trait::resists_light);
    tally_resistance_flags(creature);
    creature.defence_bits = DefenceBit::form_demon;
    creature.timed_wraith_form = 1;
    // A weakness adds a third and a resistance takes a third off, with fractions dropped: 1000
    // becomes 1333, and 2666 / 3 is 888. In the other order, 1000, 666 and 888, the result is the
    // same.
    EXPECT_EQ(damage_after_resistance(Element::fire, creature, 1000), 2666 / 3);
    EXPECT_EQ(damage_after_resistance(Element::light, creature, 1000), 888);
    EXPECT_EQ(damage_after_resistance(Element::dark, creature, 1000), 0);
    // Without a resistance the amount must come through unchanged. Ten million times a factor of
    // 1000 would already be too large for 32 bits.
    EXPECT_EQ(damage_after_resistance(Element::sound, creature, 10'000'000), 10'000'000);

    creature.immune_all = true;
    creature.armour_class = 250;
    // General immunity stops sound but not physical damage, which only the armour reduces.
    EXPECT_EQ(damage_after_resistance(Element::sound, creature, 1000), 0);
    EXPECT_EQ(damage_after_resistance(Element::physical, creature, 1000), 40);
}

TEST_F(CreatureRules, BodySizeIsTheFourthRootOfHeightTimesWeight) {
    // The root is rounded up, so 17 gives 3, and it stays between 1 and 2000. The true root in the
    // last case would be about 44721.
    EXPECT_EQ(integer_fourth_root(0, 5), 1);
    EXPECT_EQ(integer_fourth_root(16, 1), 2);
    EXPECT_EQ(integer_fourth_root(17, 1), 3);
    EXPECT_EQ(integer_fourth_root(2'000'000'000, 2'000'000'000), 2000);
}

// Lets a single comparison check all four columns and print them together when they differ.
std::array<int, 4> columns_of(const BodyMeasures& measures) {
    return {measures.height_base, measures.height_mod, measures.weight_base, measures.weight_mod};
}

TEST_F(CreatureRules, HeightAndWeightComeFromTheSpeciesOrElseFromTheRacesAndTheSex) {
    race_info[Race::human].sizes = {{166, 3, 54, 3}, {158, 3, 50, 3}};
    race_info[Race::elf].sizes = {{172, 4, 50, 3}, {163, 3, 46, 2}};
    race_info[Race::dwarf].sizes = {{134, 3, 66, 4}, {127, 3, 61, 3}};
    constexpr BodySizes own_male_sizes = {{200, 5, 100, 6}, {}};
    // Means are rounded down. For a female of human and elf the height is (158 + 163) / 2 = 160
    // and the weight range (3 + 2) / 2 = 2. For a sexless human the height is (166 + 158) / 2 =
    // 162 and its range 3 + 3 = 6.
    const struct {
        Race race1;
        Race race2;
        Sex sex;
        BodySizes species;
        std::array<int, 4> expected;
    } cases[] = {
        {Race::human, Race::human, Sex::male, {}, {166, 3, 54, 3}},
        {Race::human, Race::human, Sex::female, {}, {158, 3, 50, 3}},
        // Without a sex, the mean of both and the range of both.
        {Race::human, Race::human, Sex::sexless, {}, {162, 6, 52, 6}},
        // A child of two races is of a size between theirs, and no more varied than they are.
        {Race::human, Race::elf, Sex::female, {}, {160, 3, 48, 2}},
        {Race::human, Race::elf, Sex::male, {}, {169, 3, 52, 3}},
        {Race::human, Race::elf, Sex::both, {}, {164, 6, 50, 5}},
        {Race::human, Race::dwarf, Sex::male, {}, {150, 3, 60, 3}},
        {Race::elf, Race::dwarf, Sex::female, {}, {145, 3, 53, 2}},
        // A species' own columns count only for the sex they are given for.
        {Race::human, Race::elf, Sex::male, own_male_sizes, {200, 5, 100, 6}},
        {Race::human, Race::elf, Sex::female, own_male_sizes, {160, 3, 48, 2}},
        // A race without sizes gives a small body in place of none.
        {Race::barbarian, Race::barbarian, Sex::male, {}, {30, 10, 30, 5}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << index_of(test.race1) << "+" << index_of(test.race2) << " sex "
                                        << static_cast<int>(test.sex));
        // Set afresh in each case, or the species' own columns of one case would decide the next.
        species_info[1].sizes = test.species;
        creature.race1 = test.race1;
        creature.race2 = test.race2;
        creature.sex = test.sex;
        EXPECT_EQ(columns_of(creature_body_measures(creature)), test.expected);
    }
}

TEST_F(CreatureRules, HugeBodiesDoNotWrapAround) {
    // The product of such a height and weight is 20,000,000,000, far beyond 32 bits.
    species_info[1].sizes.male = {50'000, 100, 400'000, 100};
    creature.sex = Sex::male;
    set_creature_height_weight(creature);
    EXPECT_NEAR(creature.height, 50'000, 400);
    EXPECT_NEAR(creature.weight, 400'000, 12'000);
}

TEST_F(CreatureRules, HitPointTablesStayInTheirBandEvenForTheFrailest) {
    creature.hit_die = 10;
    // Each pass rolls a new table, and its last entry has to lie in the band whatever the dice
    // gave.
    for (int roll = 0; roll < 50; ++roll) {
        roll_creature_hp_table(creature);
        EXPECT_GE(creature.hp_table.back(), 265);
        EXPECT_LE(creature.hp_table.back(), 436);
    }

    // The smallest body with a weak personality would push the die below 1, where it must stop.
    creature.body_size = 1;
    creature.personality = Personality::weak;
    set_creature_hit_dice(creature);
    EXPECT_EQ(creature.hit_die, 1);
}

TEST_F(CreatureRules, AMissingRaceHasTheNeutralExperienceFactor) {
    race_info[Race::human].mixed_exp = 110;
    // A missing race counts as 100 per cent, so the human's 110 stands alone here; with both races
    // missing only the class adds to 100.
    creature.race2 = Race::none;
    set_creature_exp_factor(creature);
    EXPECT_EQ(creature.exp_factor, 110);

    creature.race1 = Race::none;
    creature.class_index = Class::mage;
    set_creature_exp_factor(creature);
    EXPECT_EQ(creature.exp_factor, 100 + class_table[Class::mage].exp_factor);
}

TEST_F(CreatureRules, YoungMembersOfAGreatRaceHaveWeakerStats) {
    race_info[Race::human].base_level = 13;
    apply_race_level_stat_penalties(creature);
    EXPECT_EQ(creature.stat_bonus, (StatValues{-3, -3, -3, -3, -2, -4}));
}

TEST_F(CreatureRules, AnUndeadBeastIsEvilAndNoAnimal) {
    // The race table says nothing about the canine, so the answer comes from the race itself until
    // the zombie form overrides it.
    creature.race1 = creature.race2 = Race::canine;
    EXPECT_TRUE(is_animal_creature(creature));
    EXPECT_FALSE(is_evil_creature(creature));

    give(species_traits(), Trait::form_zombie);
    EXPECT_FALSE(is_animal_creature(creature));
    EXPECT_TRUE(is_evil_creature(creature));
}

TEST_F(CreatureRules, SomeClassPowersDependOnTheFirstRealm) {
    creature.class_index = Class::priest;
    creature.first_realm = Realm::death;
    EXPECT_TRUE(class_has_power(creature, Trait::class_smite_all_in_view));
    EXPECT_FALSE(class_has_power(creature, Trait::class_bless_weapon));
    EXPECT_FALSE(class_has_power(creature, Trait::class_hell_beam));
    EXPECT_FALSE(second_realm_choices(Class::priest, Realm::death).has(Realm::life));
}

TEST_F(CreatureRules, TitlesNameRacesFormsAndRealms) {
    EXPECT_EQ(compose_race_form_title(creature), "純血種の人間");
    creature.sex = Sex::female;
    // Human and elf have a word of their own for their child. Human and barbarian have none, so
    // that title is put together from the two names in the race table.
    creature.race2 = Race::elf;
    EXPECT_EQ(compose_race_form_title(creature), "ハーフエルフ(女性)");
    creature.race2 = Race::barbarian;
    EXPECT_EQ(compose_race_form_title(creature), "人間と蛮族の混血(女性)");
    give(species_traits(), Trait::form_vampire);
    creature.race2 = Race::human;
    EXPECT_EQ(compose_race_form_title(creature), "元人間の吸血鬼(女性)");

    creature.class_index = Class::mage;
    // A second realm without a first is not shown; once the first is set, both appear.
    creature.second_realm = Realm::chaos;
    EXPECT_EQ(compose_realm_title(creature), "メイジ");
    creature.first_realm = Realm::life;
    EXPECT_EQ(compose_realm_title(creature), "メイジ (生命, カオス)");
}

TEST_F(CreatureRules, EveryRealmNumberHasItsWords) {
    // Numbers without a realm, such as 15, 19 and 25, must still give words and not read past a
    // table. Their keyword reads back as 11, so the number itself does not survive the round trip.
    const struct {
        int realm;
        const char* name;
        const char* english;
        std::optional<int> from_keyword; ///< The realm that the data files' word for it reads as.
    } cases[] = {
        {0, "(なし)", "- none -", 0}, {10, "破邪", "Crusade", 10}, {15, "不明", "unknown", 11},
        {17, "武芸", "Kendo", 17},    {18, "呪術", "Hex", 18},     {19, "不明", "unknown", 11},
        {25, "不明", "unknown", 11},
    };
    for (const auto& test : cases) {
        const Realm realm = static_cast<Realm>(test.realm);
        EXPECT_STREQ(realm_name(realm), test.name) << test.realm;
        // The expression $REALM1 looks at the player, not at the fixture's creature.
        player_creature.first_realm = realm;
        EXPECT_EQ(evaluate_pref_expression("$REALM1"), test.english) << test.realm;
        EXPECT_EQ(find_keyword(realm_keywords, names_of(realm).keyword), test.from_keyword) << test.realm;
    }
    EXPECT_EQ(realm_keywords.size(), static_cast<std::size_t>(realm_count));
}

TEST_F(CreatureRules, OnlyTheHighestAuthorityOfEachElementIsNamed) {
    // Bits 1 and 3 both belong to fire, and bit 3 gives it IV; bits 25 and 27 belong to chaos, and
    // bit 27 gives it III. Light has bit 16 alone, its first rank.
    creature.authority_bits[0] = 1 << 1 | 1 << 3 | 1 << 16 | 1 << 25 | 1 << 27;
    EXPECT_EQ(compose_authority_text(creature), "火(IV)光(I)混沌(III)");
}

} // namespace
