/*
 * Drives the prompts for aiming, looking, picking a grid and browsing species by typed keys, and
 * checks the chosen target, the returned value or the text on the screen. Keys and screen checks
 * are queued first and used up in order once the prompt runs, so a test reads as a script followed
 * by the call that plays it. Two tests also hold the beginner's guide to what the keys really do.
 */
#include "game/target/targeting.h"

#include "core/command_state.h"
#include "core/format.h"
#include "core/text.h"
#include "game/command/map_commands.h"
#include "game/command/symbol_query.h"
#include "game/panel.h"
#include "game/target/direction_prompt.h"
#include "game/target/look.h"
#include "model/game_run.h"
#include "model/grid.h"
#include "model/options.h"
#include "model/species.h"
#include "model/sval.h"
#include "monster/recall.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "support/game_test.h"
#include "term/screen.h"
#include "world/map/appearance.h"
#include "world/map/drawing.h"

namespace {

class TargetingTest : public GameTest {
protected:
    // The monster's distance is marked for update and settled at once, so that the prompts which
    // follow work with current values.
    creature_record& add_seen_monster(Pos pos, placement_mode mode = {}) {
        creature_record& monster = add_monster(pos, 0, mode);
        player.update_word |= Update::monster_distance;
        settle();
        return monster;
    }

    std::optional<int> aim(std::string_view keys) {
        // A direction left from an earlier command would answer the prompt before any key is read.
        command_direction = 0;
        type(keys);
        return ask_aim_direction(player);
    }
};

TEST_F(TargetingTest, AimPromptWantsATargetForFive) {
    // With no target yet, 5 is not accepted and the prompt stays open for the next key.
    EXPECT_EQ(aim("5z"), std::nullopt);

    add_seen_monster({3, 7}, Placement::pet);
    const creature_record& near = add_seen_monster({3, 9});
    const creature_record& far = add_seen_monster({3, 1});
    // The pet at {3, 7} is passed over and the nearer of the other two is offered first. In the
    // next prompt 4 moves the choice left, to the one in column 1.
    EXPECT_EQ(aim("*t"), direction_target);
    EXPECT_EQ(target_index, near.list_index);
    EXPECT_EQ(aim("*4t"), direction_target);
    EXPECT_EQ(target_pos, far.pos());

    use_old_target = true;
    EXPECT_EQ(aim(""), direction_target);
    // An old target answers without a key until the character hallucinates; then the prompt asks
    // again and takes the 2.
    player.timed_hallucinating = 5;
    EXPECT_EQ(aim("2"), 2);
}

TEST_F(TargetingTest, RepeatReplaysTheChosenDirectionAndTheAnswersAfterIt) {
    // A confused character may go another way than the one chosen, so the replay checks
    // command_direction for the 6 and the result of aim only for being there.
    player.timed_confused = 5;
    start_command('a');
    aim("6");
    push_repeat_key(42);

    // Replayed twice, because a replay must not use up the recorded answers.
    for (int replay = 0; replay < 2; ++replay) {
        start_command('n');
        EXPECT_TRUE(aim(""));
        EXPECT_EQ(command_direction, 6);
        EXPECT_EQ(pop_repeat_key(), 42);
    }
}

TEST_F(TargetingTest, StepPromptTakesFiveOnlyWhenAllowed) {
    // No keys are typed: the direction waiting in command_direction is what the prompts judge. The
    // first two refuse it, and the third takes it because of its extra argument.
    command_direction = direction_here;
    EXPECT_EQ(ask_direction(player), std::nullopt);
    EXPECT_EQ(ask_plain_direction(player), std::nullopt);
    EXPECT_EQ(ask_direction(player, true), direction_here);
}

TEST_F(TargetingTest, FreeCursorStaysInsideTheBorder) {
    type("88884t");
    EXPECT_TRUE(interactive_target(player, TargetMode::target));
    EXPECT_EQ(target_index, target_is_grid);
    // Row 0 is the wall, so the steps up end in row 1 and the 4 still moves one column left.
    EXPECT_EQ(target_pos, (Pos{1, 5}));
}

TEST_F(TargetingTest, TheBeginnersGuideQuotesTheTargetHintsAndItsKeysDoAsItSays) {
    // One kanji a key is all the prompt gives; the guide quotes it and says what o, a direction, t and m do.
    const std::string guide = beginners_guide();
    const std::size_t open = guide.find("[r思");
    ASSERT_NE(open, std::string::npos) << "the guide does not quote the target hints";
    // Cuts out the quoted hints from the opening bracket to the first closing one, with both
    // included.
    const std::string hints = guide.substr(open, guide.find(']', open) + 1 - open);

    const creature_record& monster = add_seen_monster({3, 9});
    // Nothing reads these keys yet. The call of aim with no keys of its own opens the prompt and
    // plays the whole queue.
    type("*");
    expect_on_screen_then(hints);
    // The o frees the cursor at the monster's grid, 4 moves it one step left and t takes that
    // empty grid, so the target is a place and not the monster.
    type("o4t");
    EXPECT_EQ(aim(""), direction_target);
    EXPECT_EQ(target_index, target_is_grid);
    EXPECT_EQ(target_pos, step_from(monster.pos(), 4));

    // Here m goes back from the free cursor to the choice of monsters, so the hints appear again
    // and t takes the monster itself.
    type("*o4m");
    expect_on_screen_then(hints);
    type("t");
    EXPECT_EQ(aim(""), direction_target);
    EXPECT_EQ(target_index, monster.list_index);

    // p starts the same choice of a grid from the player's own.
    type("*p6t");
    EXPECT_EQ(aim(""), direction_target);
    EXPECT_EQ(target_index, target_is_grid);
    EXPECT_EQ(target_pos, step_from(player.pos(), 6));
}

TEST_F(TargetingTest, LookVisitsThePlayerThenMonstersThenObjectsThenFeatures) {
    build_floor({"########", "#@>....#", "########"});
    object_list[add_object_to_grid(make_plain_object(Tval::spike, sval::spike::iron), {1, 3})].marks |=
        ObjectMark::seen;
    const creature_record& monster = add_seen_monster({1, 5});
    expand_list = false;

    // The order goes by kind and not by distance: the stairs in column 2 are the closest but come
    // last, after the monster in column 5 and the spikes in column 3. With expand_list off the
    // fourth + ends the look.
    for (const std::string& text : {std::string("あなたは"), species_info[monster.species].name, std::string("くさび"),
                                    f_info[feature("DOWN_STAIR")].name}) {
        expect_on_screen_then(text);
        type("+");
    }
    EXPECT_FALSE(interactive_target(player, TargetMode::look));
}

TEST_F(TargetingTest, TheRecallKeyOfTheLookShowsTheMonstersRecordAsTheGuideSays) {
    // Checked first, so that a reworded guide fails here and the keys below are known to test what
    // it says.
    ASSERT_TRUE(contains_text(beginners_guide(), "r で相手の記録 (レベルやHP などの表で、h で次の表、ESC で戻る)"));
    build_floor({"#######", "#@....#", "#######"});
    const creature_record& monster = add_seen_monster({1, 4});
    expand_list = false;

    expect_on_screen_then("あなたは");
    type("+");
    expect_on_screen_then(species_info[monster.species].name);
    type("r");
    expect_on_screen_then("['h'でモード変更, ESCで終了]");
    expect_on_screen_then("レベル");
    type("h");
    expect_on_screen_then("['h'でモード変更, ESCで終了]");
    type("\033");
    expect_on_screen_then("[r思 ");
    type("q");
    EXPECT_FALSE(interactive_target(player, TargetMode::look));
}

TEST_F(TargetingTest, TheWizardsLookLineGivesTheGridsNumbersInHexadecimal) {
    wizard_mode = true;
    grid_cell& cell = cell_at(player.pos());
    cell.f_idx = feature("DOWN_STAIR");
    cell.mimic = feature("GRANITE");
    // Numbers up to 9 look the same in decimal and hexadecimal, so smaller ones could not show
    // which base the line uses. A 10 would print as a.
    ASSERT_GT(cell.f_idx, 9);
    ASSERT_GT(cell.mimic, 9);
    cell.dist = 12;
    cell.cost = 34;
    cell.when = 56;
    // The line ends with the scent time: neither the shown feature nor the grid's place follows.
    const std::string line = format_text(" info:%4x f_idx:%x Dist:12 Cost:34 When:56", cell.info.word(), cell.f_idx);
    screen.add_action([this, line] {
        const std::string shown = screen.screen_text();
        const std::size_t at = shown.find(line);
        ASSERT_NE(at, std::string::npos) << screen.screen_utf8();
        const std::size_t end = at + line.size();
        // From the end of the expected text to the end of its screen row only spaces may follow.
        EXPECT_EQ(shown.substr(end, shown.find('\n', end) - end).find_first_not_of(' '), std::string::npos)
            << screen.screen_utf8();
    });
    type("\033");
    describe_grid_for_look(player, player.pos(), TargetMode::look, "");
}

TEST_F(TargetingTest, EnterInThePileListMovesTheTopObjectToTheBottom) {
    easy_floor = true;
    const Pos pos = {2, 2};
    std::vector<int> added;
    // The three counts tell the objects of the pile apart.
    for (const int count : {1, 2, 3}) {
        added.push_back(add_object_to_grid(make_plain_object(Tval::spike, sval::spike::iron).with_number(count), pos));
        object_list[added.back()].marks |= ObjectMark::seen;
    }
    expect_on_screen_then("3個のアイテム");
    type("x\rq");
    EXPECT_EQ(describe_grid_for_look(player, pos, TargetMode::look, ""), 'q');

    std::vector<int> pile;
    for (const object_record& object : objects_at(pos)) pile.push_back(object_index(object));
    // The newest object lies on top, so the pile starts as 2, 1, 0 in order of adding. Enter sends
    // the top one to the bottom, which gives 1, 0, 2.
    EXPECT_EQ(pile, (std::vector{added[1], added[0], added[2]}));
}

TEST_F(TargetingTest, AfterEnterInThePileListTheMapShowsTheNewTopObject) {
    easy_floor = true;
    const Pos pos = {2, 2};
    // The spikes are added last and so lie on top until Enter brings up the potion.
    for (const auto& [tval, sval] :
         {std::pair{Tval::potion, sval::potion::healing}, {Tval::spike, sval::spike::iron}}) {
        object_list[add_object_to_grid(make_plain_object(tval, sval), pos)].marks |= ObjectMark::seen;
    }
    request_map_redraw();
    settle();
    const auto shown = [pos] {
        // Reads the cell from the terminal itself, so a map that was not redrawn shows the old
        // symbol even when grid_appearance already gives the new one.
        return term_read_cell(panel_column_on_screen(pos.x), pos.y - panel_row_offset)->character;
    };
    const char spike = grid_appearance(player, pos).shown.symbol;
    ASSERT_EQ(shown(), spike);

    type("x\rq");
    EXPECT_EQ(describe_grid_for_look(player, pos, TargetMode::look, ""), 'q');
    const char potion = grid_appearance(player, pos).shown.symbol;
    // If both objects had the same symbol, the last check would pass without any redraw.
    ASSERT_NE(potion, spike);
    EXPECT_EQ(shown(), potion);
}

TEST_F(TargetingTest, MonsterStatusTellsOnlyWhatIsKnown) {
    creature_record& monster = add_monster({2, 2}, 0, Placement::pet);
    Species& species = species_info[monster.species];
    monster.max_hp = 100;
    // 59 of 100 hit points still counts as the worse wound, and 60 below is the first value of the
    // lighter one.
    monster.hp = 59;
    EXPECT_EQ(describe_monster_health(monster, true), "Lv???, 負傷, ペット");
    EXPECT_EQ(kills_to_next_level_text(player, monster), "??");

    // One kill makes the level known, and with it the number of kills still needed.
    species.lore.total_kills = 1;
    species.level = 2;
    species.exp = 3;
    monster.hp = 60;
    player.exp_factor = 100;
    player.exp = 0;
    EXPECT_EQ(describe_monster_health(monster, false), "Lv2, 軽傷");
    EXPECT_EQ(kills_to_next_level_text(player, monster), "010");
    // A species worth no experience could never bring the next level, and 999 is shown for it.
    species.exp = 0;
    EXPECT_EQ(kills_to_next_level_text(player, monster), "999");
    player.level_max = player.level;
    EXPECT_EQ(kills_to_next_level_text(player, monster), "**");
}

TEST_F(TargetingTest, GridPickerToursTheStairsAndIgnoresThePlayersGrid) {
    build_floor({"#######", "#@<.>.#", "#######"});
    // The first space is ignored on the player's own grid. Each > then goes on to the next stairs,
    // column 2 and then column 4, where the last space picks. A third > comes back to the player,
    // so in the second run the space does nothing and ESC leaves.
    type(" >> ");
    EXPECT_EQ(pick_grid_with_cursor(player), (Pos{1, 4}));
    type(">>> \033");
    EXPECT_EQ(pick_grid_with_cursor(player), std::nullopt);
}

TEST_F(TargetingTest, LocateScrollsAndComesBack) {
    expect_on_screen_then("マップ位置 [0(00),0(00)] (プレイヤーの真上)");
    type("2");
    expect_on_screen_then("マップ位置 [1(00),0(00)] (プレイヤーの南)");
    type("\033");
    locate_command();
    // The locate command scrolled the map away, so leaving it must bring back the panel that holds
    // the player.
    EXPECT_TRUE(is_on_panel(player.pos()));
}

TEST_F(TargetingTest, SymbolQueryBrowsesSeenSpeciesFromTheDeepest) {
    type("x");
    query_symbol_command();
    EXPECT_TRUE(screen_shows("x - 無効な文字"));

    const int shallow = find_species([](const Species& it) { return it.symbol == 'o'; });
    const int deep = find_species([](const Species& it) { return it.symbol == 'o' && it.level > 15; });
    // Both species have been seen but only the shallow one has kills, so browsing by kills finds
    // that one alone.
    species_info[shallow].lore.sightings = species_info[deep].lore.sightings = 1;
    species_info[shallow].lore.kills = 3;
    expand_list = false;

    // Browsing starts at the deepest species: r opens and closes its recall and ESC leaves there,
    // while a space moves on to the shallower one.
    const std::pair<std::string_view, int> browsings[] = {{"oyrr\033", deep}, {"oy  ", shallow}, {"ok-", shallow}};
    for (const auto& [keys, last_shown] : browsings) {
        type(keys);
        query_symbol_command();
        EXPECT_EQ(tracked_species, last_shown) << keys;
        EXPECT_TRUE(screen_shows("o - オーク."));
    }
}

} // namespace
