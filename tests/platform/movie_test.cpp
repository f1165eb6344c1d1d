/*
 * Draws on a terminal, records and replays movies, and checks the cells, the clock and the
 * requests that come out. MovieTest points the global window table, current terminal and host at
 * its own objects, so waiting moves only a fake clock. Movies are either recorded or written by
 * hand as records that each end in a zero byte, and both kinds are played from the path in
 * savefile_path. MovieCommand reaches the recorder through the player's command instead, with the
 * typed answers prepared beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/directories.h"
#include "core/file_descriptor.h"
#include "core/path.h"
#include "core/process.h"
#include "creature/character_name.h"
#include "model/game_run.h"
#include "platform/drawing.h"
#include "platform/front_requests.h"
#include "platform/front_window.h"
#include "platform/menu_commands.h"
#include "platform/movie.h"
#include "platform/window_events.h"
#include "support/fake_host.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"
#include "term/movie.h"
#include "term/screen.h"
#include "term/terminal.h"

namespace {

using namespace std::string_literals;

/// A main window of 200 x 24 cells on a desktop that draws nothing; the requests that reach it are kept.
class MovieTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_terminals_ = window_terminals;
        saved_current_ = current_terminal;
        front_host = &host_;
        set_default_window_records();
        front_window& record = window_record(main_window);
        term_create(record.term, 64, 24, 200);
        record.term.blank_attr = 1;
        record.term.blank_char = ' ';
        install_window_hooks(record);
        // This must come after install_window_hooks, which would otherwise put its own request
        // hook back. Returning 0 without passing the request on keeps it from the front end.
        record.term.request_hook = [](TermRequest code, int) {
            requests.push_back(code);
            return 0;
        };
        // Only the main window keeps a terminal here, so drawing and recording cannot touch those
        // of the other windows.
        window_terminals = {};
        window_terminals[main_window] = &record.term;
        term_make_current(&record.term);
        term_clear_all();
        // Clearing comes last, so requests made by the set-up itself are not counted by a test.
        requests.clear();
    }
    void TearDown() override {
        window_terminals = saved_terminals_;
        current_terminal = saved_current_;
        front_host = nullptr;
        // Playback state is global, and a flag or path left over would reach the next test.
        movie_playback_requested = false;
        savefile_path.clear();
    }

    terminal& term() { return window_record(main_window).term; }

    /// Replays a file into the cleared terminal.
    void replay(const std::string& path) {
        savefile_path = path;
        // A failed assertion returns from this helper only; the calling test goes on and then
        // fails on the cells it expects.
        ASSERT_TRUE(open_movie_for_playback());
        play_movie();
    }

    // Static because the request hook is a lambda without a capture and has no fixture object to
    // write to. It therefore outlives each test and is emptied in SetUp.
    static inline std::vector<int> requests;
    FakeHost host_;
    TemporaryFolder folder_;

private:
    std::array<terminal*, window_count> saved_terminals_{};
    terminal* saved_current_ = nullptr;
};

TEST_F(MovieTest, ARecordingReplaysToTheSameScreenAtItsPace) {
    const std::string path = folder_.path_of("play.gmv");
    // std::function objects cannot be compared with each other, so the type of the stored target
    // tells whether recording has put its own hook in place.
    const std::type_info& request_hook = term().request_hook.target_type();
    begin_movie_recording(create_file_exclusive(path));
    EXPECT_NE(term().request_hook.target_type(), request_hook);
    term_put_string_n_at(10, 5, whole_text, Colour::white, "A");
    term_put_string_n_at(0, 1, whole_text, Colour::yellow, "表示する地図");
    term_put_string_n_at(0, 2, whole_text, Colour::light_blue, std::string(190, '#'));
    term_put_string_n_at(3, 3, whole_text, Colour::red, "ab c");
    term_put_string_n_at(20, 5, whole_text, Colour::dark, "unseen");
    term_refresh();
    // This gap of 2500 on the fake clock separates the two refreshes, and the replay has to
    // reproduce it.
    host_.sleep(2500);
    term_put_string_n_at(0, 4, whole_text, Colour::green, "later");
    term_refresh();
    stop_movie_recording();
    EXPECT_EQ(term().request_hook.target_type(), request_hook) << "the hooks from before the recording are back";
    using TextHook = void (*)(int, int, Colour, std::string_view);
    // The text hook holds a plain function pointer, so here the address itself can be checked, not
    // just the type.
    ASSERT_NE(term().text_hook.target<TextHook>(), nullptr);
    EXPECT_EQ(*term().text_hook.target<TextHook>(), &draw_text_hook);
    // A copy is needed because the replay draws into this same terminal. The clear that follows
    // makes sure that no recorded cell is simply still standing there.
    const window_buffer recorded = term().screen_buffer;

    term_clear_all();
    term_refresh();
    const std::uint64_t start = host_.now;
    replay(path);
    EXPECT_GE(host_.now - start, 2500U) << "the second group waits for its time";
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 200; ++x) {
            const TermCell want = recorded.at(x, y), got = term().screen_buffer.at(x, y);
            // Text in colour 0 cannot be seen, and is replayed as blank cells.
            if ((want.attr & 0x0F) == 0) {
                ASSERT_EQ(got.character, ' ') << x << "," << y;
                continue;
            }
            ASSERT_EQ(got.character, want.character) << x << "," << y;
            // Only the low four bits, which hold the colour, have to survive the recording.
            ASSERT_EQ(got.attr & 0x0F, want.attr & 0x0F) << x << "," << y;
        }
    }
}

TEST_F(MovieTest, DamagedRecordsAreSkippedAndTheRestIsShown) {
    // The terminator is added separately because a literal passed as a plain character pointer
    // would end at its first zero byte.
    const auto record = [](const std::string& bytes) { return bytes + '\0'; };
    // An overlong record of 2000 bytes comes first, so the reader has to find its end before
    // anything else can be shown.
    std::string movie = std::string(2000, 'z') + '\0';
    // Positions are stored one higher than they are: 0x0B and 0x06 mean column 10, row 5, followed
    // by the colour and the character. The literal is split because "\x01A" would be read as the
    // single escape 0x1A.
    movie += record("s\x0B\x06\x01"
                    "A");
    movie += record("s\x05");
    // The count says 9 but only two letters follow, so nothing may be drawn at column 0 of row 1.
    movie += record("t\x01\x02\x09\x01"
                    "ab");
    // The run starts at column 0xFB - 1 = 250 and claims 0x64 = 100 cells, which would end at 350,
    // past the limit of 255.
    movie += record("n\xFB\x01\x64\x01#");
    // Column 0xF0 - 1 = 239 with a count of 0x60 = 96 would reach 335, again too far.
    movie += record("w\xF0\x01\x60");
    movie += record("x\x09") + record("x") + record("x\x05");
    movie += record("c\xFF\xFF") + record("C") + record("q\x01\x01");
    // A good record after the bad ones, at column 0x5B - 1 = 90, proves that the reader is still
    // in step.
    movie += record("s\x5B\x02\x01"
                    "B");
    movie += record("d1");
    replay(folder_.write("damaged.gmv", movie));

    EXPECT_EQ(term().screen_buffer.at(10, 5).character, 'A');
    EXPECT_EQ(term().screen_buffer.at(0, 1).character, ' ') << "a text shorter than its count";
    EXPECT_EQ(term().screen_buffer.at(90, 1).character, 'B');
    EXPECT_EQ(term().width, 200) << "nothing reached beyond 255 cells";
    EXPECT_EQ(std::count(requests.begin(), requests.end(), REQ_SOUND), 0) << "only clear and refresh are replayed";
    // The request stored as 5 arrives as 4, one lower, like the positions.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), 4), 1);
}

TEST_F(MovieTest, ARecordBeyondTheTerminalGrowsIt) {
    term_change_size(80, 24);
    // The s suffix keeps the zero bytes inside the literal. Column 90 does not fit in 80 cells, so
    // the width becomes 90 + 1 = 91.
    replay(folder_.write("wide.gmv", "s\x5B\x06\x01"
                                     "A\0d1\0"s));
    EXPECT_EQ(term().width, 91);
    EXPECT_EQ(term().screen_buffer.at(90, 5).character, 'A');
}

/// A desktop on which the player leaves, once its clock has reached a second, in the way given.
class LeavingHost final : public FakeHost {
public:
    std::function<void()> leave;
    void pump_events(bool) override {
        // The action is taken out before it runs, so it happens once even if it throws or events
        // are pumped again.
        if (now >= 1000 && leave) std::exchange(leave, nullptr)();
    }
};

TEST_F(MovieTest, ClosingTheWindowOrChoosingExitEndsAPlaybackThatWaitsForAFarTimeStamp) {
    struct Ended {};
    // Throwing takes control out of play_movie and back to the test, where a real quit would end
    // the process.
    quit_hook = [](std::optional<std::string_view>) { throw Ended{}; };
    // The wait lets the desktop's events in; nothing else of the front end's requests is wanted here.
    term().request_hook = [](TermRequest code, int value) {
        return code == REQ_FLUSH ? front_request_hook(code, value) : 0;
    };
    // The A and time 0 come first and are shown at once; the B is followed by the largest signed
    // 32-bit number as its time, so playback has to be waiting when the host leaves.
    const std::string path = folder_.write("leap.gmv", "s\x0B\x06\x01"
                                                       "A\0d0\0s\x0C\x06\x01"
                                                       "B\0d2147483647\0"s);
    WindowEvents events;
    for (const auto& [how, leave] : std::initializer_list<std::pair<std::string_view, std::function<void()>>>{
             {"close", [&events] { events.close_requested(main_window); }},
             {"exit", [&events] { events.menu_command(menu_command::exit); }}}) {
        SCOPED_TRACE(how);
        LeavingHost leaving;
        leaving.leave = leave;
        front_host = &leaving;
        savefile_path = path;
        ASSERT_TRUE(open_movie_for_playback());
        EXPECT_THROW(play_movie(), Ended);
        EXPECT_EQ(term().screen_buffer.at(10, 5).character, 'A');
        // The host acts once its clock reaches 1000, which leaves 100 for playback to notice.
        EXPECT_LE(leaving.now, 1100U) << "playback ended within a pass of the request";
    }
    // The last LeavingHost is gone with the loop, so the global pointer must not keep its address.
    front_host = &host_;
    quit_hook = nullptr;
}

class MovieCommand : public GameTest {};

TEST_F(MovieCommand, AFileThatIsThereIsOverwrittenOnlyWhenThePlayerSaysSo) {
    // The offered file name is built from this base name, so a bare Return chooses hero.gmv.
    player_base_name = "hero";
    const std::string path = build_file_path(user_dir, "hero.gmv");
    {
        std::ofstream old(path, std::ios::binary);
        old << "old";
    }
    // The default name, and no to overwriting it: nothing more is said and nothing is recorded.
    answer_in_turn({"\r", "n"});
    toggle_movie_recording();
    EXPECT_FALSE(movie_recording);
    EXPECT_FALSE(said("ファイルを開けません！"));
    EXPECT_EQ(read_user_file("hero.gmv"), "old");

    // Yes: this game has no window, and records by its own clock.
    answer_in_turn({"\r", "y"});
    toggle_movie_recording();
    ASSERT_TRUE(movie_recording);
    // The same command stops a recording that is running, and asks nothing.
    toggle_movie_recording();
    EXPECT_TRUE(said("録画を終了しました。"));
    const std::string recorded = read_user_file("hero.gmv");
    EXPECT_TRUE(recorded.starts_with("x\x04"s)) << "the recording begins with a cleared screen";
    // The zero byte ends the record before the time stamp; without the s suffix the searched text
    // would be empty and found anywhere.
    EXPECT_NE(recorded.find("\0d"s), std::string::npos) << "and the time after its first refresh";

    // A name that cannot be a file.
    std::filesystem::create_directory(build_file_path(user_dir, "folder.gmv"));
    // The directory already exists under that name, so the overwrite question is answered with yes
    // and it is the opening that fails.
    answer_in_turn({"folder.gmv\r", "y"});
    toggle_movie_recording();
    EXPECT_FALSE(movie_recording);
    EXPECT_TRUE(said("ファイルを開けません！"));
}

} // namespace
