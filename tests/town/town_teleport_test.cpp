/*
 * Runs the town teleport in a small made-up world and checks where it is refused, which towns it
 * offers and what a choice or an escape leaves behind. The fixture resets the shared globals
 * before each test, with the player on level 0 in town 2. A test then sets the visited towns,
 * queues its keys and calls choose_town_teleport. The outcome is read from the messages, the rows
 * of the last question, the position in the wilderness and the player's flags.
 */
#include <string>

#include "core/saved_screen.h"
#include "core/text.h"
#include "model/location.h"
#include "model/town.h"
#include "model/wilderness.h"
#include "support/game_test.h"
#include "town/building.h"
#include "town/town_teleport.h"

namespace {

class TownTeleport : public GameTest {
protected:
    TownTeleport() {
        current_level = 0;
        current_town = 2;
        leave_building = false;
        for (int town = 1; town < town_list.count(); ++town) town_list[town].name = "町" + std::to_string(town);
        // A small world in which town 3 has two squares.
        wilderness_height = 4;
        wilderness_width = 6;
        wilderness_map.assign(24, {});
        wilderness_at({1, 2}).town = 3;
        wilderness_at({3, 1}).town = 3;
        wilderness_at({2, 2}).town = 1;
    }

    static std::uint32_t visited(std::initializer_list<int> towns) {
        std::uint32_t bits = 0;
        // Town numbers start at 1 while bits start at 0, so {2, 5} sets bits 1 and 4 and gives 18.
        for (const int town : towns) bits |= 1u << (town - 1);
        return bits;
    }
};

TEST_F(TownTeleport, OnlyFromTheSurface) {
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { current_level = 3; }, "この魔法は地上でしか使えない！"},
        {[] { in_arena = true; }, "この魔法は外でしか使えない！"},
    };
    for (const auto& [place, text] : cases) {
        // Both globals go back first, or level 3 from the first case would still hold when the
        // arena is tried.
        current_level = 0;
        in_arena = false;
        place();
        EXPECT_FALSE(choose_town_teleport(player)) << text;
        EXPECT_TRUE(said(text)) << text;
    }
    in_arena = false;
}

TEST_F(TownTeleport, NeitherTheCurrentTownNorTheAltarIsOffered) {
    ASSERT_GT(town_list.count(), 5);
    player.visited_towns = visited({2, 5});
    EXPECT_FALSE(choose_town_teleport(player));
    EXPECT_TRUE(said("まだ行けるところがない。"));
    EXPECT_EQ(screen_saved_count, 0);
}

TEST_F(TownTeleport, AVisitedTownIsChosenByItsLetter) {
    player.visited_towns = visited({1, 2, 3, 5});
    // The current town's letter, the altar's and an unvisited one are read over.
    answer_in_turn({"b", "e", "d", "c"});
    ASSERT_TRUE(choose_town_teleport(player));
    // Town n has row n + 5 of the question: towns 1 and 3 are on rows 6 and 8, while rows 7 and 10
    // must not name towns 2 and 5.
    EXPECT_TRUE(contains_text(last_question[6], town_list[1].name));
    EXPECT_TRUE(contains_text(last_question[8], town_list[3].name));
    EXPECT_FALSE(contains_text(last_question[7], town_list[2].name));
    EXPECT_FALSE(contains_text(last_question[10], town_list[5].name));
    // Town 3 also covers {1, 2}, so this pins which of its squares the player arrives on.
    EXPECT_EQ(wilderness_position, (Pos{3, 1}));
    EXPECT_TRUE(player.leaving_floor && player.place_at_start_building && leave_building);
    EXPECT_EQ(screen_saved_count, 0);
}

TEST_F(TownTeleport, EscapeStaysPut) {
    player.visited_towns = visited({1, 2});
    const Pos before = wilderness_position;
    answer_in_turn({"\033"});
    EXPECT_FALSE(choose_town_teleport(player));
    EXPECT_EQ(wilderness_position, before);
    EXPECT_FALSE(player.leaving_floor);
}

} // namespace
