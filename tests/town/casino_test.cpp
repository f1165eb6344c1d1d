#include <algorithm>

#include "core/saved_screen.h"
#include "core/text.h"
#include "support/game_test.h"
#include "town/casino.h"

namespace {

class Casino : public GameTest {
protected:
    Casino() {
        player.level = 10;
        player.gold = 1000;
    }

    /// Plays one game for the stake and declines another.
    void play_once(int code, const std::string& stake, std::vector<std::string> moves) {
        std::vector<std::string> answers = {stake + "\r"};
        answers.insert(answers.end(), moves.begin(), moves.end());
        answers.push_back("n");
        answer_in_turn(answers);
        casino_action(code);
        EXPECT_EQ(screen_saved_count, 0);
    }

    /// The multiple of the stake that the result column showed when another game was offered; 0 for a loss.
    int odds_shown() const {
        if (last_question.size() < 19 || !contains_text(last_question[18], "もう一度")) return -1;
        if (!contains_text(last_question[16], "あなたの勝ち")) return 0;
        const std::string_view label = "倍率: ";
        const auto at = find_substring_sjis(last_question[17], label);
        return at ? leading_number(std::string_view(last_question[17]).substr(*at + label.size())) : -1;
    }
};

struct GameCase {
    const char* name;
    int code;
    std::vector<std::string> moves; ///< Keys that the game itself asks for.
    std::vector<int> odds;          ///< What a win may pay.
};

// A game takes the stake, pays odds times it on a win, and the win agrees with what the screen says.
TEST_F(Casino, EveryGameSettlesTheStakeAsItsScreenSays) {
    const GameCase cases[] = {
        {"in-between", 12, {}, {4}},
        {"craps", 14, {" ", " ", " ", " ", " ", " ", " ", " "}, {2}},
        {"roulette", 15, {"3\r"}, {9}},
        {"dice slots", 16, {}, {2, 5, 10, 20, 50, 200, 1000}},
        {"poker, keeping the hand", 43, {" "}, {1, 4, 8, 12, 16, 80, 200, 400, 3000}},
        {"poker, changing two cards", 43, {"4", " ", "4", " ", "2", " "}, {1, 4, 8, 12, 16, 80, 200, 400, 3000}},
    };
    for (int round = 0; round < 6; ++round) {
        for (const GameCase& game : cases) {
            player.gold = 1000;
            play_once(game.code, "100", game.moves);
            const int odds = odds_shown();
            ASSERT_GE(odds, 0) << game.name;
            if (odds > 0) {
                EXPECT_TRUE(std::ranges::find(game.odds, odds) != game.odds.end()) << game.name << odds;
            }
            EXPECT_EQ(player.gold, 1000 - 100 + odds * 100) << game.name;
            EXPECT_TRUE(said(player.gold < 1000 ? "金をスッてしまったな" : "今回は儲けたな")) << game.name;
        }
    }
}

struct StakeCase {
    int gold;
    const char* stake;
    const char* reply;
    int staked; ///< 0 when the player is thrown out.
};

TEST_F(Casino, StakesAreHeldToTheGoldAndTheLevel) {
    const StakeCase cases[] = {
        {1000, "5000", "おい！金が足りないじゃないか！出ていけ！", 0},
        {5000, "3000", "2000ゴールドだけ受けよう。残りは取っときな。", 2000},
        {1000, "0", "ＯＫ、１ゴールドからはじめよう。", 1},
        {1000, "  40", "", 40},
        {1000, "1000", "", 1000},
    };
    for (const StakeCase& test : cases) {
        player.gold = test.gold;
        answer_in_turn({std::string(test.stake) + "\r", "n"});
        casino_action(12);
        EXPECT_EQ(screen_saved_count, 0) << test.stake;
        if (*test.reply != '\0') {
            EXPECT_TRUE(said(test.reply)) << test.stake;
        }
        if (test.staked == 0) {
            EXPECT_EQ(player.gold, test.gold) << test.stake;
        } else {
            EXPECT_EQ(player.gold, test.gold - test.staked + odds_shown() * test.staked) << test.stake;
        }
    }
}

TEST_F(Casino, TheHouseSendsThePennilessAway) {
    player.gold = 0;
    casino_action(14);
    EXPECT_TRUE(said("おい！おまえ一文なしじゃないか！こっから出ていけ！"));
    EXPECT_EQ(screen_saved_count, 0);
}

TEST_F(Casino, PlayEndsWhenTheGoldCannotCoverTheStake) {
    // The whole purse on in-between, again and again: the first loss leaves nothing to stake.
    player.gold = 100;
    answer_in_turn({"100\r", "y", "y", "y", "y", "y", "y", "y", "y", "y", "y", "y", "y"});
    casino_action(12);
    EXPECT_TRUE(said("おい！金が足りないじゃないか！ここから出て行け！"));
    EXPECT_EQ(player.gold % 100, 0);
    EXPECT_LT(player.gold, 100);
    EXPECT_EQ(screen_saved_count, 0);
}

TEST_F(Casino, RouletteNumbersOutOfRangeAreMovedToTheEnds) {
    const std::pair<const char*, const char*> cases[] = {{"-3\r", "0番にしとくぜ。"},
                                                         {"12\r", "ＯＫ、9番にしとくぜ。"}};
    for (const auto& [answer, reply] : cases) {
        answer_in_turn({"10\r", answer, "n"});
        casino_action(15);
        EXPECT_TRUE(said(reply)) << answer;
    }
}

} // namespace
