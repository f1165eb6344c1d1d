/*
 * Checks the text functions on CP932 strings, in which the second byte of a character may equal an
 * ASCII letter or a backslash. Searching, cutting, wrapping and case folding therefore have to
 * step by characters. Conversion between encodings, Japanese word forms, the pair sort and the
 * shared string pool follow.
 */
#include "core/text.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/encoding.h"
#include "core/japanese.h"
#include "core/pair_sort.h"
#include "core/random.h"
#include "core/string_pool.h"

namespace {

using testing::ElementsAre;

TEST(Text, TrailBytesAreNotTakenForAscii) {
    // 表 ends in a backslash, ア in "A" and ヂ in "a".
    EXPECT_EQ(find_char_sjis("表", '\\'), std::nullopt);
    EXPECT_EQ(find_char_sjis("表\\", '\\'), 2U);
    // The bytes are 0x83 A B A B: a plain byte search would answer 1, inside ア.
    EXPECT_EQ(find_substring_sjis("アBAB", "AB"), 3U);
    EXPECT_THAT(split_text("表\\\\a", '\\'), ElementsAre("表", "", "a"));
    EXPECT_EQ(lowercase_text_sjis("アA"), "アa");
    EXPECT_FALSE(string_ends_with("ア", "A"));
    // Their second bytes are A and a, so folding case byte by byte would make them equal.
    EXPECT_NE(compare_text_nocase("ア", "ヂ"), 0);
    EXPECT_EQ(compare_text_nocase("Down", "dOWN"), 0);
    EXPECT_EQ(compare_text_nocase("a", "aB"), -1);
    EXPECT_FALSE(is_double_byte_start(1, "むむ"));
    EXPECT_TRUE(is_double_byte_start(2, "むむ"));
    EXPECT_EQ(trim_text(" \t表 \r"), "表");
    EXPECT_EQ(trim_text("\xF8 \r"), "\xF8 ") << "the space is the lead byte's second half";
}

TEST(Text, CutsKeepWholeCharacters) {
    char field[6];
    // The result is the full length of the source, 6, though only two characters and the closing
    // zero fit.
    EXPECT_EQ(copy_text_bounded(field, "あいう"), 6);
    EXPECT_STREQ(field, "あい");
    EXPECT_EQ(cut_text("a\x82", 9), "a");
    EXPECT_EQ(fit_text("あいう", 3), "あ ");
}

TEST(Text, LinesDoNotBeginWithPunctuation) {
    EXPECT_THAT(split_text_into_lines(11, "あいうえおかき"), ElementsAre("あいうえお", "かき"));
    EXPECT_THAT(split_text_into_lines(11, "あいうえお。か"), ElementsAre("あいうえ", "お。か"));
    EXPECT_THAT(split_text_into_lines(6, "abcde fghijk\nl"), ElementsAre("abcde", "fghi", "jk", "l"));
    // Even a width too small for one character takes one per line; otherwise the split would never
    // end.
    EXPECT_THAT(split_text_into_lines(1, "ーー"), ElementsAre("ー", "ー"));
}

TEST(Encoding, RoundTripsAndDamage) {
    EXPECT_EQ(cp932_to_utf8("あ\\~"), "\xE3\x81\x82\\~");
    EXPECT_EQ(utf8_to_cp932(cp932_to_utf8("表ｱ～①")), "表ｱ～①");
    EXPECT_EQ(utf8_to_cp932("a\xF0\x9F\x98\x80z"), "a?z");
    EXPECT_EQ(cp932_to_utf8("a\x82"), "a?");

    // The literal is split because an a straight after \xBD would be read as a further hex digit.
    // The lone lead byte passes through unchanged.
    EXPECT_EQ(convert_sjis_to_euc("あ表a\x82"), "\xA4\xA2\xC9\xBD"
                                                "a\x82");
    EXPECT_EQ(convert_euc_to_sjis(convert_sjis_to_euc("ミム滌漾熙、")), "ミム滌漾熙、");
}

TEST(Encoding, DetectionConvertsOnlyPlainEuc) {
    std::string euc = "\xA4\xA2";
    // The call also converts the text in place, which is why the same string is Shift JIS when
    // asked about again. Plain ASCII, a mixture and a cut-off character remain unknown.
    EXPECT_EQ(detect_text_encoding(euc), TextEncoding::euc_jp);
    EXPECT_EQ(euc, "あ");
    EXPECT_EQ(detect_text_encoding(euc), TextEncoding::shift_jis);
    for (std::string text : {"ascii", "\xA4\xA2あ", "a\xA4"})
        EXPECT_EQ(detect_text_encoding(text), TextEncoding::unknown);
}

TEST(Japanese, NamesAndVerbs) {
    EXPECT_EQ(romaji_to_kana("Kamb"), "カンブ");
    EXPECT_EQ(romaji_to_kana("Toar"), "トアール");
    EXPECT_EQ(romaji_to_kana("Ri-ka"), "リーカ");
    EXPECT_EQ(conjugate_verb_continuative("唱える"), "唱え");
    EXPECT_EQ(conjugate_verb_continuative("飲む"), "飲み");
    EXPECT_EQ(conjugate_verb_continuative("突撃"), "突撃そして");
}

TEST(PairSort, SortsAndCarriesTheValues) {
    const SimpleRandomMode seeded(3);
    std::vector<int_pair> pairs;
    for (int size = 0; size < 60; ++size) {
        // Keys below 9 give many duplicates, and the value is tied to its key, so a pair torn
        // apart by the sort is noticed.
        for (int_pair& pair : pairs) pair.value = -(pair.key = random_below(9));
        sort_int_pairs(pairs);
        EXPECT_TRUE(std::ranges::is_sorted(pairs, {}, &int_pair::key));
        for (const int_pair& pair : pairs) EXPECT_EQ(pair.value, -pair.key);
        pairs.emplace_back();
    }
}

TEST(StringPool, SharesTextsAndGivesTheEmptyOneWhenFull) {
    init_string_pool();
    EXPECT_EQ(add_shared_string(""), 1);
    // Index 1 is the empty text and 2 to 767 are filled here. After that a new text gets index 1,
    // but one already in the pool is still found.
    for (int i = 2; i < 768; ++i) ASSERT_EQ(add_shared_string(std::to_string(i)), i);
    EXPECT_EQ(add_shared_string("new"), 1);
    EXPECT_EQ(get_shared_string(add_shared_string("767")), "767");
    EXPECT_EQ(get_shared_string(768), "");
    // The pool is shared by the whole program, so it is emptied again for later tests.
    init_string_pool();
}

} // namespace
