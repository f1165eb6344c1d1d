/*
 * Sends resize, activation, mouse and key events to WindowEvents and checks what they leave in the
 * window records, the key queue and the fake host. The host lists the windows hidden and shown and
 * the texts copied, while the terminals and the minimized and maximized flags are global. Several
 * tests send a sequence in which each event depends on the state left by the one before, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/front_window.h"
#include "platform/special_keys.h"
#include "platform/window_events.h"
#include "platform/window_fixture.h"
#include "term/key_queue.h"
#include "term/screen.h"
#include "term/terminal.h"

namespace {

class WindowEventsTest : public FrontEndWindows {
protected:
    void TearDown() override {
        FrontEndWindows::TearDown();
        // The resize events set these global flags, and a program still marked as minimized would
        // keep sub-windows hidden in the next test.
        main_window_minimized = main_window_maximized = false;
    }

    WindowEvents events_;
};

TEST_F(WindowEventsTest, ATerminalFollowsItsWindowWithinItsLimits) {
    struct Case {
        int window;
        int client_width;
        int client_height;
        int cols;
        int rows;
    };
    // Cells of 8 x 16 pixels; the main window's borders are 2 pixels, a sub-window's 1.
    const Case cases[] = {
        {main_window, 2 + 100 * 8, 2 + 30 * 16, 100, 30},
        {main_window, 4000, 5000, 255, 255},
        {main_window, 10, 10, 80, 24},
        {3, 1 + 30 * 8, 1 + 5 * 16, 30, 5},
        {3, 9, 9, 20, 3},
    };
    for (const Case& test : cases) {
        events_.resized(test.window, test.client_width, test.client_height, host::SizeKind::restored);
        const terminal& term = window_record(test.window).term;
        EXPECT_EQ(term.width, test.cols) << test.window << " " << test.client_width;
        EXPECT_EQ(term.height, test.rows) << test.window << " " << test.client_height;
    }
    // The last main window case was the tiny one, held at 80 columns, so 80 is the restored width
    // that maximizing must leave alone.
    EXPECT_EQ(main_normal_cols, 80);

    events_.resized(main_window, 2 + 120 * 8, 2 + 40 * 16, host::SizeKind::maximized);
    EXPECT_EQ(window_record(main_window).cols, 120);
    EXPECT_EQ(main_normal_cols, 80) << "the size to come back to is that of the restored window";
    EXPECT_TRUE(main_window_maximized);
}

TEST_F(WindowEventsTest, SubWindowsGoWithTheMainWindow) {
    window_record(2).visible = true;
    window_record(5).visible = true;
    // Windows 2 and 5 are the ones marked visible, so only they are hidden and later shown.
    events_.resized(main_window, 648, 388, host::SizeKind::minimized);
    EXPECT_EQ(host_.hidden_windows, (std::vector<int>{2, 5}));
    EXPECT_TRUE(window_record(2).visible) << "hiding with the main window is not closing";

    events_.activated(true);
    EXPECT_TRUE(host_.shown_windows.empty()) << "a minimized program keeps them hidden";

    events_.resized(main_window, 648, 388, host::SizeKind::restored);
    EXPECT_EQ(host_.shown_windows, (std::vector<int>{2, 5}));

    // Drops the entries from minimizing, so the next check sees only what losing activation hides.
    host_.hidden_windows.clear();
    events_.activated(false);
    EXPECT_EQ(host_.hidden_windows, (std::vector<int>{2, 5}));
}

TEST_F(WindowEventsTest, OnlyASelectionBegunInTheWindowReachesTheClipboard) {
    events_.mouse(main_window, host::MouseAction::release, 100, 100);
    EXPECT_TRUE(host_.clipboard.empty()) << "a button let go without a drag copies nothing";

    term_put_string_n_at(2, 3, whole_text, Colour::white, "copy me");
    term_refresh();
    // Pixels to cells: 8 x 16 per cell, from the window's corner.
    events_.mouse(main_window, host::MouseAction::press, 2 * 8 + 3, 3 * 16 + 5);
    events_.mouse(main_window, host::MouseAction::move, 5 * 8, 3 * 16);
    events_.mouse(main_window, host::MouseAction::release, 5 * 8, 3 * 16);
    EXPECT_EQ(host_.clipboard, std::vector<std::string>{"copy"});
    events_.mouse(main_window, host::MouseAction::release, 5 * 8, 3 * 16);
    EXPECT_EQ(host_.clipboard.size(), 1U) << "the selection ended with the first release";
}

TEST_F(WindowEventsTest, AKeyThatGoesInAsATriggerTypesNothingMore) {
    struct Case {
        const char* name;
        host::KeyEvent key;
        std::string queued;
    };
    // A trigger is queued as 0x1F, any modifier letters, x, K for the keypad key, the scan code as
    // two hexadecimal digits, and a carriage return. Alt adds an A, which stands in a literal of
    // its own because it would otherwise be read as a digit of the escape.
    const Case cases[] = {
        {"Delete, which the desktop says types 0x7F",
         {.virtual_key = vk::delete_key, .scan_code = 0x53, .extended = true, .text = "\x7F"},
         "\x1Fx53\r"},
        {"the keypad's 5 with Num Lock on",
         {.virtual_key = vk::numpad_0 + 5, .scan_code = 0x4C, .text = "5"},
         "\x1FxK4C\r"},
        {"Alt with a letter",
         {.virtual_key = 'Z', .scan_code = 0x2C, .alt = true, .text = "z"},
         "\x1F"
         "Ax2C\r"},
        {"Alt with a letter that types nothing",
         {.virtual_key = 'Z', .scan_code = 0x2C, .alt = true},
         "\x1F"
         "Ax2C\r"},
        {"a letter", {.virtual_key = 'Z', .scan_code = 0x2C, .text = "z"}, "z"},
    };
    for (const Case& test : cases) {
        events_.key_down(main_window, test.key);
        // The key after it is typed as it comes.
        events_.key_down(main_window, {.virtual_key = 'A', .scan_code = 0x1E, .text = "a"});
        std::string queued;
        while (const auto key = term_take_key(false)) queued += static_cast<char>(*key);
        EXPECT_EQ(queued, test.queued + "a") << test.name;
    }
}

} // namespace
