/*
 * Checks that a scratch copy of the built library holds shipped files but none that play has left
 * there. Such files are first planted in the built library itself, then the copy is made, and
 * guards remove them when the test ends.
 */
#include "support/scratch_library.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

/// A file that a game played from the build folder left in its library, removed again at the end of the scope
/// unless it was there before.
class LeftByAGame {
public:
    // Whether the file was there is settled before anything is written, so an existing one is
    // neither overwritten nor removed later. Folders created on the way are left in place.
    explicit LeftByAGame(const fs::path& relative)
        : relative_(relative), made_(!fs::exists(built_library() / relative)) {
        fs::create_directories((built_library() / relative_).parent_path());
        if (made_) std::ofstream(built_library() / relative_) << "left by a game";
    }
    ~LeftByAGame() {
        if (made_) fs::remove(built_library() / relative_);
    }
    // A copy would remove the same file a second time, or too early.
    LeftByAGame(const LeftByAGame&) = delete;
    LeftByAGame& operator=(const LeftByAGame&) = delete;

    const fs::path& relative() const { return relative_; }

private:
    fs::path relative_;
    bool made_;
};

std::string own(std::string_view name) {
    // The process number keeps these names apart from those of tests running at the same time.
    return std::string(name) + std::to_string(getpid());
}

TEST(ScratchLibrary, TakesWhatTheBuildShipsButNothingAGameWroteBesideIt) {
    const LeftByAGame savefile("save/" + own("Kaze"));
    const LeftByAGame scores("apex/scores.raw");
    const LeftByAGame bones("bone/" + own("bone."));
    const LeftByAGame reloads("data/z_info_j.raw");
    const LeftByAGame preferences("user/" + own("Kaze") + ".prf");
    const LeftByAGame dump("user/" + own("Kaze") + ".txt");

    // Must come after the planted files, or their absence from the copy would prove nothing.
    const ScratchLibrary library;
    for (const LeftByAGame* left : {&savefile, &scores, &bones, &reloads, &preferences, &dump}) {
        EXPECT_FALSE(fs::exists(library.lib() / left->relative())) << left->relative();
    }
    EXPECT_TRUE(fs::exists(library.lib() / "edit" / "k_info.txt"));
    // A shipped preference file in the same folder as the planted one, so leaving out the whole
    // folder or every .prf would fail here.
    EXPECT_TRUE(fs::exists(library.lib() / "user" / "htmldump.prf"));
}

} // namespace
