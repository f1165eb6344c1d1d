/*
 * Draws the status column, the bottom line and the sub-windows, then compares the text or cells
 * that result. Most tests set fields of the player or a monster, call one drawing function and
 * read a screen row back. Others set bits in the update, redraw or window words and let the
 * pending passes decide what to draw. Columns and widths are part of what is checked, so moving a
 * field on the screen breaks these tests.
 */
#include "core/message_log.h"
#include "core/saved_screen.h"
#include "core/scoped_value.h"
#include "creature/bonus/plain_creature.h"
#include "creature/pending.h"
#include "creature/status_display.h"
#include "creature/sub_windows.h"
#include "game/loop/passes.h"
#include "game/panel.h"
#include "model/game_time.h"
#include "model/player_turn.h"
#include "model/target.h"

namespace {

using StatusDisplayTest = PlainCreatureTest;

TEST_F(StatusDisplayTest, RedrawsWaitForASavedScreenButRecalculationsDoNot) {
    player.timed_fast = 5;
    player.update_word = Update::bonuses | Update::view;
    {
        // While this object lives, the pass recalculates bonuses, so the speed becomes 120, but it
        // leaves the view update pending and draws nothing. Closing the block lets the second pass
        // finish both.
        const SavedScreen saved;
        process_all_pending(player);
        EXPECT_EQ(player.speed, 120);
        EXPECT_TRUE(player.update_word.has(Update::view));
        EXPECT_FALSE(screen_shows("加速(+10)"));
    }
    process_all_pending(player);
    EXPECT_TRUE(player.update_word.none());
    EXPECT_EQ(row(23).substr(56, 9), "加速(+10)");
}

TEST_F(StatusDisplayTest, StatLinesMarkDrainAndTheLimit) {
    // Current charisma below the undrained value gives the "x", and the "!" marks the limit. Above
    // 18 each point counts as a tenth, so 19 is shown as 18.1.
    player.stat_undrained[Stat::charisma] = 118;
    player.stat_current[Stat::charisma] = 19;
    compute();
    draw_stat_line(player, Stat::charisma);
    EXPECT_EQ(row(11), "魅力x!  18.1");
    // 437 is 419 points above 18, that is 41 whole and 9 tenths, hence 59.9. One point more would
    // read 60.0, and stars take its place.
    EXPECT_EQ(format_stat_value(437), "  59.9");
    EXPECT_EQ(format_stat_value(438), "  ****");
}

TEST_F(StatusDisplayTest, TheActionFieldCountsTheRest) {
    player.action = Action::resting;
    // From 1000 on only the hundreds are kept, so 1234 shows as 1200 and the field stays four
    // columns wide. The negative counts are special kinds of rest with marks of their own.
    for (const auto& [count, text] :
         {std::pair{5, "   5"}, {999, " 999"}, {1234, "1200"}, {-1, "****"}, {-2, "&&&&"}}) {
        resting_count = count;
        draw_action_field(player);
        EXPECT_EQ(row(20).substr(8), text);
    }
}

TEST_F(StatusDisplayTest, TheEffectBarShortensItsNamesToFit) {
    const auto bar = [&] {
        draw_status_effect_bar(player);
        return row(23).substr(0, 54);
    };
    player.timed_blind = player.timed_hero = 1;
    // The names take 7 of the 54 columns. The 47 left over are split into 23 before and 24 after,
    // which centres the text.
    EXPECT_EQ(bar(), std::string(23, ' ') + "盲目 勇" + std::string(24, ' '));

    player.defence_bits = DefenceBit::form_empty_mind | DefenceBit::shadow | DefenceBit::substitution;
    player.timed_magic_resistance = player.timed_stone_skin = 1;
    // Eleven one-character names of two columns and ten spaces between them make 32, which leaves
    // 11 columns on each side. There are more names than fields set, since one source can show
    // several.
    EXPECT_TRUE(bar().starts_with(std::string(11, ' ') + "盲 変 石 防 酸 電 火 冷 毒 勇 隠 "));
}

TEST_F(StatusDisplayTest, TheHealthBarShowsOnlyWhatIsSeen) {
    creature_record& monster = add_monster({3, 7});
    tracked_monster = monster.list_index;
    monster.is_visible = true;
    monster.max_hp = monster.base_max_hp = 100;
    monster.hp = 35;
    draw_monster_health_bar(player, false);
    // The first column holds the monster's own symbol and is skipped. 35 of 100 hit points fill
    // four of the ten cells, so a part cell is drawn as a full one.
    EXPECT_EQ(row(16).substr(1), " HP[****------]");
    monster.is_visible = false;
    draw_monster_health_bar(player, false);
    EXPECT_EQ(row(16), "  HP[----------]");
    // The guide quotes the empty bar literally, so a change to its look must be made in both
    // places.
    EXPECT_NE(beginners_guide().find("印のない「HP[----------]」"), std::string::npos);
    monster.is_visible = true;
    player.timed_hallucinating = 1;
    draw_monster_health_bar(player, false);
    EXPECT_EQ(row(16), "  HP[----------]");
}

TEST_F(StatusDisplayTest, AWholeScreenRedrawKeepsTheRiddenMonstersHealthBar) {
    creature_record& mount = add_monster({3, 7});
    player.mount_index = mount.list_index;
    mount.is_visible = true;
    mount.max_hp = mount.base_max_hp = 100;
    mount.hp = 100;
    // The whole-screen word includes a wipe, so the mount's bar must be drawn again after it or
    // the row would stay empty.
    redraw_word |= whole_main_screen;
    process_all_pending(player);
    EXPECT_TRUE(row(15).ends_with(" HP[**********]")) << row(15);
}

// With double-width tiles a picture takes two columns, so its right half must never be painted over as text.
TEST_F(StatusDisplayTest, TheTrackedMonstersPictureTakesTwoColumnsWithDoubleWidthTiles) {
    creature_record& monster = add_monster({3, 7});
    tracked_monster = monster.list_index;
    monster.is_visible = true;
    monster.max_hp = monster.base_max_hp = 100;
    monster.hp = 100;
    Species& species = species_info[monster.species];
    // Both values have their high bit set, which makes the cell a picture instead of a letter.
    const ScopedValue colour(species.current_colour, static_cast<Colour>(0x83));
    const ScopedValue symbol(species.current_symbol, static_cast<char>(0x95));
    const ScopedValue wide(bigtile_active, true);
    draw_monster_health_bar(player, false);
    const window_buffer& cells = screen.term().screen_buffer;
    EXPECT_TRUE(cells.at(0, 16).is_picture());
    EXPECT_EQ(cells.at(0, 16).character, 0x95);
    EXPECT_TRUE(cells.at(1, 16).is_filler());
    // The label starts in column 2 in both modes: the picture's right half takes the column that
    // is a space beside a letter.
    EXPECT_EQ(cells.at(2, 16).character, 'H');

    // A letter stays one column wide, as beside a picture-less map.
    species.current_colour = Colour::red;
    species.current_symbol = 'Z';
    draw_monster_health_bar(player, false);
    EXPECT_EQ(row(16), "Z HP[**********]");
}

TEST_F(StatusDisplayTest, TheClockStartsAtSixInTheMorning) {
    // Turn 0 is six in the morning and midnight comes 75000 turns later, so a day has 100000
    // turns. 99,900,000 turns are 999 days, and day 1000 no longer fits the three columns, hence
    // the stars.
    for (const auto& [turn, text] : {std::pair{0, " 1日目  6:00"},
                                     {74999, " 1日目 23:59"},
                                     {75000, " 2日目  0:00"},
                                     {99'900'000, "***日目 6:00"}}) {
        turn_counter = turn;
        draw_day_and_time();
        EXPECT_EQ(row(21), text);
    }
}

TEST_F(StatusDisplayTest, WindowsGetOnlyWhatTheirMasksAskFor) {
    terminal window;
    term_create(window, 16, 3, 40);
    const ScopedValue opened(window_terminals[1], &window);
    window_masks = {};
    window_masks[1] = Window::messages;
    add_to_message_log("old");
    add_to_message_log("new");
    new_message_count = 1;
    // No window asks for the character view, yet its bit must be cleared too, or it would stay
    // pending for good.
    window_word = Window::messages | Window::character;
    process_window_flags();

    EXPECT_TRUE(window_word.none());
    EXPECT_EQ(current_terminal, &screen.term());
    const window_buffer& shown = window.screen_buffer;
    // The messages fill the three rows from the bottom up, so two of them leave the top row blank.
    // Only the newest one counts as new and is white; the older one is slate.
    EXPECT_EQ(shown.at(0, 0).character, ' ');
    EXPECT_EQ(shown.at(0, 1).colour(), Colour::slate);
    EXPECT_EQ(shown.at(0, 2).character, 'n');
    EXPECT_EQ(shown.at(0, 2).colour(), Colour::white);
}

/// The pending passes that a resized sub-window runs draw the status column on the main screen, never in the
/// sub-window, which keeps only what its own view gives it.
TEST_F(StatusDisplayTest, AResizedSubWindowShowsOnlyItsOwnView) {
    terminal window;
    term_create(window, 16, 24, 80);
    window.resize_hook = sub_term_resize_hook;
    const ScopedValue opened(window_terminals[3], &window);
    terminal messages;
    term_create(messages, 16, 3, 40);
    messages.resize_hook = sub_term_resize_hook;
    const ScopedValue opened_messages(window_terminals[4], &messages);
    window_masks = {};
    window_masks[4] = Window::messages;
    add_to_message_log("new");
    // Main screen redraws are left pending on purpose, so that the resize hook has something it
    // could draw in the wrong terminal.
    redraw_word |= whole_main_screen.without(Redraw::wipe);
    {
        // The resized terminal is the current one while its hook runs, so the passes must switch
        // to the main screen before they draw.
        const CurrentTerminal resized(&window);
        term_change_size(60, 20);
    }
    // A window with a view is drawn again at its new size, whichever window's size changed.
    {
        const CurrentTerminal resized(&messages);
        term_change_size(50, 4);
    }
    // The window is now four rows high, and the newest message has moved to the new bottom row.
    EXPECT_EQ(messages.screen_buffer.at(0, 3).character, 'n');
    for (int y = 0; y < window.height; ++y) {
        for (int x = 0; x < window.width; ++x) {
            const std::uint8_t character = window.screen_buffer.at(x, y).character;
            EXPECT_TRUE(character == 0 || character == ' ') << "cell " << x << ", " << y << " holds " << character;
        }
    }
    // Shows that the pending redraws did run and went to the main screen; the blank sub-window
    // alone would not prove that.
    EXPECT_EQ(row(1).substr(0, 3), "LEV");
}

} // namespace
