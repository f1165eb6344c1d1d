/*
 * Checks that flags can be taken one at a time and that a set places its members in the right
 * words.
 */
#include "core/flags.h"

#include <gtest/gtest.h>

namespace {

enum class Mark : std::uint8_t { low = 0x01, middle = 0x10, high = 0x80 };
FLAG_ENUM(Mark);

TEST(Flags, TakingABitLeavesTheOthers) {
    Flags<Mark> marks = Mark::low | Mark::high;
    EXPECT_FALSE(marks.has_all(Mark::low | Mark::middle));
    EXPECT_TRUE(marks.take(Mark::high));
    EXPECT_FALSE(marks.take(Mark::high));
    EXPECT_EQ(marks.word(), 0x01);
}

TEST(Flags, ASetSpansItsWords) {
    enum class Member { first = 0, last_of_word = 31, next_word = 33 };
    const FlagSet<Member, 2> set{Member::last_of_word, Member::next_word};
    // Member 31 is the top bit of the first word; member 33 is 32 + 1, so bit 1 of the second.
    EXPECT_EQ(set.words, (std::array<std::uint32_t, 2>{0x80000000, 0x2}));
    EXPECT_FALSE(set.has(Member::first));
}

} // namespace
