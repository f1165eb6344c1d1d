/*
 * Activates worn items through activate_item_step and checks the messages, the turn spent and the
 * recharge left in timeout. Items go straight into the first ring slot whatever their type, and
 * the returned ItemRef keeps naming that slot, so a test can alter or replace the object and
 * activate again. Directions and confirmations are queued with answer_in_turn before the
 * activation that asks for them. Several activations can fail by chance, and those tests repeat
 * the attempt until its effect shows.
 */
#include "magic/device/activation.h"

#include <limits>

#include "core/command_state.h"
#include "core/message.h"
#include "core/message_log.h"
#include "creature/timed_effects.h"
#include "effect/projection/capture.h"
#include "magic/device/capture_ball.h"
#include "magic/device/device_steps.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "object/make/make_object.h"
#include "support/game_test.h"

namespace {

class Activations : public GameTest {
protected:
    Activations() {
        empty_inventory();
        show_message();
        command_energy = 0;
    }

    /// Worn in the first ring slot, so that the item numbers work.
    ItemRef wear(object_record object) {
        // The slot is written without the checks of the wear command, which is how boots, armour
        // or a capture ball can sit in a ring slot.
        player.inventory[slot::first_ring] = object;
        ++player.equip_count;
        return ItemRef::in_inventory(player, slot::first_ring);
    }

    ItemRef wear_artifact(int artifact) {
        object_record object = make_plain_object(Tval::ring, sval::ring::protection);
        // The artifact number on a plain ring is enough to select the activation, so boots and
        // gear can be tested without building their real base items.
        object.name1 = static_cast<std::uint8_t>(artifact);
        return wear(object);
    }

    void activate(ItemRef item) {
        // A high device skill keeps failed attempts rare, though tests that need a success still
        // retry.
        player.skill_device = 250;
        command_direction = 0; // Each command asks afresh.
        activate_item_step(item);
    }
};

TEST_F(Activations, ACancelledDirectionCostsTheTurnButNoRecharge) {
    const ItemRef ring = wear_artifact(artifact_id::fire_ball_ring);
    // Escape at the direction question: the ring has already glowed and the turn is gone, but
    // timeout stays 0, so it can be tried again at once.
    answer_in_turn({"\033"});
    activate(ring);
    EXPECT_TRUE(said("指輪は深紅に輝いた..."));
    EXPECT_EQ(command_energy, normal_action_energy);
    EXPECT_EQ(ring->timeout, 0);

    answer_in_turn({"6"});
    activate(ring);
    EXPECT_GE(ring->timeout, 225);
    // The ring is still recharging from the shot before, so this attempt merely fizzles.
    activate(ring);
    EXPECT_TRUE(said("それは微かに音を立て、輝き、消えた..."));
}

TEST_F(Activations, ItemsWithoutAnActivationOfTheirOwn) {
    // This artifact gets the opening message, then neither a refusal nor a recharge. Both are
    // checked before the boots below bring up the refusal message themselves.
    const ItemRef ring = wear_artifact(6);
    activate(ring);
    EXPECT_TRUE(said("始動させた..."));
    EXPECT_FALSE(said("おっと、このアイテムは始動できない。"));
    EXPECT_EQ(ring->timeout, 0);

    player.inventory[slot::first_ring] = make_plain_object(Tval::boots, sval::boots::soft_leather);
    activate(ring);
    EXPECT_TRUE(said("おっと、このアイテムは始動できない。"));
}

TEST_F(Activations, TheEscapeRechargesEvenWhenThePlayerStays) {
    const ItemRef gear = wear_artifact(artifact_id::escape_gear);
    answer_in_turn({"n"});
    // Stops at the first attempt that sets a recharge, since a failed one leaves timeout at 0.
    // Answering n keeps the player on the floor, yet the full 35 turns are charged.
    for (int tries = 0; tries < 20 && gear->timeout == 0; ++tries) activate(gear);
    EXPECT_EQ(gear->timeout, 35);
    EXPECT_FALSE(player.leaving_floor);
}

TEST_F(Activations, DragonArmourOfAnUnlistedKindBreathesNothing) {
    object_record armour = make_plain_object(Tval::dragon_armour, sval::dragon_armour::elements);
    constexpr int unlisted_kind = 7;
    // The tval still marks it as dragon armour; the sval alone chooses the breath, and for this
    // value there is none, so no recharge starts either.
    armour.sval = unlisted_kind;
    const ItemRef worn = wear(armour);
    answer_in_turn({"6"});
    activate(worn);
    EXPECT_EQ(worn->timeout, 0);
    EXPECT_FALSE(said("ブレスを吐いた"));

    // Written through the reference, this changes the worn armour itself, and timeout is still 0,
    // so the next activation is not refused as recharging.
    worn->sval = sval::dragon_armour::fire;
    answer_in_turn({"6"});
    activate(worn);
    EXPECT_TRUE(said("あなたは火炎のブレスを吐いた。"));
    EXPECT_GE(worn->timeout, 200);
}

TEST_F(Activations, AnEmptyLanternOfIlluminationCostsNoTime) {
    object_record lantern = make_plain_object(Tval::light, sval::light::lantern);
    lantern.name2 = ego_id::light_illumination;
    // For a light, xtra4 is the fuel. With none left the activation ends with no energy spent,
    // unlike a cancelled direction, which costs the turn.
    lantern.xtra4 = 0;
    const ItemRef worn = wear(lantern);
    activate(worn);
    EXPECT_TRUE(said("燃料がない。"));
    EXPECT_EQ(command_energy, 0);
}

TEST_F(Activations, ElementalRingsBurstAndGuard) {
    const ItemRef ring = wear(make_plain_object(Tval::ring, sval::ring::fire));
    answer_in_turn({"6"});
    activate(ring);
    EXPECT_GT(player.timed_resist_fire, 0);
    EXPECT_GE(ring->timeout, 50);

    constexpr int unnamed_ring = 20;
    ring->sval = unnamed_ring;
    // Cleared because the first activation started a recharge, and a ring still recharging would
    // fizzle before its kind mattered.
    ring->timeout = 0;
    answer_in_turn({"6"});
    activate(ring);
    EXPECT_EQ(ring->timeout, 0) << "a ring of another kind asks for a direction and does nothing";
}

TEST_F(Activations, ACaptureBallHoldsAtMostWhatItsFieldsCanKeep) {
    creature_record& monster = add_monster({3, 7});
    // More than a signed 16-bit field can hold, the limit being 32767, so the ball has to cut the
    // number down.
    monster.hp = monster.max_hp = monster.base_max_hp = 40000;
    const ItemRef ball = wear(make_plain_object(Tval::capture_ball, sval::capture_ball::plain));
    const int monster_species = monster.species;
    // Filled by hand as if an earlier throw had caught this monster. The throw in direction 4
    // misses, and an empty ball afterwards shows that the old record was not taken over.
    capture_record = {.species = monster.species, .hp = 40000, .base_max_hp = 50000, .speed = 120};
    // A miss must not copy a catch of an earlier throw.
    answer_in_turn({"4"});
    activate(ball);
    EXPECT_EQ(ball->pval, 0);

    // One hit point left makes the catch likely but not certain, hence up to 30 tries, with the
    // recharge cleared before each.
    monster.hp = 1;
    answer_in_turn({"6"});
    for (int tries = 0; tries < 30 && ball->pval == 0; ++tries) {
        ball->timeout = 0;
        activate(ball);
    }
    // The ball keeps the species in pval, where 0 means empty. The rest of the test needs a full
    // ball, so it stops here if there was no catch.
    ASSERT_EQ(ball->pval, monster_species);
    EXPECT_EQ(ball->xtra5, std::numeric_limits<std::int16_t>::max());

    answer_in_turn({"6"});
    // Activating a full ball lets the monster out again; it returns with 32767 as its greatest hit
    // points instead of 40000.
    activate(ball);
    EXPECT_EQ(ball->pval, 0) << "released";
    const creature_record* released = monster_at({3, 7});
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->max_hp, std::numeric_limits<std::int16_t>::max());
}

TEST_F(Activations, PetsComeInTheOrderOfTheList) {
    creature_record& low = add_monster({1, 1}, 0, Placement::pet);
    creature_record& high = add_monster({1, 11}, 0, Placement::pet);
    high.hp = low.hp + 10;
    // The comparison takes indices, and add_monster gives references into monster_list, so the
    // distance from its start is the index.
    const int low_index = static_cast<int>(&low - monster_list.data());
    const int high_index = static_cast<int>(&high - monster_list.data());
    EXPECT_TRUE(compare_creatures_for_list(high_index, low_index));
    EXPECT_FALSE(compare_creatures_for_list(low_index, high_index));
    // A pet compared with itself yields true: the function answers "not after", which is weaker
    // than a strict "before".
    EXPECT_TRUE(compare_creatures_for_list(low_index, low_index));
}

// Each cure names the ailments in its own order, and their end messages come in that order.
TEST_F(Activations, CuresEndAilmentsInTheOrderOfTheirActivation) {
    struct Case {
        int artifact;
        const char* first;
        const char* second;
    };
    constexpr Case cases[] = {
        {artifact_id::heavenly_song, "やっと毒の痛みがなくなった。", "視界を取り戻した。"},
        {artifact_id::curing_gear, "やっと毒の痛みがなくなった。", "視界を取り戻した。"},
        {artifact_id::curing_boots, "恐怖を振り払った。", "やっと毒の痛みがなくなった。"},
    };
    for (const Case& c : cases) {
        // Slot and count are reset for each case, since wear_artifact raises equip_count every
        // time.
        player.inventory[slot::first_ring] = {};
        player.equip_count = 0;
        const ItemRef gear = wear_artifact(c.artifact);
        set_timed_blind(player, 10);
        set_timed_poisoned(player, 10);
        set_timed_afraid(player, 10);
        show_message();
        // Counted once the ailments have set in, so that the messages of their onset stay out of
        // the log read below.
        const int earlier = message_count();
        activate(gear);
        std::string log;
        // Age 0 is the newest message. With three new ones the loop takes ages 2, 1 and 0, which
        // puts them in the order they were shown.
        for (int age = message_count() - earlier - 1; age >= 0; --age) log += get_recent_message(age) + '\n';
        const auto first = log.find(c.first);
        const auto second = log.find(c.second);
        // Both must be found before they are compared: npos is the largest value, so a missing
        // second message would otherwise pass as coming later.
        ASSERT_NE(first, std::string::npos) << "artifact " << c.artifact;
        ASSERT_NE(second, std::string::npos) << "artifact " << c.artifact;
        EXPECT_LT(first, second) << "artifact " << c.artifact;
    }
}

} // namespace
