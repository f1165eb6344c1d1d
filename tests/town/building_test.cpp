/*
 * Checks the judging of poker hands, the common path of building actions and a night at the inn.
 * An action goes through run_building_action, which looks at the player's standing, then at the
 * price, then runs the service by its code and takes the gold; a won final quest is settled after
 * that. The inn tests call inn_action directly and watch the turn counter, hit points, food and
 * the bounty target. Fixture tests share one building record, whose action slots are filled as
 * needed.
 */
#include "core/text.h"
#include "creature/experience.h"
#include "model/building.h"
#include "model/game_run.h"
#include "model/game_time.h"
#include "model/quest.h"
#include "model/species_id.h"
#include "support/game_test.h"
#include "town/bounty.h"
#include "town/building.h"
#include "town/casino/games.h"
#include "town/inn.h"

namespace {

constexpr int joker = joker_card;

/// Card of a value (0 ace to 12 king) in a suit (0-3).
constexpr int card(int value, int suit) {
    // Gives 0 to 51 without gaps: the ace of suit 0 is 0 and the king of suit 3 is 3 * 13 + 12 =
    // 51.
    return suit * 13 + value;
}

// The straight kind is 0 for none, 1 for a plain straight, 2 for a straight flush and 3 for a
// royal flush. The pair score runs 1 for a pair, 2 for two pairs, 3 for three of a kind, 4 for a
// full house and 7 for five of a kind.
struct HandCase {
    const char* name;
    PokerHand hand;
    int straight;
    bool flush;
    int pairs;
};

TEST(PokerHands, AreJudgedByTheirCards) {
    // An ace counts low in a plain straight; ten to ace is accepted when the suits agree. The
    // joker also pairs with some card, so the royal flush that uses it has a pair score of 1, and
    // the straight kind has to be judged before the pairs.
    const HandCase cases[] = {
        {"ace low straight", {card(0, 0), card(1, 1), card(2, 2), card(3, 3), card(4, 0)}, 1, false, 0},
        {"ace high is no straight", {card(9, 0), card(10, 1), card(11, 2), card(12, 3), card(0, 0)}, 0, false, 0},
        {"royal with the joker", {card(9, 2), card(10, 2), card(11, 2), card(12, 2), joker}, 3, true, 1},
        {"natural royal", {card(0, 1), card(9, 1), card(10, 1), card(11, 1), card(12, 1)}, 3, true, 0},
        {"straight flush", {card(4, 3), card(5, 3), card(6, 3), card(7, 3), card(8, 3)}, 2, true, 0},
        {"two pairs", {card(3, 0), card(3, 1), card(7, 2), card(7, 3), card(9, 0)}, 0, false, 2},
        {"full house", {card(3, 0), card(3, 1), card(3, 2), card(7, 3), card(7, 0)}, 0, false, 4},
        {"five kings", {card(12, 0), card(12, 1), card(12, 2), card(12, 3), joker}, 0, false, 7},
        {"joker makes three", {card(5, 0), card(5, 1), card(8, 2), card(10, 3), joker}, 0, false, 3},
    };
    for (const HandCase& test : cases) {
        EXPECT_EQ(hand_straight_kind(test.hand), test.straight) << test.name;
        EXPECT_EQ(hand_is_flush(test.hand), test.flush) << test.name;
        EXPECT_EQ(hand_pair_score(test.hand), test.pairs) << test.name;
    }
}

class Buildings : public GameTest {
protected:
    Buildings() {
        building.name = "試しの館";
        building.member_classes.fill(Membership::customer);
        player.gold = 100;
    }

    // Fills one slot in all five parallel arrays. They are read by the same index, so a slot must
    // be set in each of them.
    void add_action(int slot, int code, int member_price, int other_price, Membership restriction) {
        building.action_letters[slot] = static_cast<char>('a' + slot);
        building.action_codes[slot] = static_cast<std::int16_t>(code);
        building.member_costs[slot] = member_price;
        building.other_costs[slot] = other_price;
        building.action_restrictions[slot] = restriction;
    }

    building_record building;
};

// Action codes of the building table: the ritual has no effect here beyond its message and price,
// which makes it a plain probe for charging.
constexpr int ritual_code = 41;
constexpr int recharge_one_code = 25;

TEST_F(Buildings, RefusalsTakeNothingAndARitualOnlyCharges) {
    struct Case {
        Membership class_standing;
        Membership restriction;
        int member_price;
        int other_price;
        const char* message;
        int gold_after;
    };
    // Members pay the first price and others the second. With 100 gold, the member asked for 150
    // is refused although others pay 10; the customer with the same prices pays 10 and keeps 90.
    const Case cases[] = {
        {Membership::none, Membership::customer, 0, 10, "それを選択する権利はありません！", 100},
        {Membership::customer, Membership::member, 0, 10, "それを選択する権利はありません！", 100},
        {Membership::member, Membership::none, 150, 10, "お金が足りません！", 100},
        {Membership::customer, Membership::customer, 150, 10, "平衡化の儀式を行なった。", 90},
        {Membership::member, Membership::member, 30, 500, "平衡化の儀式を行なった。", 70},
    };
    for (const Case& test : cases) {
        player.gold = 100;
        building.member_classes.fill(test.class_standing);
        add_action(0, ritual_code, test.member_price, test.other_price, test.restriction);
        run_building_action(building, 0);
        EXPECT_TRUE(said(test.message)) << test.message;
        EXPECT_EQ(player.gold, test.gold_after) << test.message;
    }
}

TEST_F(Buildings, TheWinningQuestCrownsTheWinnerAfterAnyAction) {
    // The quest is already rewarded when the action runs. The action itself is free, so what
    // follows comes from the check made after it.
    quest_list[quest_id::winning].status = QuestStatus::rewarded;
    add_action(0, 4, 0, 0, Membership::none);
    run_building_action(building, 0);
    EXPECT_TRUE(said("あなたはゲームをコンプリートしました。"));
    EXPECT_NE(winner_flag, 0);
    EXPECT_EQ(player.divine_rank, 1);
    EXPECT_FALSE(said("からの声が響いた。"));
}

TEST_F(Buildings, TheWinnersNewRankLetsAMortalAtTheLimitGainALevelAtOnce) {
    player.level = player.level_highest = player.level_max = 30;
    // The level limit is what holds the player at 30: the experience for the next level is already
    // there. Raising the limit to 31 must therefore bring the new level in the same call.
    player.exp = player.exp_max = static_cast<std::int32_t>(experience_to_pass_level(player, 30));
    quest_list[quest_id::winning].status = QuestStatus::rewarded;
    add_action(0, 4, 0, 0, Membership::none);
    run_building_action(building, 0);
    EXPECT_EQ(player.level_max, 31);
    EXPECT_EQ(player.level, 31);
    EXPECT_TRUE(said("レベル 31 にようこそ。"));
}

TEST_F(Buildings, RechargingIsOfferedWithoutGold) {
    // A listed price of 0 must let a player without gold in. The empty pack leaves nothing to
    // recharge, so no later charge can bring up the message.
    player.gold = 0;
    add_action(0, recharge_one_code, 0, 0, Membership::none);
    empty_inventory();
    run_building_action(building, 0);
    EXPECT_FALSE(said("お金が足りません！"));
}

struct RestCase {
    int hour;
    const char* text;
    bool new_day; ///< The night passes midnight, so the bounty office posts a new target.
};

TEST_F(Buildings, ARestEndsInTheEveningOrTheNextMorning) {
    ASSERT_TRUE(contains_text(beginners_guide(), "泊まってもお腹は減りませんが、満たされもしません。"));
    // A rest begun at 7 ends in the evening of the same day. From 20 it runs past midnight, and
    // from 3 midnight is already over, so the morning comes without a new target.
    const RestCase cases[] = {
        {7, "夕方を迎えた。", false}, {20, "新たな日を迎えた。", true}, {3, "新たな日を迎えた。", false}};
    // The full day added to the start turn keeps it positive: at hour 3 the offset is (3 - 6) / 24
    // of a day, an eighth of a day before the first turn. The 10 extra turns put the start off any
    // round hour.
    for (const RestCase& test : cases) {
        // The first turn of the game falls at six in the morning.
        turn_counter = turns_per_day + (test.hour - 6) * turns_per_day / 24 + 10;
        player.hp = 1;
        // The night neither feeds the guest nor makes it hungry, as the guide says.
        constexpr int hungry = 3000;
        player.food = hungry;
        // Both are cleared, so a target found after the rest was posted during that night.
        today_target_species = player.known_today_target = species_id::none;
        EXPECT_TRUE(inn_action(17));
        EXPECT_TRUE(said(test.text)) << test.hour;
        EXPECT_EQ(player.hp, player.max_hp);
        EXPECT_EQ(player.food, hungry) << test.hour;
        // The rest ends on an exact multiple, so the 10 extra turns from the start must be gone.
        EXPECT_EQ(turn_counter % 50000, 0);
        EXPECT_EQ(today_target_species != species_id::none, test.new_day) << test.hour;
    }
}

TEST_F(Buildings, APoisonedGuestPaysAndDoesNotRest) {
    player.timed_poisoned = 10;
    player.hp = 1;
    const int turn = turn_counter;
    // The result is true as it is for a real rest, though neither the hit points nor the clock
    // move.
    EXPECT_TRUE(inn_action(17));
    EXPECT_TRUE(said("あなたに必要なのは部屋ではなく、治療者です。"));
    EXPECT_EQ(player.hp, 1);
    EXPECT_EQ(turn_counter, turn);
}

} // namespace
