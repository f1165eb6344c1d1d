/*
 * Writes short map and quest files into the edit folder, runs them through process_map_file or
 * process_quest_file, and checks the global tables, grid and player they change. The fixture first
 * gives the tables known sizes, so an index in the text can fall just past the end. What one read
 * defines still holds for the next read in the same test.
 */
#include "data/map_file.h"

#include "core/scoped_value.h"
#include "data/data_files.h"
#include "model/artifact.h"
#include "model/building.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/quest.h"
#include "model/species.h"
#include "model/table_sizes.h"
#include "model/wilderness.h"

namespace {

using testing::HasSubstr;

class MapFile : public DataFilesTest {
protected:
    // Nine rows make 0 to 8 the valid indices, so a 9 in a map or quest line is the first one
    // refused. Terrain is found by its tag.
    void SetUp() override {
        DataFilesTest::SetUp();
        f_info.reset(3);
        f_info[1].tag = "FLOOR";
        f_info[2].tag = "PIT";
        species_info.reset(9);
        k_info.reset(9);
        a_info.reset(9);
        d_info.reset(9);
        quest_list.reset(9);
    }

    static ParseError read(std::string_view text, Flags<MapFileMode> mode = {}, MapRect rect = {0, 0, 240, 240}) {
        write_file(edit_dir + "/map.txt", text);
        return process_map_file("map.txt", mode, rect);
    }
};

TEST_F(MapFile, RowsStayInsideTheRectangle) {
    const char* map = "F:^:FLOOR:2:0:0:0:0:PIT:7\nD:^^^\nD:^^^\n";
    EXPECT_EQ(read(map, MapFileMode::no_map), ParseError::none);
    EXPECT_EQ(cell_at({0, 0}).f_idx, 0);

    // The far edges of the rectangle are exclusive: it covers row 5, columns 5 and 6. The third
    // letter would land at column 7 and the second row at row 6, so both are dropped.
    EXPECT_EQ(read(map, {}, {5, 5, 6, 7}), ParseError::none);
    const grid_cell& trap = cell_at({5, 6});
    EXPECT_EQ(std::tie(trap.f_idx, trap.mimic, trap.special, trap.info), std::tuple(2, 1, 7, CellInfo::glowing));
    EXPECT_EQ(cell_at({5, 7}).special, 0);
    EXPECT_EQ(cell_at({6, 5}).special, 0);

    // This text has no F line: the letter defined by the earlier reads is still in force. In this
    // mode its floor is laid but its trap is not.
    EXPECT_EQ(read("D:^\n", MapFileMode::terrain_only), ParseError::none);
    EXPECT_EQ(std::tie(cell_at({0, 0}).f_idx, cell_at({0, 0}).special), std::tuple(1, 0));

    // A half-width kana is a single byte above 127.
    EXPECT_EQ(read("F:\xB1:PIT\nD:\xB1\n"), ParseError::none);
    EXPECT_EQ(cell_at({0, 0}).f_idx, 2);
}

TEST_F(MapFile, ThePlayersPlaceSizesTheFloor) {
    const std::string rows = "F:.:FLOOR\n" + repeated("D:" + std::string(30, '.') + "\n", 12);
    read(rows + "P:3:4\nP:5:6\n", MapFileMode::player_position);
    EXPECT_EQ(std::tie(floor_height, floor_width), std::tuple(20, 40));
    // Outside a quest the first P line sets the surface position and the second does not move it.
    EXPECT_EQ(player_creature.surface_pos(), (Pos{3, 4}));

    const ScopedValue quest(current_quest, 1);
    read(rows + "P:5:6\n", MapFileMode::player_position);
    EXPECT_EQ(player_creature.pos(), (Pos{5, 6}));
}

TEST_F(MapFile, MaximaAreToldApartByTheirFirstLetters) {
    EXPECT_EQ(read("M:RE:1\nM:R:2\nM:WX:66\nM:S:3\nM:ST:4\n%:map.txt\n%:./map.txt\n"), ParseError::none);
    EXPECT_EQ(std::tie(table_sizes.monster_egos, table_sizes.species, table_sizes.store_presets, wilderness_width),
              std::tuple(1, 2, 4, 66));
}

TEST_F(MapFile, ReadingAQuestsTextsKeepsItsProgress) {
    // The condition holds only while quest 3 is read, so reading quest 2 leaves the name empty.
    // The English name behind $ must not replace the Japanese one.
    write_file(edit_dir + "/q_info.txt",
               "?:[EQU $QUEST_NUMBER 3]\nQ:3:N:名前\nQ:$3:N:Name\nQ:3:Q:1:0:0:5:12:4:6:2:1\n" +
                   repeated("Q:3:T:" + repeated("表", 50) + "\n", 11));
    EXPECT_EQ(process_quest_file(2, MapFileMode::quest_data), ParseError::none);
    EXPECT_EQ(quest_list[3].name, "");

    quest_record& quest = quest_list[3];
    process_quest_file(3, MapFileMode::quest_data);
    EXPECT_EQ(std::tie(quest.name, quest.kill_target, quest.species, quest.dungeon), std::tuple("名前", 5, 4, 1));
    EXPECT_TRUE(a_info[6].gen_flags.has(GenerationFlag::questitem));
    EXPECT_EQ(current_quest, 0);

    quest.killed = 2;
    quest.level = 0;
    process_quest_file(3, MapFileMode::quest_texts);
    EXPECT_EQ(std::tie(quest.killed, quest.level), std::tuple(2, 12));
    // Eleven lines of 50 characters go in and ten of 39 come out. At two bytes each in CP932 that
    // is 78 bytes, with no character split.
    EXPECT_EQ(quest_text_lines, std::vector(10, repeated("表", 39)));
}

TEST_F(MapFile, BuildingLinesFillOneRecord) {
    // Filled beforehand to show that a C line resets the classes it does not list. Its fields
    // start at class 0, so 1 and 2 make class 0 a customer and class 1 a member, and class 2 drops
    // to none.
    building_defs[4].member_classes.fill(Membership::member);
    EXPECT_EQ(read("B:4:N:技能:主人:人間\nB:4:A:7:泊まる:10:20:r:17:1\nB:4:C:1:2\nB:4:M:2:0:0:0:0:0:0:0:0:1\n"),
              ParseError::none);
    const building_record& inn = building_defs[4];
    EXPECT_EQ(std::tie(inn.name, inn.owner_race), std::tuple("技能", "人間"));
    EXPECT_EQ(std::tie(inn.other_costs[7], inn.action_letters[7], inn.action_codes[7]), std::tuple(20, 'r', 17));
    EXPECT_EQ(std::tie(inn.member_classes[1], inn.member_classes[2]), std::tuple(Membership::member, Membership::none));
    EXPECT_EQ(inn.member_realms[10], Membership::customer);
}

TEST_F(MapFile, AFaultyLineStopsTheFileAndIsNamed) {
    const std::pair<std::string, ParseError> cases[] = {
        {"X:1", ParseError::syntax},
        {"F:a", ParseError::syntax},
        {"F:a:FLOOR:0:c", ParseError::syntax},
        {"F:a:MUD", ParseError::unknown_terrain_tag},
        {"F:a:FLOOR:0:c9", ParseError::out_of_range},
        {"F:a:FLOOR:0:0:9", ParseError::out_of_range},
        {"F:a:FLOOR:0:0:0:0:-1", ParseError::out_of_range},
        {"P:240:1", ParseError::out_of_range},
        {"M:K:-1", ParseError::out_of_range},
        {"B:32:Z:", ParseError::out_of_range},
        {"B:1:A:8:a:0:0:a:0:0", ParseError::out_of_range},
        {"B:1:N:a:b", ParseError::too_few_fields},
        {"B:1:Y:", ParseError::unknown_directive},
        {"Q:9:N:a", ParseError::out_of_range},
        {"%:../nowhere.txt", ParseError::cannot_open},
    };
    for (const auto& [line, error] : cases) {
        EXPECT_EQ(read("# first\n" + line + "\nM:V:5\n", MapFileMode::player_position), error) << line;
        EXPECT_THAT(messages(), HasSubstr("at line 1 of 'map.txt'.")) << line;
    }
    EXPECT_NE(table_sizes.vaults, 5);
}

} // namespace
