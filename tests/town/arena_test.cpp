/*
 * Checks the arena ladder and the monster battle bets by calling their building actions with
 * prepared answers. Neither fight is played out: starting one means setting flags that tell the
 * main loop to leave the building and the floor, and the tests read those flags. The ladder is
 * driven by one fight index, which decides the opponent, the ceremony and the final challenger.
 * Bets depend on a lineup with odds and on the turn it was drawn, so tests that need a known
 * lineup set that turn themselves.
 */
#include <limits>

#include "core/saved_screen.h"
#include "model/dungeon.h"
#include "model/floor_change_mode.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/species.h"
#include "support/game_test.h"
#include "town/arena.h"
#include "town/building.h"
#include "town/monster_battle.h"

namespace {

// These are the action codes that arena_action tells apart.
constexpr int next_opponent = 8;
constexpr int enter_arena = 10;

// Starts with the leave flags cleared, so that a flag found set afterwards comes from the action
// under test.
class Arena : public GameTest {
protected:
    Arena() {
        player.gold = 500;
        player.level = 20;
        leave_building = false;
        floor_change_mode = {};
    }

    // All three are needed: the arena flag says where the player goes, the other two get the
    // player out of the building and off the floor.
    bool fight_started() const { return in_arena && player.leaving_floor && leave_building; }
};

TEST_F(Arena, TheLadderNamesItsNextOpponent) {
    const std::pair<int, const char*> cases[] = {
        {0, "村相撲の大関 に挑戦するものはいないか？"},
        {arena_ceremony_index, "あなたは勝利者だ。 アリーナでのセレモニーに参加しなさい。"},
        {arena_challenger_index, "あなたはすべての敵に勝利した。"},
    };
    for (const auto& [index, text] : cases) {
        arena_fight_index = static_cast<std::int16_t>(index);
        arena_action(next_opponent);
        EXPECT_TRUE(said(text)) << index;
    }
}

// A null answer means that no question is expected, and a null text that no message is checked.
struct EntryCase {
    const char* name;
    int index;
    bool riding;
    Class class_index;
    const char* answer; ///< To the strongest challenger's question.
    const char* text;
    bool fights;
};

TEST_F(Arena, EnteringTheArena) {
    const EntryCase cases[] = {
        {"a ladder fight", 3, false, Class::warrior, nullptr, nullptr, true},
        {"on a pet", 3, true, Class::warrior, nullptr, "ペットに乗ったままではアリーナへ入れさせてもらえなかった。",
         false},
        {"a cavalryman on his mount", 3, true, Class::cavalry, nullptr, nullptr, true},
        {"the challenger, declined", arena_challenger_index, false, Class::warrior, "n", "残念だ。", false},
        {"the challenger, accepted", arena_challenger_index, false, Class::warrior, "y", nullptr, true},
        {"after everything", arena_challenger_index + 1, false, Class::warrior, nullptr,
         "あなたはアリーナに入り、しばらくの間栄光にひたった。", false},
    };
    for (const EntryCase& test : cases) {
        // The flags and the timed effect are set anew for each case, because an accepted fight
        // leaves them changed.
        in_arena = false;
        leave_building = player.leaving_floor = false;
        player.arena_exit_open = true;
        // A running effect, so that the check below can see that entering a fight ends it.
        player.timed_fast = 10;
        // Any index other than 0 counts as riding. Cavalry may enter mounted; the warrior on a pet
        // is turned away.
        player.mount_index = test.riding ? 1 : 0;
        player.class_index = test.class_index;
        arena_fight_index = static_cast<std::int16_t>(test.index);
        if (test.answer != nullptr) answer_in_turn({test.answer});
        arena_action(enter_arena);
        EXPECT_EQ(fight_started(), test.fights) << test.name;
        if (test.text != nullptr) {
            EXPECT_TRUE(said(test.text)) << test.name;
        }
        // A refused or declined entry has nothing more to check; the lines below describe a fight
        // that has begun.
        if (!test.fights) continue;
        EXPECT_FALSE(player.arena_exit_open) << test.name;
        EXPECT_EQ(player.timed_fast, 0) << test.name;
        EXPECT_TRUE(floor_change_mode.has(FloorChange::keep)) << test.name;
    }
    player.mount_index = 0;
}

TEST_F(Arena, TheChampionsCeremonyPaysOnce) {
    arena_fight_index = arena_ceremony_index;
    arena_action(enter_arena);
    // The prize of 1000000 is added to the 500 from the fixture. The index then moves on to the
    // challenger, so the next entry asks about that fight instead of paying again.
    EXPECT_EQ(player.gold, 1000500);
    EXPECT_EQ(arena_fight_index, arena_challenger_index);
    EXPECT_FALSE(fight_started());
    EXPECT_TRUE(said("スペースキーで続行"));
}

class Bets : public Arena {
protected:
    Bets() { deepest_level[1] = 30; }

    // Queues the answers, runs the betting screen and tells whether a bet was placed. The saved
    // screen count must be back at 0 on every way out, refusals included.
    bool bet(std::vector<std::string> answers) {
        answer_in_turn(std::move(answers));
        const bool placed = monster_battle_bets();
        EXPECT_EQ(screen_saved_count, 0);
        return placed;
    }
};

TEST_F(Bets, EveryLineupIsFitToFightAndFairlyPriced) {
    // Lineups are random, so a number of them are drawn.
    for (int round = 0; round < 30; ++round) {
        choose_battle_monsters();
        bool weak = false;
        for (int i = 0; i < battle_contestant_count; ++i) {
            const int number = battle_species[i];
            // An assertion, because the number is used as an index into the species table just
            // below.
            ASSERT_GT(number, 0);
            EXPECT_TRUE(battle_species_filter(number)) << number;
            for (int j = 0; j < i; ++j) EXPECT_NE(battle_species[j], number);
            weak |= species_info[number].level < 45;
            // Odds are in hundredths of the stake, so 101 is the least that pays back more than
            // was staked.
            EXPECT_GE(battle_odds[i], 101);
        }
        // The range from 1.6 to 15 times the stake is checked for lineups with at least one
        // monster below level 45; a lineup without one is held to the lower bound above alone.
        if (!weak) continue;
        for (const int odds : battle_odds) {
            EXPECT_GE(odds, 160);
            EXPECT_LE(odds, 1500);
        }
    }
}

struct BetCase {
    const char* name;
    int gold;
    std::vector<std::string> answers;
    const char* text;
    int stake; ///< 0 when no bet is placed.
};

TEST_F(Bets, AStakeLeavesForTheBattleWithItsPayoutSet) {
    // The first answer picks a contestant by number and the second is the stake. A stake of 5000
    // is within the purse of 9000, so the cut to 4000 comes from the house limit. The wrong key is
    // passed over, and ESC then leaves without a bet.
    const BetCase cases[] = {
        {"a plain bet", 500, {"2", "100\r"}, nullptr, 100},
        {"the whole purse", 500, {"1", "500\r"}, nullptr, 500},
        {"more than the purse", 500, {"1", "501\r"}, "おい！金が足りないじゃないか！出ていけ！", 0},
        {"more than the house takes", 9000, {"3", "5000\r"}, "4000ゴールドだけ受けよう。残りは取っときな。", 4000},
        {"nothing", 500, {"4", "0\r"}, "ＯＫ、１ゴールドでいこう。", 1},
        {"a wrong key, then ESC", 500, {"x", "\033"}, nullptr, 0},
        {"no money", 0, {}, "おい！おまえ一文なしじゃないか！こっから出ていけ！", 0},
    };
    for (const BetCase& test : cases) {
        player.gold = test.gold;
        in_monster_battle = leave_building = player.leaving_floor = false;
        // Marks the lineup as fresh, so the betting screen keeps the odds that the payout is
        // worked out from below.
        battle_lineup_turn = turn_counter;
        choose_battle_monsters();
        const bool placed = bet(test.answers);
        EXPECT_EQ(placed, test.stake > 0) << test.name;
        if (test.text != nullptr) {
            EXPECT_TRUE(said(test.text)) << test.name;
        }
        if (!placed) {
            EXPECT_EQ(player.gold, test.gold) << test.name;
            EXPECT_FALSE(in_monster_battle) << test.name;
            continue;
        }
        EXPECT_EQ(player.gold, test.gold - test.stake) << test.name;
        EXPECT_EQ(battle_stake, test.stake) << test.name;
        // Multiplied in 64 bits and rounded down. A stake of 1 at odds of 160 gives 160 / 100 = 1,
        // which would be no gain, so the payout is raised to stake + 1 = 2.
        const long long expected = static_cast<long long>(test.stake) * battle_odds[battle_chosen] / 100;
        EXPECT_EQ(battle_payout, std::max<long long>(expected, test.stake + 1)) << test.name;
        EXPECT_TRUE(in_monster_battle && player.leaving_floor && leave_building) << test.name;
        EXPECT_GE(player.energy_to_act, 1) << test.name;
    }
}

TEST_F(Bets, AHugePayoutIsCappedAtWhatAPurseHolds) {
    player.gold = 5000;
    battle_lineup_turn = turn_counter;
    // At these odds a stake of 4000 would pay 40 times the 32-bit maximum, so the result has to be
    // capped before it is stored.
    battle_odds = {std::numeric_limits<std::int32_t>::max(), 200, 200, 200};
    ASSERT_TRUE(bet({"1", "4000\r"}));
    EXPECT_EQ(battle_payout, std::numeric_limits<std::int32_t>::max());
}

TEST_F(Bets, TheLineupStaysForTwoThousandFiveHundredTurns) {
    choose_battle_monsters();
    battle_lineup_turn = turn_counter;
    const auto lineup = battle_species;
    // Exactly 2500 turns is still within the limit; one turn more brings a new lineup.
    turn_counter += 2500;
    bet({"\033"});
    EXPECT_EQ(battle_species, lineup);
    turn_counter += 1;
    bet({"\033"});
    // The turn is compared rather than the monsters, since a random draw could name the same ones
    // again.
    EXPECT_EQ(battle_lineup_turn, turn_counter);
}

} // namespace
