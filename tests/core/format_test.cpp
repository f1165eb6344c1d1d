/*
 * Checks text formatting, the exit codes of the quitting functions and 64-bit arithmetic on pairs
 * of words.
 */
#include "core/format.h"

#include <gtest/gtest.h>

#include "core/process.h"
#include "core/wide_arithmetic.h"

namespace {

TEST(Format, Conversions) {
    EXPECT_EQ(format_text("%*d|%-3c|%02X|%+d|100%%", 5, 42, 'x', 10, 3), "   42|x  |0A|+3|100%");
    EXPECT_EQ(format_text("%ld %lu %5.2f", -1, -1, 3.14159), "-1 4294967295  3.14");
    EXPECT_EQ(format_text("%^s,%^s,%^s", "dragon", std::string("  ant"), "aの竜"), "Dragon,  Ant,aの竜");
    EXPECT_EQ(format_text("[%s]%s", nullptr, "%d"), "[]%d");

    int written = 0;
    format_text("あ%s%n.", "bc", &written);
    // Counts bytes, not characters: two for the first character and two for "bc".
    EXPECT_EQ(written, 4);
}

TEST(Format, CutsNeverSplitACharacter) {
    // Five bytes would split the third character, so two remain and one space pads them. Three
    // bytes hold one character, padded to 4.
    EXPECT_EQ(format_text("%-5.5s|%4.*s|", "あいう", 3, "表示"), "あい |  表|");
    EXPECT_EQ(format_text("%s", std::string(3000, 'a')).size(), 1023U);
    // A lone string argument is not cut at 1023 bytes as the formatted one is.
    EXPECT_EQ(format_text(std::string(3000, 'a')).size(), 3000U);
}

TEST(Format, AFaultyFormatGivesNothing) {
    for (const char* format : {"a%y", "a%Ld", "a%5", "a%s", "a%d%d", "a%n", "a%1$d", "a%99999d"}) {
        EXPECT_EQ(format_text(format, 1), "") << format;
    }
}

TEST(ProcessDeathTest, TheFarewellTextDecidesTheExitCode) {
    EXPECT_EXIT(quit_with_code(), testing::ExitedWithCode(0), "");
    // An exit status keeps the low 8 bits, so -3 becomes 256 - 3 = 253.
    EXPECT_EXIT(quit_with_code("-3"), testing::ExitedWithCode(253), "");
    EXPECT_EXIT(quit_formatted("error %d", 7), testing::ExitedWithCode(1), ": error 7");
    EXPECT_EXIT(abort_out_of_memory(), testing::ExitedWithCode(1), "Out of Memory!");
}

TEST(WideArithmetic, CarriesReachTheHighWord) {
    // The product 5242840000 exceeds 4294967296 once, hence a high word of 1.
    EXPECT_EQ(high_word(multiply_64(131071, 40000)), 1U);
    EXPECT_EQ(divide_64(join_words(1, 2), 0), join_words(1, 2));
}

} // namespace
