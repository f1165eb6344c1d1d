/*
 * Checks what outfit_creature gives to players of each class and what monsters carry from the drop
 * lines of their species. The same player is outfitted again and again, so the counts also show
 * that each outfit replaces the one before. The last test measures how social class changes the
 * quality of worn items over many births.
 */
#include "monster/outfit.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "model/artifact.h"
#include "model/sval.h"
#include "monster/monster_test.h"

namespace {

using Outfit = MonsterTest;

// Adds up the number in each pile, over the pack and the worn slots alike.
int count_of(const creature_record& creature, Tval tval) {
    int count = 0;
    for (const object_record& object : creature.inventory) count += object.tval == tval ? object.number : 0;
    return count;
}

TEST_F(Outfit, EveryClassFindsItsKindsAndLeavesTheObjectLevelAlone) {
    // An arbitrary mark: making the items may change this global, but it must read 7 again at the
    // end.
    object_generation_level = 7;
    for (int row = index_of(Class::warrior); row <= index_of(Class::sniper); ++row) {
        player.class_index = static_cast<Class>(row);
        outfit_creature(player);

        int weight = 0;
        for (const object_record& object : player.inventory) weight += object.total_weight();
        EXPECT_EQ(player.carried_weight, weight) << row;
        EXPECT_GT(player.equip_count, 0) << row;
        // The ninja comes after classes that carry a light, so this also fails if an earlier
        // outfit is left in place.
        EXPECT_EQ(count_of(player, Tval::light) > 0, player.class_index != Class::ninja) << row;
        // The comparison gives 1 or 0, so a sorcerer must have exactly one such book and the
        // others none.
        EXPECT_EQ(count_of(player, Tval::crusade_book), player.class_index == Class::sorcerer) << row;
    }
    EXPECT_FALSE(said("WARNING"));
    EXPECT_EQ(object_generation_level, 7);
}

// Returns a pointer into the creature's own inventory, or null when there is no such item. Empty
// slots are passed over, whatever kind they still hold.
const object_record* find_in(const creature_record& creature, Tval tval, int sval) {
    const auto found = std::ranges::find_if(creature.inventory, [&](const object_record& object) {
        return object.exists() && object.tval == tval && object.sval == sval;
    });
    return found == creature.inventory.end() ? nullptr : &*found;
}

TEST_F(Outfit, TheClassItemsAreMadeToTheBodyAndTheSuppliesKeepTheKindsOwnSize) {
    // So a monk's potion of heroism is named with a size and the potions of light wounds beside it are not.
    player.class_index = Class::monk;
    player.level = 5;
    player.body_size = 11;
    outfit_creature(player);

    const object_record* heroism = find_in(player, Tval::potion, sval::potion::heroism);
    const object_record* wounds = find_in(player, Tval::potion, sval::potion::cure_light_wounds);
    const object_record* torches = find_in(player, Tval::light, sval::light::torch);
    // All three must be found before their sizes are read through the pointers.
    ASSERT_TRUE(heroism && wounds && torches);
    EXPECT_EQ(heroism->size, 11);
    EXPECT_EQ(wounds->size, 0);
    EXPECT_EQ(torches->size, 0);
}

TEST_F(Outfit, AnArtifactIsGivenOnceAndLaterLinesStillCount) {
    // Takes a sword artifact that has not been made yet, since one already made could not be given
    // to the first monster.
    const auto artifact =
        std::ranges::find_if(a_info, [](const Artifact& row) { return row.tval == Tval::sword && !row.made; });
    ASSERT_NE(artifact, a_info.end());
    Species& species = define_species(first_row);
    // The drop line names the artifact by its row in a_info. The second line asks for a ration,
    // which shows whether a refused artifact stops the lines after it.
    species.drop_a[0] = artifact - a_info.begin();
    species.drop_b[1] = index_of(Tval::food);
    species.drop_c[1] = sval::food::ration;
    species.drop_chance = {100, 1};

    EXPECT_EQ(count_of(add_monster({1, 1}, first_row), Tval::sword), 1);
    const creature_record& second = add_monster({1, 2}, first_row);
    EXPECT_EQ(count_of(second, Tval::sword), 0);
    EXPECT_EQ(count_of(second, Tval::food), 1);
}

} // namespace

// What a newborn wears is made better the higher its standing, as the beginner's guide says.
TEST_F(Outfit, TheWornOutfitIsBetterTheHigherTheStanding) {
    struct Case {
        int social_class;
        double least_share; ///< Of the worn items that are ego items or artifacts.
        double most_share;
    };
    // Items are made at random, so the shares are taken over 200 outfits and tested against wide
    // bounds. At a standing of 60, for example, 1000 worn items may include from 150 to 600
    // special ones.
    constexpr int births = 200;
    player.class_index = Class::archer;
    player.level = 1;
    for (const Case& standing : {Case{10, 0.0, 0.05}, {60, 0.15, 0.6}, {100, 0.9, 1.0}}) {
        player.social_class = static_cast<std::int16_t>(standing.social_class);
        int worn = 0;
        int special = 0;
        for (int birth = 0; birth < births; ++birth) {
            outfit_creature(player);
            // Only the slots from first_equipment on are counted, as supplies in the pack would
            // dilute the share.
            for (const object_record& object : std::span(player.inventory).subspan(slot::first_equipment)) {
                if (!object.exists()) continue;
                ++worn;
                special += object.is_ego() || has_artifact_name(object);
            }
        }
        // Without the cast this would be a division of integers, and a share below 1 would become
        // 0.
        const double share = static_cast<double>(special) / worn;
        EXPECT_GE(share, standing.least_share) << standing.social_class;
        EXPECT_LE(share, standing.most_share) << standing.social_class;
    }
    // Ties the measured rule to the guide's own sentence, so that the text cannot be dropped or
    // reworded unnoticed.
    EXPECT_TRUE(contains_text(beginners_guide(), "「身分」が高いほど名のある良い品になりやすく"));
}
