#include "save/savefile_lock.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <new>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/directories.h"
#include "core/encoding.h"
#include "core/format.h"
#include "core/process.h"
#include "creature/character_name.h"
#include "game/run_game.h"
#include "model/creature.h"
#include "model/species.h"
#include "platform/front_end.h"
#include "platform/front_window.h"
#include "save/savefile.h"
#include "support/fake_host.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

/// A second copy of the game, which holds the savefile until it is killed.
class OtherCopy {
public:
    explicit OtherCopy(const std::string& path) {
        int ready[2];
        if (pipe(ready) != 0) std::abort();
        process_ = fork();
        if (process_ == 0) {
            // A forked copy shares this process's claim: it lets go of it first, as a copy started anew has none.
            claim_savefile(path + "-elsewhere");
            const char answer = claim_savefile(path) ? 'y' : 'n';
            [[maybe_unused]] const auto written = write(ready[1], &answer, 1);
            pause();
            _exit(0);
        }
        close(ready[1]);
        [[maybe_unused]] const auto got = read(ready[0], &claimed_, 1);
        close(ready[0]);
    }
    ~OtherCopy() { end(); }

    bool claimed() const { return claimed_ == 'y'; }
    void end() {
        if (process_ <= 0) return;
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
        process_ = 0;
    }

private:
    pid_t process_ = 0;
    char claimed_ = 0;
};

TEST(SavefileLock, ASavefileInPlayIsRefusedToAnotherCopyUntilThatCopyEnds) {
    const TemporaryFolder folder;
    const std::string savefile = folder.path_of("bar");
    OtherCopy other(savefile);
    ASSERT_TRUE(other.claimed());
    EXPECT_FALSE(claim_savefile(savefile));
    EXPECT_TRUE(claim_savefile(folder.path_of("baz")));

    other.end();
    EXPECT_TRUE(claim_savefile(savefile));
    EXPECT_TRUE(claim_savefile(savefile));
    // Giving up a savefile frees it for the others.
    EXPECT_TRUE(claim_savefile(folder.path_of("baz")));
    EXPECT_TRUE(OtherCopy(savefile).claimed());

    // The claims are hidden files, which a list of the savefiles in the folder does not show.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().front(), '.') << entry.path();
    }
}

TEST(SavefileLock, ANewCharacterTakesNoNameAnotherCopyPlaysUnder) {
    const TemporaryFolder folder;
    save_dir = folder.path();
    savefile_path.clear();
    species_info.reset(1);
    OtherCopy other(folder.path_of("bar"));

    creature_record creature;
    creature.name = "bar";
    process_character_name(creature, true);
    EXPECT_EQ(savefile_path, folder.path_of("bar_2"));
}

// Two copies that start a character of the same name at once would otherwise both take it, and the one that saved
// second could never save.
TEST(SavefileLock, ANewCharacterHoldsTheSavefileNameItTakesUntilItIsRenamed) {
    const TemporaryFolder folder;
    save_dir = folder.path();
    savefile_path.clear();
    species_info.reset(1);

    creature_record creature;
    creature.name = "bar";
    process_character_name(creature, true);
    ASSERT_EQ(savefile_path, folder.path_of("bar"));
    EXPECT_FALSE(OtherCopy(folder.path_of("bar")).claimed());

    creature.name = "baz";
    process_character_name(creature, true);
    ASSERT_EQ(savefile_path, folder.path_of("baz"));
    EXPECT_FALSE(OtherCopy(folder.path_of("baz")).claimed());
    EXPECT_TRUE(OtherCopy(folder.path_of("bar")).claimed());
}

// A character quit before its first save, or renamed before it, leaves nothing in the save folder; a savefile
// keeps the claim file beside it.
TEST(SavefileLock, ANameGivenUpBeforeItsFirstSaveLeavesNoClaimFileBehind) {
    const TemporaryFolder folder;
    const auto claim_file_of = [&](const std::string& name) {
        return std::filesystem::path(folder.path()) / ("." + name + ".lock");
    };
    ASSERT_TRUE(claim_savefile(folder.path_of("bar")));
    ASSERT_TRUE(std::filesystem::exists(claim_file_of("bar")));
    ASSERT_TRUE(claim_savefile(folder.path_of("baz")));
    EXPECT_FALSE(std::filesystem::exists(claim_file_of("bar")));
    EXPECT_TRUE(OtherCopy(folder.path_of("bar")).claimed());

    const std::string kept = folder.write("kept", "saved");
    ASSERT_TRUE(claim_savefile(kept));
    EXPECT_FALSE(std::filesystem::exists(claim_file_of("baz")));
    ASSERT_TRUE(claim_savefile(folder.path_of("baz")));
    EXPECT_TRUE(std::filesystem::exists(claim_file_of("kept")));

    // A game that ends, as quitting at the birth's prompts ends it, gives up its claim too.
    const pid_t game = fork();
    if (game == 0) {
        claim_savefile(folder.path_of("qux"));
        std::exit(std::filesystem::exists(claim_file_of("qux")) ? 0 : 2);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(claim_file_of("qux")));
    // The game that forked keeps its own claim.
    EXPECT_TRUE(std::filesystem::exists(claim_file_of("baz")));
    EXPECT_FALSE(OtherCopy(folder.path_of("baz")).claimed());

    // Where it cannot be told whether a savefile stands, its claim file stays.
    std::filesystem::create_symlink("loop", folder.path_of("loop"));
    ASSERT_TRUE(claim_savefile(folder.path_of("loop")));
    EXPECT_NO_THROW(claim_savefile(folder.path_of("baz")));
    EXPECT_TRUE(std::filesystem::exists(claim_file_of("loop")));
}

// Copies that take a name and give it up again, each as a character renamed before its first save, remove the
// name's claim file each time; however their steps fall, no two of them ever hold the name at once.
TEST(SavefileLock, CopiesTakingAndGivingUpOneNameNeverHoldItTogether) {
    const TemporaryFolder folder;
    const std::string contested = folder.path_of("bar");
    struct Tally {
        std::atomic<int> holders;
        std::atomic<int> overlaps;
        std::atomic<int> claims;
        std::atomic<int> started;
    };
    void* shared = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    Tally& tally = *new (shared) Tally{};

    constexpr int copies = 4;
    constexpr int rounds = 2000;
    std::vector<pid_t> games;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t game = fork();
        if (game == 0) {
            const std::string own = folder.path_of(format_text("own%d", copy));
            claim_savefile(own);
            // All start together, so that their steps interleave.
            for (++tally.started; tally.started < copies;) sched_yield();
            for (int round = 0; round < rounds; ++round) {
                if (claim_savefile(contested)) {
                    ++tally.claims;
                    if (++tally.holders > 1) ++tally.overlaps;
                    sched_yield();
                    --tally.holders;
                }
                claim_savefile(own);
            }
            _exit(0);
        }
        games.push_back(game);
    }
    for (const pid_t game : games) waitpid(game, nullptr, 0);

    EXPECT_GT(tally.claims.load(), copies);
    EXPECT_EQ(tally.overlaps.load(), 0) << tally.claims.load() << " claims";
    munmap(shared, sizeof(Tally));
}

class SavefileLockInGame : public GameTest {
protected:
    TemporaryFolder folder;
};

TEST_F(SavefileLockInGame, ASavefileAnotherCopyPlaysIsNotOpened) {
    savefile_path = folder.path_of("bar");
    OtherCopy other(savefile_path);
    EXPECT_EXIT(run_game(false), testing::ExitedWithCode(1), cp932_to_utf8("別のQuellmireが使用中"));
}

// The copy in play shows a sub-window and writes its settings as it ends, while a second copy, which read them at
// its start, waits on the refusal; the second must not put back what it read.
TEST_F(SavefileLockInGame, ACopyTurnedAwayLeavesTheWindowSettingsAsTheCopyInPlayWroteThem) {
    FakeHost host;
    front_host = &host;
    ini_file_path = folder.write("q.INI", "[Term-1]\nVisible=0\n");
    create_windows();
    folder.write("q.INI", "[Term-1]\nVisible=1\n");
    savefile_path = folder.path_of("bar");
    OtherCopy other(savefile_path);
    quit_hook = quit_and_clean_up;
    EXPECT_EXIT(run_game(false), testing::ExitedWithCode(1), "");
    EXPECT_EQ(folder.read("q.INI"), "[Term-1]\nVisible=1\n");
    front_host = nullptr;
}

TEST_F(SavefileLockInGame, ASaveIsRefusedWhileAnotherCopyHoldsTheSavefile) {
    savefile_path = folder.write("bar", "kept");
    OtherCopy other(savefile_path);
    EXPECT_FALSE(save_game_file());
    EXPECT_EQ(folder.read("bar"), "kept");

    // A save claims the savefile it writes.
    other.end();
    savefile_path = folder.path_of("baz");
    ASSERT_TRUE(save_game_file());
    EXPECT_FALSE(OtherCopy(savefile_path).claimed());
}

} // namespace
