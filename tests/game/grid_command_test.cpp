/*
 * Runs the commands that work on a neighbouring grid or a chest against small hand-built floors,
 * then checks the terrain, the energy spent, the repeat count and the messages. A test builds its
 * floor, sets the skills that decide the outcome, and mostly goes through one helper that clears
 * the energy and sets the direction first, so that nothing from the last command reaches the next
 * check. The tests on the beginner's guide read it from the help directory, cut quoted messages,
 * prompts and keys out of it and try them on the game, so a change of wording on either side can
 * fail them.
 */
#include <algorithm>

#include "core/command_state.h"
#include "core/directories.h"
#include "core/encoding.h"
#include "core/file.h"
#include "core/path.h"
#include "core/text.h"
#include "creature/bonuses.h"
#include "game/command/chests.h"
#include "game/command/disarm.h"
#include "game/command/doors.h"
#include "game/command/tunnel.h"
#include "game/loop/dispatch.h"
#include "game/move/walk.h"
#include "model/fixed_features.h"
#include "model/object_kind.h"
#include "model/player_turn.h"
#include "model/slot.h"
#include "model/store.h"
#include "model/store_preset.h"
#include "model/sval.h"
#include "model/terrain.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "support/game_test.h"
#include "town/store_stock.h"
#include "world/grid_terrain.h"

namespace {

class GridCommandTest : public GameTest {
protected:
    // Positions are row first, then column: in the floor below, '@' stands at {1, 1} and the
    // terrain under test at {1, 2}.
    static constexpr Pos east = {1, 2};

    /// The player has this terrain to the east.
    void stand_beside(std::string_view tag) { build_floor({"####", "#@?#", "####"}, {{'?', tag}}); }

    /// Runs a command anew; without a direction it has to find or ask for one.
    static void command(void (*run)(), int direction = 0) {
        // Cleared here so that a later check of the energy sees this run alone. The repeat count
        // is left as it is, so a test that wants a repeat sets it before the call.
        command_energy = 0;
        command_direction = direction;
        run();
    }

    // Returns the chest's index in object_list. A positive pval is an armed trap and a negative
    // one a trap already dealt with, as disarming turns 25 into -25.
    static int add_chest(Pos pos, int pval) {
        object_record chest = make_plain_object(Tval::chest, sval::chest::large_steel);
        chest.pval = static_cast<std::int16_t>(pval);
        return add_object_to_grid(chest, pos);
    }
};

TEST_F(GridCommandTest, NothingToWorkOnTakesNoTimeAndEndsTheRepeat) {
    for (const auto run : {open_command, close_command, bash_command, disarm_command, tunnel_command}) {
        // Asked for anew before each command, so that each has a repeat to refuse.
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

    // With the closed door to the east and a chest underfoot there are now two things to open, so
    // the command has to ask. The expected prompt is queued ahead of the escape that answers it.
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
        // The test stands in for the game loop: it checks that a try is left, takes one off and
        // opens again. A failed try that dropped the repeat would stop here with the door still
        // shut.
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
    // The spike was all the pack held, so an empty pack shows that it went into the door.
    EXPECT_EQ(player.pack_count, 0);
    EXPECT_FALSE(grid_has(east, Terrain::open));

    // The bash below is run once, without a loop, so the strength has to be enough to break the
    // door at the first try.
    player.stat_index[Stat::strength] = top_stat_index;
    command(bash_command, 6);
    EXPECT_EQ(player.pos(), east);
}

TEST_F(GridCommandTest, DisarmsATrapBesideOrUnderfoot) {
    for (const Pos start : {Pos{1, 1}, east}) {
        stand_beside("TRAP_PIT");
        // Must follow the building of the floor, which puts the player on the '@'. The second
        // start stands on the trap itself; from the first, a successful disarm also moves the
        // player onto the grid.
        player.set_pos(start);
        player.skill_disarm = 500;
        command(disarm_command);
        EXPECT_FALSE(grid_has(east, Terrain::trap));
        EXPECT_EQ(player.pos(), east);
    }
}

TEST_F(GridCommandTest, DigsRubbleButNotPermanentRock) {
    build_floor({"####", "#@:#", "#X##", "####"});
    // High enough for one try to clear the rubble, and it shows that the permanent rock to the
    // south holds for a reason other than a lack of skill.
    player.skill_digging = 10000;
    command(tunnel_command, 2);
    EXPECT_TRUE(grid_has({2, 1}, Terrain::wall));
    // The general command for altering a grid is used here instead of tunnelling, so it has to
    // choose digging for rubble by itself.
    command(alter_command, 6);
    EXPECT_TRUE(grid_has(east, Terrain::move));
}

TEST_F(GridCommandTest, TheBeginnersGuideSaysHowToDigThroughRubbleAndWhatHelps) {
    // Rubble in a corridor stops a newcomer, and the key that digs is listed nowhere else a newcomer reads.
    std::vector<std::string> guide;
    File file = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
    while (const auto line = read_text_line(file)) guide.push_back(*line);
    const auto says = [&](std::string_view words) {
        return std::ranges::any_of(guide, [&](const std::string& line) { return contains_text(line, words); });
    };
    EXPECT_TRUE(says(f_info[terrain_rubble].name)) << "the guide does not name rubble";
    // The guide quotes what walking into rubble says, as the sign to dig.
    const auto sign = std::ranges::find_if(
        guide, [](const std::string& line) { return line.starts_with("「") && contains_text(line, "」と出たら、T"); });
    // Has to stop the test, since the iterator is dereferenced next.
    ASSERT_NE(sign, guide.end()) << "the guide does not quote what rubble in the way says";
    // Positions count bytes, and the bracket takes more than one. With a bracket of 2 bytes and
    // the closing one at byte 20, this takes 20 - 2 = 18 bytes from byte 2.
    const std::string quoted =
        sign->substr(std::string_view("「").size(), sign->find("」") - std::string_view("「").size());
    build_floor({"####", "#@:#", "####"});
    // Marked as known before the step, so that the message compared is the one for rubble the
    // player already remembers.
    cell_at(east).info |= CellInfo::remembered;
    command([] { walk_command(false); }, 6);
    EXPECT_TRUE(said(quoted)) << cp932_to_utf8(quoted);
    EXPECT_TRUE(std::ranges::any_of(guide, [](const std::string& line) {
        return line.starts_with("    T ") && contains_text(line, "掘");
    })) << "the guide's list of keys does not say that T digs";

    // Each digging tool the guide names digs faster in the hand and is sold by the shop it names.
    int tools_named = 0;
    for (int kind = 1; kind < k_info.count(); ++kind) {
        if (k_info[kind].tval != Tval::digger || !says(k_info[kind].name)) continue;
        ++tools_named;
        // The first line that names the tool must name its shop as well; a shop given on another
        // line does not count. The search cannot fail, because the loop has skipped tools that the
        // guide leaves out.
        const auto line = std::ranges::find_if(
            guide, [&](const std::string& text) { return contains_text(text, k_info[kind].name); });
        int shops_named = 0;
        for (int row = 0; row < store_pre_info.count(); ++row) {
            // Each shop named on the line is checked, so a line with two shops claims that both
            // stock the tool.
            if (!contains_text(*line, store_pre_info[row].name)) continue;
            ++shops_named;
            store_record shop;
            init_store_from_preset(row, shop);
            EXPECT_NE(std::ranges::count(shop.kinds, kind), 0)
                << cp932_to_utf8(store_pre_info[row].name) << " sells no " << cp932_to_utf8(k_info[kind].name);
        }
        EXPECT_GT(shops_named, 0) << "the guide says not where to buy " << cp932_to_utf8(k_info[kind].name);

        compute_creature_bonuses(player, true);
        const int bare_handed = player.skill_digging;
        player.inventory[slot::first_hand] = make_plain_object(Tval::digger, k_info[kind].sval);
        compute_creature_bonuses(player, true);
        EXPECT_GT(player.skill_digging, bare_handed) << cp932_to_utf8(k_info[kind].name);
        // Emptied so that the next tool is not measured against a hand that already holds this
        // one.
        player.inventory[slot::first_hand] = {};
    }
    // Without this, a guide that names no tool would pass, as the loop would check nothing.
    EXPECT_GT(tools_named, 0) << "the guide names no digging tool";
}

TEST_F(GridCommandTest, TheBeginnersGuideQuotesWhatAStubbornLockSaysAndTheKeyThatBashesTheDoor) {
    // A clumsy newcomer may walk into a locked door a dozen times without a word on what else to try.
    std::string guide;
    // The lines are joined without a break between them, so a phrase that the guide wraps over two
    // lines is still found.
    File file = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
    while (const auto line = read_text_line(file)) guide += *line;
    const std::string_view opening = "「";
    const std::size_t quote_end = guide.find("」と出る扉は");
    ASSERT_NE(quote_end, std::string::npos) << "the guide does not quote what a lock that holds says";
    // Searches backwards from the closing words for the nearest opening bracket, so quotations
    // earlier in the guide are passed over.
    const std::size_t quote_start = guide.rfind(opening, quote_end) + opening.size();
    const std::string quoted = guide.substr(quote_start, quote_end - quote_start);
    const std::size_t bash_words = guide.find(" と方向で体当たり", quote_end);
    ASSERT_NE(bash_words, std::string::npos) << "the guide does not say which key bashes a door";
    // The key is the single byte just before the words found.
    const char bash_key = guide[bash_words - 1];

    // The lock yields to one try in fifty even so.
    for (int tries = 0; tries < 10 && !said(quoted); ++tries) {
        stand_beside("LOCKED_DOOR_7");
        player.skill_disarm = 0;
        command([] { walk_command(false); }, 6);
    }
    EXPECT_TRUE(said(quoted)) << cp932_to_utf8(quoted);

    // Built again, because the last walk may have opened the door.
    stand_beside("LOCKED_DOOR_7");
    player.stat_index[Stat::strength] = top_stat_index;
    while (feature_is_closed_door(cell_at(east).f_idx)) {
        command_direction = 6;
        current_command_key = bash_key;
        dispatch_command();
        // The loop has no limit of its own, so this assertion is also what ends it when the key
        // does something other than bash.
        ASSERT_TRUE(said("体当たりをした")) << "the guide's key " << bash_key << " does not bash";
    }
}

TEST_F(GridCommandTest, TheBeginnersGuideQuotesTheBarePromptOfACommandThatAsksForAStepAsTheGameAsksIt) {
    // A key typed ahead may start such a command where a newcomer meant to aim; the guide names the prompt and says
    // that the keys of aiming do nothing there and Escape ends it.
    std::string quoted;
    File file = open_file_by_name(build_file_path(help_dir, "jstart.txt"), "r");
    while (const auto line = read_text_line(file)) {
        const std::size_t open = line->find("「");
        const std::size_t close = line->find("」とだけ聞かれたら");
        if (open != std::string::npos && close != std::string::npos)
            quoted = line->substr(open + std::string_view("「").size(), close - open - std::string_view("「").size());
    }
    ASSERT_FALSE(quoted.empty()) << "the guide does not quote the bare direction prompt";

    // Nothing here can be closed or dug, so both commands have to ask for a direction.
    build_floor({"#####", "#...#", "#.@.#", "#...#", "#####"});
    for (const auto run : {close_command, tunnel_command}) {
        for (const char* aiming_key : {"*", "t", "\033"}) {
            // The same prompt is expected before each key, so it must still stand after '*' and
            // 't'; the escape then ends it.
            expect_row_then(0, quoted);
            type(aiming_key);
        }
        command(run);
        EXPECT_EQ(command_energy, 0);
    }
}

TEST_F(GridCommandTest, ChestReleasesItsContentsOnce) {
    const Pos pos = step_from(player.pos(), 6);
    const int chest = add_chest(pos, -25);
    EXPECT_FALSE(open_chest(pos, chest));
    const int objects = object_live_count;
    // The chest itself counts as one object, so more than 1 means that something came out. The
    // return value is false for this opening and for the next, so only the count tells them apart.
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
    // The one object left is the chest.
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
        // The chest lies six grids from the player, and the floor is built afresh for each try, so
        // nothing summoned earlier is left on it.
        build_floor({"#########", "#......@#", "#########"});
        player.skill_disarm = 500;
        const int chest = add_chest(pos, horror_summons);
        open_chest(pos, chest);
        if (!said("炎と硫黄の雲")) continue;

        EXPECT_EQ(object_live_count, 0);
        // The chest's own entry is back to an empty record, so opening it wrote nothing there
        // after the fire destroyed it.
        EXPECT_EQ(object_list[chest], object_record{});
        return;
    }
    FAIL() << "no demons came";
}

} // namespace
