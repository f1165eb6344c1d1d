/*
 * Reads maps that place monsters or the player, and checks the monsters on the grid afterwards. On
 * a quest level the drawn rows size the floor, the P line then moves the player onto it, and a
 * place outside that floor is refused without moving anyone.
 */
#include <fstream>

#include "core/directories.h"
#include "core/scoped_value.h"
#include "data/map_file.h"
#include "model/grid.h"
#include "model/location.h"
#include "monster/monster_test.h"
#include "world/generate/dungeon_level.h"

namespace {

class MapMonsters : public MonsterTest {
protected:
    static ParseError read(std::string_view text, Flags<MapFileMode> mode, MapRect rect) {
        std::ofstream(edit_dir + "/map.txt", std::ios::binary) << text;
        return process_map_file("map.txt", mode, rect);
    }
};

TEST_F(MapMonsters, OnlyAPlacedCloneIsMarked) {
    define_species(first_row);
    // All three letters ask for species 1, two of them as a clone. Nothing can stand in the
    // granite, so marking the clone there has to cope with no monster having been placed.
    const std::string letters = "F:m:FLOOR:0:1\nF:c:FLOOR:0:c1\nF:x:GRANITE:0:c1\n";
    ASSERT_EQ(read(letters + "D:mxc\n", {}, {1, 1, 2, 4}), ParseError::none);

    const creature_record* original = monster_at({1, 1});
    ASSERT_NE(original, nullptr);
    EXPECT_FALSE(original->is_clone());
    EXPECT_EQ(monster_at({1, 2}), nullptr);
    const creature_record* clone = monster_at({1, 3});
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->is_clone());
}

TEST_F(MapMonsters, OnAQuestLevelThePlayersNewGridIsCleared) {
    const creature_record& monster = add_monster({4, 8});
    ASSERT_EQ(monster_at({4, 8}), &monster);
    const ScopedValue quest(current_quest, 1);
    // Only two rows are drawn, yet row 4 is a valid place because the floor becomes 20 by 20.
    const std::string rows = "F:.:FLOOR\n" + std::string("D:.............\n") + "D:.............\n";
    ASSERT_EQ(read(rows + "P:4:8\n", MapFileMode::player_position, {0, 0, 240, 240}), ParseError::none);

    EXPECT_EQ(player.pos(), (Pos{4, 8}));
    EXPECT_EQ(monster_at({4, 8}), nullptr);
    EXPECT_EQ(std::tie(floor_height, floor_width), std::tuple(20, 20));
}

TEST_F(MapMonsters, OnAQuestLevelTheFloorHoldsEveryRowAndThePlayer) {
    define_species(first_row);
    const ScopedValue quest(current_quest, 1);
    // As the quest's floor is laid: on the largest floor, which the P: line then cuts down.
    set_floor_size(max_floor_height, max_floor_width);
    const std::string wide_then_narrow = "F:.:FLOOR\nF:m:FLOOR:0:1\nD:.\nD:" + std::string(25, '.') + "m\nD:.\n";
    ASSERT_EQ(read(wide_then_narrow + "P:1:0\n", MapFileMode::player_position, {0, 0, 240, 240}), ParseError::none);
    // The middle row is 26 wide, which gives 40 columns. Sizing by the last row would cut off the
    // monster at column 25.
    EXPECT_EQ(std::tie(floor_height, floor_width), std::tuple(20, 40)) << "the widest row sizes the floor";
    ASSERT_NE(monster_at({1, 25}), nullptr);

    // A damaged map may put the player where the floor it sets does not reach.
    const Pos before = player.pos();
    // On a floor of 20 by 40 the last row is 19 and the last column 39, so 20 and 40 are each one
    // too far. The blank place is tried with no rows drawn at all.
    for (const char* place : {"P:20:0\n", "P:0:40\n", "P::\n"}) {
        const std::string rows = place == std::string_view("P::\n") ? "" : wide_then_narrow;
        EXPECT_EQ(read(rows + place, MapFileMode::player_position, {0, 0, 240, 240}), ParseError::out_of_range)
            << place;
        EXPECT_EQ(player.pos(), before) << place;
    }
}

} // namespace
