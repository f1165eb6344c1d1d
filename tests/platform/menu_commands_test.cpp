#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/directories.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/scoped_value.h"
#include "model/game_run.h"
#include "platform/fonts.h"
#include "platform/front_window.h"
#include "platform/menu_commands.h"
#include "platform/window_fixture.h"
#include "platform/window_places.h"
#include "save/score_file.h"
#include "term/key_queue.h"
#include "term/screen.h"
#include "term/terminal.h"

namespace {

class MenuCommands : public FrontEndWindows {
protected:
    void TearDown() override {
        FrontEndWindows::TearDown();
        apex_dir.clear();
        score_file.close();
        at_command_prompt = false;
        front_init_done = game_started = false;
        graphics_mode_wanted = GraphicsMode::none;
        bigtile_wanted = bigtile_active = false;
    }

    static std::string main_row(int y) {
        std::string row;
        for (int x = 0; x < current_terminal->width; ++x) row += static_cast<char>(term_read_cell(x, y)->character);
        return row.substr(0, row.find_last_not_of(' ') + 1);
    }
};

TEST_F(MenuCommands, ShrinkingATileStopsAtOnePixel) {
    for (int i = 0; i < 20; ++i) {
        handle_menu_command(menu_command::narrower_tiles + 2);
        handle_menu_command(menu_command::shorter_tiles + 2);
    }
    EXPECT_EQ(window_record(2).tile_width, 1);
    EXPECT_EQ(window_record(2).tile_height, 1);
    EXPECT_EQ(window_record(2).outer_width, 80 + 2) << "80 cells of one pixel and the borders";
    handle_menu_command(menu_command::wider_tiles + 2);
    EXPECT_EQ(window_record(2).tile_width, 2);
}

TEST_F(MenuCommands, TheScoresPutBackTheScreenAndTheOpenScoreFile) {
    apex_dir = folder_.path();
    folder_.write("scores.raw", "");
    const std::string ending_game = folder_.write("ending", "");
    score_file = open_file_descriptor(ending_game, FileAccess::read);
    const int descriptor = score_file.number();

    term_put_string_n_at(3, 4, 20, Colour::white, "the map");
    term_refresh();
    term_save_screen();
    term_put_string_n_at(3, 4, 20, Colour::white, "a full display");
    term_refresh();

    handle_menu_command(menu_command::score);
    EXPECT_EQ(main_row(4), "   a full display");
    EXPECT_EQ(score_file.number(), descriptor) << "the game's score file is still open";
    term_load_screen();
    EXPECT_EQ(main_row(4), "   the map") << "the screen saved under the display is kept";
}

TEST_F(MenuCommands, TheScoresSayWhenThereAreNoneToShow) {
    apex_dir = folder_.path();
    struct Case {
        const char* what;
        bool file_exists;
        const char* message;
    };
    const Case cases[] = {
        {"an empty score file", true, "まだスコアが記録されていません。"},
        {"no score file", false, "Score file unavailable."},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(score_file_path());
        if (c.file_exists) folder_.write("scores.raw", "");
        term_clear_all();
        message_line_pending = false;
        handle_menu_command(menu_command::score);
        EXPECT_EQ(main_row(0), c.message) << c.what;
        // A message would ask for a key at the next one: either note, shown on the title screen before a new game,
        // would bring a bare -続く- to the first screen of the birth.
        EXPECT_FALSE(message_line_pending) << c.what;
    }
}

/// A menu command and the one message that refuses it.
struct Refusal {
    int command;
    const char* refusal;
};

TEST_F(MenuCommands, CommandsThatWouldDisturbTheGameAreRefused) {
    const Refusal cases[] = {
        {menu_command::new_game, "まだ初期化中です..."},
        {menu_command::show_window, "メインウィンドウは非表示にできません！"},
        {menu_command::graphics_old, "You may not do that right now."},
        {menu_command::sound, "You may not do that right now."},
        {menu_command::save_game, "今、セーブすることは出来ません。"},
    };
    for (const Refusal& test : cases) {
        logged.clear();
        handle_menu_command(test.command);
        EXPECT_EQ(logged, std::vector<std::string>{test.refusal}) << test.command;
    }
    EXPECT_EQ(graphics_mode_wanted, GraphicsMode::none);

    // At the command prompt a mode that is already chosen asks for no redraw.
    at_command_prompt = true;
    handle_menu_command(menu_command::graphics_none);
    EXPECT_FALSE(current_terminal->has_keys());
}

// A replay is a game on the screen: New, Open and Movie are refused while it runs, as they are during play,
// rather than being swallowed by the replay, which then ends the program.
TEST_F(MenuCommands, NewOpenAndMovieAreRefusedWhileAMovieIsReplayed) {
    const Refusal cases[] = {
        {menu_command::new_game, "プレイ中は新しいゲームを始めることができません！"},
        {menu_command::open_game, "プレイ中はゲームをロードすることができません！"},
        {menu_command::movie, "プレイ中はムービーをロードすることができません！"},
    };
    for (const Refusal& test : cases) {
        front_init_done = true;
        game_started = false;
        movie_playback_requested = true;
        logged.clear();
        bool ended = false;
        try {
            handle_menu_command(test.command);
        } catch (const FrontEndQuit&) {
            ended = true;
        }
        EXPECT_FALSE(ended) << test.command;
        EXPECT_EQ(logged, std::vector<std::string>{test.refusal}) << test.command;
    }
    movie_playback_requested = false;
}

// The menu's html photo is offered where the game keeps its photos, as the movie dialog offers the movies there.
TEST_F(MenuCommands, TheHtmlPhotoDialogStartsInTheUserFolder) {
    const ScopedValue user_folder(user_dir, folder_.path());
    handle_menu_command(menu_command::html_dump);
    ASSERT_EQ(host_.file_dialogs.size(), 1U);
    EXPECT_EQ(host_.file_dialogs[0].title, "HTMLでスクリーンダンプを保存");
    EXPECT_EQ(host_.file_dialogs[0].folder, folder_.path());
}

/// A window of 80 x 24 cells of 8 x 20 pixels, with borders and a frame of 4 x 23, first choosing (x, y).
WindowShape shape_at(int x, int y, int least_cols, int least_rows, host::Extent outer = {644, 503}) {
    return {.outer = {x, y, outer.width, outer.height},
            .cell = {8, 20},
            .cols = 80,
            .rows = 24,
            .least_cols = least_cols,
            .least_rows = least_rows};
}

TEST(WindowPlaces, AWindowComesUpInTheClearWithFewerCellsWhereItMust) {
    const host::Rect screen = {0, 0, 1600, 1000};
    const host::Rect main = {210, 140, 886, 690};
    struct Case {
        const char* name;
        host::Rect free_area;
        std::vector<host::Rect> shown;
        WindowShape shape;
        WindowFit fit;
    };
    const Case cases[] = {
        {"a first choice in the clear stands",
         screen,
         {{900, 300, 600, 400}},
         shape_at(180, 120, 20, 3),
         {{180, 120, 644, 503}, 80, 24}},
        {"beside the main window at fewer columns",
         screen,
         {main},
         shape_at(180, 120, 20, 3),
         {{1096, 140, 500, 503}, 62, 24}},
        {"below the first beside it, at fewer rows",
         screen,
         {main, {1096, 140, 500, 503}},
         shape_at(150, 100, 20, 3),
         {{1096, 643, 500, 343}, 62, 16}},
        {"a size of the player's kept, pushed onto the screen where it is covered least",
         screen,
         {main},
         shape_at(180, 120, 80, 24),
         {{956, 140, 644, 503}, 80, 24}},
        {"below the desktop's panel",
         {0, 40, 1600, 960},
         {{0, 40, 886, 690}},
         shape_at(0, 0, 20, 3),
         {{886, 40, 644, 503}, 80, 24}},
        {"a strip lower than its fewest rows is not taken",
         {0, 0, 800, 600},
         {{0, 0, 800, 520}},
         shape_at(180, 120, 20, 3),
         {{156, 97, 644, 503}, 80, 24}},
        {"never exactly over another window where every place is covered",
         {0, 0, 1400, 503},
         {{0, 0, 756, 503}, {756, 0, 644, 503}},
         shape_at(2000, 0, 80, 24),
         {{0, 0, 644, 503}, 80, 24}},
        {"larger than the screen, its corner on it",
         {0, 0, 800, 600},
         {{0, 0, 800, 600}},
         shape_at(100, 100, 20, 3, {1000, 700}),
         {{0, 0, 1000, 700}, 80, 24}},
    };
    for (const Case& test : cases) {
        const WindowFit fit = place_in_sight(test.free_area, test.shown, test.shape);
        EXPECT_EQ(fit, test.fit) << test.name << ": (" << fit.outer.x << ", " << fit.outer.y << ") " << fit.cols
                                 << " x " << fit.rows;
    }
}

// The dialog offers no cell larger than lets the window's fewest cells fit the screen; a window at a chosen font
// keeps the cells that fit and, where the font takes it further off the screen, is moved no further than it must to
// be wholly on it.
TEST_F(MenuCommands, AWindowAtAChosenFontStaysWhollyOnTheScreen) {
    struct Case {
        const char* name;
        int window;
        int cols;
        int x;
        int y;
        int chosen;
        host::Extent offered;
        int font_height;
        int cols_after;
        int x_after;
        int y_after;
    };
    // Cells a quarter higher than their size and half as wide; the desktop's frame and the menu bar take 45 pixels
    // of the screen's 1000.
    const Case cases[] = {
        {"a larger font moves the window up", main_window, 80, 210, 180, 30, {19, 39}, 30, 80, 210, 38},
        {"a font beyond the offered cell shrinks to fit", main_window, 80, 210, 180, 99, {19, 39}, 31, 80, 210, 14},
        {"a widened window keeps the columns that fit", main_window, 120, 210, 140, 30, {19, 39}, 30, 106, 4, 38},
        {"a window in the clear stays", main_window, 80, 210, 20, 21, {19, 39}, 21, 80, 210, 20},
        {"a sub-window likewise", 1, 80, 210, 700, 20, {79, 317}, 20, 80, 210, 328},
        // A window that the player put partly off the screen stays where he put it while its font takes it no
        // further off; a font that does comes onto the screen like any other.
        {"one put partly off the screen stays at a smaller font",
         main_window,
         80,
         1300,
         500,
         16,
         {19, 39},
         16,
         80,
         1300,
         500},
        {"and at a larger one comes onto it", main_window, 80, 1300, 500, 30, {19, 39}, 30, 80, 394, 38},
    };
    host_.cells_follow_size = host_.tall_cells = true;
    host_.screen = {.available_width = 1600, .available_height = 1000};
    host_.frame_extent = {2, 45};
    host_.chosen_face = "VL Gothic";
    for (const Case& test : cases) {
        front_window& record = window_record(test.window);
        host_.places[test.window] = {.x = test.x, .y = test.y};
        host_.chosen_height = test.chosen;
        {
            const CurrentTerminal resized(&record.term);
            term_change_size(test.cols, record.rows);
        }
        record.cols = test.cols;
        choose_window_font(record);
        EXPECT_EQ(std::pair(host_.offered_cell.width, host_.offered_cell.height),
                  std::pair(test.offered.width, test.offered.height))
            << test.name;
        EXPECT_EQ(record.font_desc.height, test.font_height) << test.name;
        EXPECT_EQ(record.cols, test.cols_after) << test.name;
        EXPECT_EQ(record.term.width, test.cols_after) << test.name;
        EXPECT_EQ(std::pair(host_.places[test.window].x, host_.places[test.window].y),
                  std::pair(test.x_after, test.y_after))
            << test.name;
        const bool stayed = test.x_after == test.x && test.y_after == test.y;
        if (!stayed) {
            EXPECT_LE(record.outer_height + host_.frame_extent.height + test.y_after, 1000) << test.name;
        }
    }
}

// A menu bar 500 pixels wide is whole over 80 cells of 7 pixels and the main window's borders, not of 6; a
// sub-window has no menu bar to keep whole.
TEST_F(MenuCommands, TheFontDialogOffersNoCellTooNarrowForTheMainWindowsMenuBar) {
    host_.menu_width = 500;
    host_.chosen_face = "VL Gothic";
    for (const auto& [window, least] : {std::pair(main_window, 7), std::pair(1, 0)}) {
        choose_window_font(window_record(window));
        EXPECT_EQ(host_.offered_least_width, least) << "window " << window;
    }
}

// The dialog names its window as the font menu does, so that one opened for a sub-window is not taken for the
// main window's.
TEST_F(MenuCommands, TheFontDialogSaysWhichWindowItSets) {
    const std::pair<int, std::string_view> cases[] = {
        {main_window, "メインウィンドウのフォント"},
        {1, "サブウィンドウ 1 のフォント"},
        {7, "サブウィンドウ 7 のフォント"},
    };
    for (const auto& [window, title] : cases) {
        handle_menu_command(menu_command::choose_font + window);
        EXPECT_EQ(host_.font_dialog_title, title) << "window " << window;
    }
}

TEST_F(MenuCommands, ASubWindowWithoutAPlaceOfThePlayersOpensInTheClearOnce) {
    host_.screen = {.available_width = 1600, .available_height = 1000};
    host_.frame_extent = {2, 21};
    host_.places[main_window] = {.x = 210, .y = 140, .outer_width = 886, .outer_height = 690};
    for (int index = 1; index <= 3; ++index) {
        front_window& record = window_record(index);
        host_.places[index] = {.x = record.window_x, .y = record.window_y};
        compute_window_size(record);
    }
    window_record(3).place_kept = true;
    const auto place = [&](int index) { return std::pair(host_.places[index].x, host_.places[index].y); };
    const auto cells = [](int index) {
        const terminal& term = *window_terminals[index];
        EXPECT_EQ(std::pair(term.width, term.height), std::pair(window_record(index).cols, window_record(index).rows));
        return std::pair(term.width, term.height);
    };

    handle_menu_command(menu_command::show_window + 1);
    EXPECT_EQ(place(1), std::pair(1096, 140)) << "beside the main window";
    EXPECT_EQ(cells(1), std::pair(62, 24)) << "with the columns that fit beside it";
    handle_menu_command(menu_command::show_window + 2);
    EXPECT_EQ(place(2), std::pair(1096, 547)) << "below the first, clear of both";
    EXPECT_EQ(cells(2), std::pair(62, 24));
    handle_menu_command(menu_command::show_window + 3);
    EXPECT_EQ(place(3), std::pair(120, 80)) << "a place of the player's holds";
    EXPECT_EQ(cells(3), std::pair(80, 24)) << "and so does its size";

    host_.places[main_window].x = 700;
    handle_menu_command(menu_command::show_window + 1);
    handle_menu_command(menu_command::show_window + 1);
    EXPECT_EQ(place(1), std::pair(1096, 140)) << "shown again, a window stays where it was";
    EXPECT_EQ(cells(1), std::pair(62, 24));
}

// The game draws the map windows anew at the new width, but the desktop is sent only the cells that changed: those
// that did not would stay drawn at the old width beside the new ones.
TEST_F(MenuCommands, SwitchingDoubleWidthTilesRepaintsEveryShownSubWindowWhole) {
    at_command_prompt = true;
    handle_menu_command(menu_command::show_window + 1);
    {
        const CurrentTerminal sub_window(window_terminals[1]);
        term_put_string_n_at(0, 2, 6, Colour::white, "#.@.#");
        term_refresh();
    }
    const auto drawn_in = [&](int window) {
        std::string drawn;
        for (const FakeHost::TextCall& call : host_.texts) {
            if (call.window == window) drawn += call.text;
        }
        return drawn;
    };
    for (const bool big : {true, false}) {
        host_.texts.clear();
        handle_menu_command(menu_command::big_tiles);
        EXPECT_EQ(bigtile_active, big);
        EXPECT_NE(drawn_in(1).find("#.@.#"), std::string::npos) << "the shown sub-window, big tiles " << big;
        EXPECT_EQ(drawn_in(2), "") << "a hidden one waits until it is shown";
    }
}

TEST_F(MenuCommands, HidingAKeptOnTopSubWindowForgetsTheSetting) {
    handle_menu_command(menu_command::show_window + 4);
    EXPECT_TRUE(window_record(4).visible);
    handle_menu_command(menu_command::keep_on_top + 4);
    EXPECT_TRUE(window_record(4).keep_on_top);
    EXPECT_TRUE(host_.on_top[4]);
    handle_menu_command(menu_command::show_window + 4);
    EXPECT_FALSE(window_record(4).visible);
    EXPECT_FALSE(window_record(4).keep_on_top);
    handle_menu_command(menu_command::show_window + 4);
    EXPECT_FALSE(host_.on_top[4]) << "shown again, the window is no longer kept above the others";
    handle_menu_command(menu_command::show_window + 4);
    handle_menu_command(menu_command::keep_on_top + 4);
    EXPECT_FALSE(window_record(4).keep_on_top) << "a hidden window is not kept on top";
}

/// Every item of the menus that has no submenu.
void collect_items(const std::vector<host::MenuItem>& items, std::vector<host::MenuItem>& leaves) {
    for (const host::MenuItem& item : items) {
        if (item.items.empty()) {
            if (item.command != 0) leaves.push_back(item);
        } else {
            collect_items(item.items, leaves);
        }
    }
}

TEST(MenuBar, OnlyTheItemsWithAStateShowACheckMark) {
    std::vector<host::MenuItem> leaves;
    collect_items(main_menu(), leaves);
    const auto checked_by_state = [](int command) {
        namespace c = menu_command;
        return (command >= c::show_window && command <= c::show_window + 7) ||
               (command > c::keep_on_top && command <= c::keep_on_top + 7) || command == c::graphics_none ||
               command == c::graphics_old || command == c::graphics_new || command == c::big_tiles ||
               command == c::sound || command == c::wallpaper;
    };
    EXPECT_EQ(leaves.size(), 69U);
    for (const host::MenuItem& item : leaves) EXPECT_EQ(item.checkable, checked_by_state(item.command)) << item.command;
}

} // namespace
