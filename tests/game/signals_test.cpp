/*
 * Raises real signals and checks how the program ends, using death tests whose child process exits
 * in place of the test. A fault is handled inside the raise itself, while the other signals are
 * only noted and wait for act_on_noted_signals or the next game turn in run_level.
 */
#include "game/signals.h"

#include <csignal>
#include <cstdlib>

#include "core/encoding.h"
#include "core/process.h"
#include "game/loop/level_loop.h"
#include "model/game_run.h"
#include "support/game_test.h"

namespace {

using testing::ExitedWithCode;

// Differs from the 0 and 1 of the program's own exits, so it proves that play went on.
constexpr int still_playing = 7;

class Signals : public GameTest {
protected:
    Signals() {
        install_signal_handlers();
        // Death tests match standard error, so the cause of death is written there, converted to
        // UTF-8 as cause() does.
        quit_hook = [](std::optional<std::string_view>) { std::cerr << cp932_to_utf8(player_creature.death_cause); };
    }

    static void send_and_act(int signal_number) {
        std::raise(signal_number);
        act_on_noted_signals();
    }

    static std::string cause(std::string_view text) { return cp932_to_utf8(text); }
};

TEST_F(Signals, WithNothingToSaveOnlyAFaultIsAFailure) {
    saved_flag = true;
    EXPECT_EXIT(send_and_act(SIGINT), ExitedWithCode(0), "");
    EXPECT_EXIT(send_and_act(SIGTERM), ExitedWithCode(0), "");
    EXPECT_EXIT(send_and_act(SIGHUP), ExitedWithCode(0), "");
    EXPECT_EXIT(std::raise(SIGSEGV), ExitedWithCode(1), "");
}

TEST_F(Signals, AFaultSavesAtOnceAndATerminationAtTheNextGameTurn) {
    EXPECT_EXIT(std::raise(SIGFPE), ExitedWithCode(1), cause("緊急セーブ"));
    // Raised in the test process itself: the signal is only noted, and the child that runs the
    // level inherits the note.
    std::raise(SIGTERM);
    EXPECT_EQ(panic_save_mark, 0);
    EXPECT_EXIT(run_level(true), ExitedWithCode(1), cause("緊急セーブ"));
}

// A closed terminal ends the program as a termination request does, and must not take the game with it.
TEST_F(Signals, AHangUpSavesAtTheNextGameTurn) {
    EXPECT_EXIT(
        {
            std::raise(SIGHUP);
            run_level(true);
        },
        ExitedWithCode(1), cause("緊急セーブ"));
}

// A game started to outlive its terminal, with the hang-up ignored, goes on playing when the terminal closes.
TEST_F(Signals, AHangUpIgnoredAtTheStartIsStillIgnored) {
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            install_signal_handlers();
            send_and_act(SIGHUP);
            std::exit(still_playing);
        },
        ExitedWithCode(still_playing), "");
}

TEST_F(Signals, TheFifthInterruptEndsTheGame) {
    // Four interrupts leave the game running here; the fifth goes to a child.
    for (int count = 0; count < 4; ++count) send_and_act(SIGINT);
    EXPECT_EQ(row(0), "熟慮の上の自殺！");
    screen.on_keys_exhausted = [this] { type("\033"); };
    EXPECT_EXIT(send_and_act(SIGINT), ExitedWithCode(1), cause("強制終了中"));
}

} // namespace
