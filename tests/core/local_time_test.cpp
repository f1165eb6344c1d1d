#include "core/local_time.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "support/temporary_folder.h"

namespace {

/// The C library speaks a Japanese desktop's language for as long as it lives, from a locale built for the purpose.
class JapaneseDesktopLocale {
public:
    JapaneseDesktopLocale() {
        const std::string build = "localedef -i ja_JP -f UTF-8 " + folder_.path_of("ja_JP.UTF-8") + " 2>/dev/null";
        if (std::system(build.c_str()) != 0) return;
        setenv("LOCPATH", folder_.path().c_str(), 1);
        ready_ = std::setlocale(LC_ALL, "ja_JP.UTF-8") != nullptr;
    }
    ~JapaneseDesktopLocale() {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    JapaneseDesktopLocale(const JapaneseDesktopLocale&) = delete;
    JapaneseDesktopLocale& operator=(const JapaneseDesktopLocale&) = delete;

    bool ready() const { return ready_; }

private:
    TemporaryFolder folder_;
    bool ready_ = false;
};

// The tombstone and the play record give the date in the one standard form, whatever the desktop's language: its
// names in that language would be neither 24 characters long nor in the game's encoding.
TEST(LocalTime, TheDateTakesTheStandardFormOnAnyDesktop) {
    const testing::Matcher<std::string> standard_form =
        testing::MatchesRegex("(Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                              "[ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}");
    EXPECT_THAT(local_date_and_time(), standard_form);
    const JapaneseDesktopLocale japanese;
    if (!japanese.ready()) GTEST_SKIP() << "no Japanese locale can be built here";
    EXPECT_THAT(local_date_and_time(), standard_form);
    EXPECT_THAT(local_time_text("@%Y%m%d"), testing::MatchesRegex("@[0-9]{8}"));
}

} // namespace
