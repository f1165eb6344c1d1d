#include "core/command_state.h"
#include "game/command/chests.h"
#include "game/command/disarm.h"
#include "game/command/doors.h"
#include "game/command/tunnel.h"
#include "model/player_turn.h"
#include "model/sval.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "support/game_test.h"
#include "world/grid_terrain.h"

namespace {

class GridCommandTest : public GameTest {
protected:
    static constexpr Pos east = {1, 2};

    /// The player has this terrain to the east.
    void stand_beside(std::string_view tag) { build_floor({"####", "#@?#", "####"}, {{'?', tag}}); }

    /// Runs a command anew; without a direction it has to find or ask for one.
    static void command(void (*run)(), int direction = 0) {
        command_energy = 0;
        command_direction = direction;
        run();
    }

    static int add_chest(Pos pos, int pval) {
        object_record chest = make_plain_object(Tval::chest, sval::chest::large_steel);
        chest.pval = static_cast<std::int16_t>(pval);
        return add_object_to_grid(chest, pos);
    }
};

TEST_F(GridCommandTest, NothingToWorkOnTakesNoTimeAndEndsTheRepeat) {
    for (const auto run : {open_command, close_command, bash_command, disarm_command, tunnel_command}) {
        command_repeat_count = 9;
        command(run, 6);
        EXPECT_EQ(command_energy, 0);
        EXPECT_EQ(repeat_count, 0);
    }
}

TEST_F(GridCommandTest, OnlyDoorIsFoundWithoutAsking) {
    stand_beside("CLOSED_DOOR");
    command(open_command);
    EXPECT_EQ(cell_at(east).f_idx, feature("OPEN_DOOR"));
    command(close_command);
    EXPECT_EQ(cell_at(east).f_idx, feature("CLOSED_DOOR"));

    add_chest(player.pos(), -6);
    expect_row_then(0, "方向 (ESCで中断)?");
    type("\033");
    command(open_command);
    EXPECT_EQ(command_energy, 0);
}

TEST_F(GridCommandTest, StubbornLockKeepsTheRepeatUntilItYields) {
    stand_beside("LOCKED_DOOR_7");
    player.skill_disarm = 0;
    command_repeat_count = 9999;
    command(open_command);
    while (feature_is_closed_door(cell_at(east).f_idx)) {
        ASSERT_GT(repeat_count--, 0);
        command(open_command);
    }
    EXPECT_EQ(repeat_count, 0);
}

TEST_F(GridCommandTest, SpikedDoorMustBeBashed) {
    stand_beside("CLOSED_DOOR");
    empty_inventory();
    give(Tval::spike, sval::spike::iron);
    command(spike_command, 6);
    EXPECT_EQ(player.pack_count, 0);
    EXPECT_FALSE(grid_has(east, Terrain::open));

    player.stat_index[Stat::strength] = top_stat_index;
    command(bash_command, 6);
    EXPECT_EQ(player.pos(), east);
}

TEST_F(GridCommandTest, DisarmsATrapBesideOrUnderfoot) {
    for (const Pos start : {Pos{1, 1}, east}) {
        stand_beside("TRAP_PIT");
        player.set_pos(start);
        player.skill_disarm = 500;
        command(disarm_command);
        EXPECT_FALSE(grid_has(east, Terrain::trap));
        EXPECT_EQ(player.pos(), east);
    }
}

TEST_F(GridCommandTest, DigsRubbleButNotPermanentRock) {
    build_floor({"####", "#@:#", "#X##", "####"});
    player.skill_digging = 10000;
    command(tunnel_command, 2);
    EXPECT_TRUE(grid_has({2, 1}, Terrain::wall));
    command(alter_command, 6);
    EXPECT_TRUE(grid_has(east, Terrain::move));
}

TEST_F(GridCommandTest, ChestReleasesItsContentsOnce) {
    const Pos pos = step_from(player.pos(), 6);
    const int chest = add_chest(pos, -25);
    EXPECT_FALSE(open_chest(pos, chest));
    const int objects = object_live_count;
    EXPECT_GT(objects, 1);
    EXPECT_FALSE(open_chest(pos, chest));
    EXPECT_EQ(object_live_count, objects);
}

TEST_F(GridCommandTest, ExplodingChestLosesItsContentsUnlessDisarmed) {
    player.hp = player.max_hp = 500;
    const int armed = add_chest({3, 7}, 25);
    player.skill_disarm = 500;
    open_chest({3, 7}, armed);
    EXPECT_TRUE(said("突然、箱が爆発した！"));
    EXPECT_EQ(object_live_count, 1);

    const int known = add_chest({3, 5}, 25);
    object_list[known].ident |= Ident::known;
    player.skill_disarm = 500;
    command(disarm_command);
    EXPECT_EQ(object_list[known].pval, -25);
}

TEST_F(GridCommandTest, ChestThatItsOwnTrapDestroysReleasesNothing) {
    constexpr int horror_summons = 45;
    constexpr Pos pos = {1, 1};
    // Only the demons come with fire.
    for (int tries = 0; tries < 50; ++tries) {
        build_floor({"#########", "#......@#", "#########"});
        player.skill_disarm = 500;
        const int chest = add_chest(pos, horror_summons);
        open_chest(pos, chest);
        if (!said("炎と硫黄の雲")) continue;

        EXPECT_EQ(object_live_count, 0);
        EXPECT_EQ(object_list[chest], object_record{});
        return;
    }
    FAIL() << "no demons came";
}

} // namespace
