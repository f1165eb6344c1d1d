/*
 * Sets up a front end for tests without a real desktop. SetUp points the global host, log and quit
 * hooks at test doubles, then builds a terminal for each window record and makes the main window's
 * current. TearDown puts the saved terminal pointers back and clears the hooks, so no global still
 * points into the fixture once it is gone.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/process.h"
#include "platform/drawing.h"
#include "platform/front_window.h"
#include "support/fake_host.h"
#include "support/temporary_folder.h"
#include "term/terminal.h"

/// A quit hook that ends the test's action instead of the program.
struct FrontEndQuit {
    std::string text;
};

/// Eight created windows of 8 x 16 cells with their terminals, on a desktop that draws nothing but keeps what it
/// is asked. Warnings go to `logged`.
class FrontEndWindows : public ::testing::Test {
protected:
    void SetUp() override {
        saved_terminals_ = window_terminals;
        saved_current_ = current_terminal;
        front_host = &host_;
        logged.clear();
        log_hook = [](std::string_view text) { logged.emplace_back(text); };
        quit_hook = [](std::optional<std::string_view> text) { throw FrontEndQuit{std::string(text.value_or(""))}; };
        // Must run before the loop, which overrides the tile and font sizes but takes each
        // terminal's rows and columns from these defaults.
        set_default_window_records();
        window_terminals = {};
        for (int index = 0; index < window_count; ++index) {
            front_window& record = window_record(index);
            record.tile_width = record.font_width = 8;
            record.tile_height = record.font_height = 16;
            record.created = true;
            term_create(record.term, 16, record.rows, record.cols);
            record.term.blank_attr = 1;
            record.term.blank_char = ' ';
            install_window_hooks(record);
            window_terminals[index] = &record.term;
        }
        term_make_current(window_terminals[main_window]);
        term_clear_all();
        update_colour_refs();
    }
    void TearDown() override {
        window_terminals = saved_terminals_;
        current_terminal = saved_current_;
        front_host = nullptr;
        log_hook = nullptr;
        quit_hook = nullptr;
    }

    // Static because the log hook's lambda captures nothing and so cannot reach a member of the
    // fixture object. SetUp empties it, as it outlives each test.
    static inline std::vector<std::string> logged;
    FakeHost host_;
    TemporaryFolder folder_;

private:
    std::array<terminal*, window_count> saved_terminals_{};
    terminal* saved_current_ = nullptr;
};
