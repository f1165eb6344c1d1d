/*
 * Sets fields on the fixture's player, has the self-knowledge report or the list of timed effects
 * shown, and searches the rows kept in last_question for Japanese sentences. The keys that answer
 * each screen are queued before it is shown. The duration words are also checked alone, by index.
 */
#include <algorithm>

#include "effect/self_knowledge/self_knowledge.h"
#include "magic/power/mutation.h"
#include "model/creature.h"
#include "model/race.h"
#include "support/game_test.h"

namespace {

class SelfKnowledge : public GameTest {
protected:
    /// Shows the report and keeps the rows of its first page.
    std::vector<std::string> first_page() {
        answer_in_turn({" ", " ", " "});
        show_self_knowledge_report(player);
        return last_question;
    }
    bool page_shows(const std::vector<std::string>& rows, std::string_view text) {
        return std::ranges::any_of(rows,
                                   [text](const std::string& row) { return row.find(text) != std::string::npos; });
    }
};

TEST_F(SelfKnowledge, DurationWordsGrowWithTheTurnsLeft) {
    struct Case {
        int turns;
        int index;
    };
    // The pairs sit on both sides of a limit, and the limit itself belongs to the shorter word: 20
    // turns give index 2, 21 give 3.
    for (const Case& step : {Case{5, 0}, Case{6, 1}, Case{20, 2}, Case{21, 3}, Case{200, 5}, Case{201, 6}})
        EXPECT_EQ(duration_word_index(step.turns), step.index) << step.turns;
}

TEST_F(SelfKnowledge, AGnomeLearnsToTeleportAfterLevelFour) {
    player.race1 = Race::gnome;
    player.shape_kind = Shape::none;
    player.level = 5;
    EXPECT_TRUE(page_shows(first_page(), "あなたは範囲 6 以内にテレポートできる。(6 MP)"));
    player.level = 4;
    EXPECT_FALSE(page_shows(first_page(), "テレポートできる"));
}

TEST_F(SelfKnowledge, ImmunityHidesTheResistanceAndDoubledProtectionStrengthensIt) {
    player.immune_acid = true;
    player.resist_counts[Resist::acid] = 1;
    player.timed_resist_acid = 10;
    // Kept in a variable because both checks read one report. The call further down shows it
    // afresh once the immunity is off, with the count of 1 and the timed resistance still set.
    auto rows = first_page();
    EXPECT_TRUE(page_shows(rows, "あなたは酸に対する完全なる免疫を持っている。"));
    EXPECT_FALSE(page_shows(rows, "酸への強力な耐性"));
    player.immune_acid = false;
    EXPECT_TRUE(page_shows(first_page(), "あなたは酸への強力な耐性を持っている。"));
}

TEST_F(SelfKnowledge, AGainedMutationIsTold) {
    set_mutation(player, Trait::mut_four_eyes, true);
    EXPECT_TRUE(page_shows(first_page(), "あなたは余分に二つの目を持っている。(探索+15)"));
}

TEST_F(SelfKnowledge, TimedEffectsTellTheirSentenceAndThenHowLongTheyLast) {
    player.timed_blind = 5;
    player.timed_invulnerable = 300;
    answer_in_turn({" "});
    show_timed_effects();
    EXPECT_TRUE(page_shows(last_question, "あなたは目が見えない。 (ごく短い間)"));
    EXPECT_TRUE(page_shows(last_question, "無敵でいられる。 (信じ難いほど長い間)"));
}

} // namespace
