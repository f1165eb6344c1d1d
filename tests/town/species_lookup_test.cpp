/*
 * Runs the paid species lookup with queued keys and checks when it counts as used, where the next
 * one starts and what stays on the screen. The result is true once a lore has been revealed, and
 * the last key and index carry over between lookups.
 */
#include "core/saved_screen.h"
#include "core/text.h"
#include "model/species.h"
#include "monster/recall.h"
#include "support/game_test.h"
#include "town/species_lookup.h"

namespace {

class SpeciesLookup : public GameTest {
protected:
    // Both are globals that outlast a lookup, so they are cleared to give each test the same
    // start.
    SpeciesLookup() { lookup_last_key = lookup_last_index = 0; }

    bool look_up(std::vector<std::string> answers) {
        answer_in_turn(std::move(answers));
        const bool revealed = building_species_lookup();
        EXPECT_EQ(screen_saved_count, 0);
        return revealed;
    }
};

struct LookupCase {
    const char* name;
    std::vector<std::string> answers;
    bool revealed;
};

// Revealing is what counts: hiding the lore again still returns true, while browsing alone returns
// false.
TEST_F(SpeciesLookup, OnlyARevealedLoreIsPaidFor) {
    const LookupCase cases[] = {
        {"escape at once", {"\033"}, false},
        {"browse and leave", {"p", "-", " ", "\033"}, false},
        {"reveal, then move on", {"p", "r", " "}, true},
        {"reveal, hide, leave", {"p", "r", "r", "\033"}, true},
        {"a symbol that no species has", {"0"}, false},
    };
    for (const LookupCase& test : cases) EXPECT_EQ(look_up(test.answers), test.revealed) << test.name;
}

TEST_F(SpeciesLookup, TheNextLookupStartsAtTheLastRevealedSpecies) {
    // The two blanks move on from the first species listed, so the next lookup has to remember the
    // place and not just the symbol.
    ASSERT_TRUE(look_up({"p", " ", " ", "r", "\033"}));
    EXPECT_EQ(lookup_last_key, 'p');
    const int revealed = tracked_species;
    ASSERT_NE(revealed, 0);
    EXPECT_TRUE(species_info[revealed].lore.probed);
    look_up({"p", "\033"});
    EXPECT_TRUE(contains_text(last_question[0], species_info[revealed].name));
}

TEST_F(SpeciesLookup, RecallKeepsTheListOnTheScreenAndTheLoreInTheRecallWindow) {
    ASSERT_TRUE(look_up({"p", "r", "\033"}));
    const Species& shown = species_info[tracked_species];
    ASSERT_FALSE(shown.text.empty());
    EXPECT_TRUE(last_question[0].starts_with(shown.name)) << last_question[0];
    EXPECT_TRUE(contains_text(last_question[0], " ['r'思い出, ' 'で続行, ESC]"));
    EXPECT_TRUE(contains_text(last_question[16], "p - ")) << "the heading stays";
    const std::string lore_start = shown.text.substr(0, 12);
    // Starts below row 0, which holds the name and the prompt.
    for (int y = 1; y < std::ssize(last_question); ++y) EXPECT_FALSE(contains_text(last_question[y], lore_start)) << y;
}

} // namespace
