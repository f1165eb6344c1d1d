/*
 * Checks three properties of the creature record: what a wipe leaves behind, which record counts
 * as the player, and which body slots a creature has. The wipe and slot tests work on local
 * records, so nothing carries over between them. The player test changes the global records, and
 * it saves player_creature first and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "creature/birth/birth.h"
#include "model/creature.h"

namespace {

TEST(CreatureRecord, AResetRecordIsNobodyYet) {
    creature_record creature;
    creature.name = "old";
    creature.level = 30;
    // These four fields are dirtied first, so that a wipe which skips the strings, the arrays or
    // the inventory would show up below.
    creature.imitated_powers[3] = 7;
    creature.inventory[slot::first_hand].kind = 5;
    wipe_creature(creature);

    EXPECT_TRUE(creature.name.empty());
    EXPECT_EQ(std::tie(creature.race1, creature.race2), std::tuple(Race::none, Race::none));
    EXPECT_EQ(creature.class_index, Class::none);
    EXPECT_EQ(creature.personality, Personality::none);
    EXPECT_EQ(creature.patron, 30000);
    EXPECT_EQ(creature.sex, Sex::unchosen);
    EXPECT_EQ(std::tie(creature.level, creature.level_highest, creature.food), std::tuple(1, 1, 9999));
    EXPECT_EQ(std::tie(creature.regeneration_percent, creature.pet_keep_distance), std::tuple(100, 6));
    EXPECT_EQ(creature.pet_option_flags.word(), 28);
    EXPECT_EQ(std::tie(creature.visited_towns, creature.recall_target_dungeon), std::tuple(1U, 2));
    EXPECT_TRUE(creature.arena_exit_open);
    EXPECT_EQ(creature.spell_learn_order, (filled_array<std::uint8_t, 64>(99)));
    // Unused power entries hold -1 rather than 0, while their levels in the next check go back to
    // plain zeros.
    EXPECT_EQ(creature.imitated_powers, (filled_array<std::int16_t, 16>(-1)));
    EXPECT_EQ(creature.imitated_power_levels, (std::array<std::int16_t, 16>{}));
    for (const object_record& object : creature.inventory) EXPECT_FALSE(object.exists());
}

// The copy carries the same set flag as the original and is still refused, so the flag alone is
// not enough: the record must also be player_creature itself. Clearing the flag there is refused
// too, and so is a null pointer.
TEST(CreatureRecord, OnlyThePlayersOwnRecordIsThePlayer) {
    const creature_record kept = player_creature;
    player_creature.player_flag = true;
    previous_character = player_creature;
    EXPECT_TRUE(is_player_creature(player_creature));
    EXPECT_FALSE(is_player_creature(previous_character));
    EXPECT_FALSE(is_player_creature(nullptr));
    player_creature.player_flag = false;
    EXPECT_FALSE(is_player_creature(player_creature));
    player_creature = kept;
}

TEST(CreatureRecord, BodySlotsNeedEnoughHandsHeadsAndTails) {
    creature_record creature;
    for (int which = slot::first_equipment; which < slot::count; ++which) {
        // With no hands, heads or tails set, just the slots after the six hand slots and before
        // the first head slot remain.
        const bool always = which >= slot::first_hand + 6 && which < slot::first_head;
        EXPECT_EQ(creature_has_body_slot(which, creature), always) << which;
    }

    struct Case {
        int hands, heads, tails;
        std::vector<int> present;
    };
    // Three hands give 24 to 26, and two heads give 39, 40, 42 and 43, one slot in each group of
    // three. Slot 45 is present even with no tail, while 46 needs one.
    for (const Case& body : {Case{1, 1, 0, {24, 39, 42, 45}}, Case{3, 2, 1, {24, 25, 26, 39, 40, 42, 43, 45, 46}},
                             Case{6, 3, 1, {24, 25, 26, 27, 28, 29, 39, 40, 41, 42, 43, 44, 45, 46}}}) {
        creature.hand_count = body.hands;
        creature.head_count = body.heads;
        creature.tail_count = body.tails;
        for (int which : {24, 25, 26, 27, 28, 29, 39, 40, 41, 42, 43, 44, 45, 46}) {
            const bool expected = std::ranges::find(body.present, which) != body.present.end();
            EXPECT_EQ(creature_has_body_slot(which, creature), expected) << body.hands << " hands, slot " << which;
        }
    }
}

} // namespace
