#include <gtest/gtest.h>

#include <string>

#include "core/encoding.h"
#include "platform/bitmap_file.h"
#include "platform/front_end.h"
#include "platform/front_window.h"
#include "platform/ini_file.h"
#include "platform/movie.h"
#include "platform/selection.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/special_keys.h"
#include "term/terminal.h"

namespace {

host::KeyEvent key(int virtual_key, int scan_code, bool extended = false) {
    return {.virtual_key = virtual_key, .scan_code = scan_code, .extended = extended};
}

TEST(SpecialKeys, EncodesTriggersWithModifiersAndTheKeypadMark) {
    struct Case {
        host::KeyEvent key;
        std::optional<std::string> sequence;
        bool skips_char;
    };
    host::KeyEvent shifted_up = key(vk::up, 0x48, true);
    shifted_up.shift = true;
    host::KeyEvent alt_z = key('Z', 0x2C);
    alt_z.alt = true;
    host::KeyEvent alt_f = key('F', 0x21);
    alt_f.alt = true;
    const Case cases[] = {
        {shifted_up, "\x1FSx48\r", false},
        {key(vk::up, 0x48, false), "\x1FxK48\r", false},
        {key(vk::numpad_0 + 5, 0x4C), "\x1FxK4C\r", true},
        {key(vk::divide, 0x35, true), "\x1FxK35\r", true},
        {alt_z,
         "\x1F"
         "Ax2C\r",
         true},
        {alt_f, std::nullopt, true},
        {key('Z', 0x2C), std::nullopt, false},
        {key(vk::f1, 0x3B), "\x1Fx3B\r", false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(special_key_sequence(test.key), test.sequence) << test.key.virtual_key;
        EXPECT_EQ(skip_next_char, test.skips_char) << test.key.virtual_key;
    }
}

TEST(IniFile, ReadsNumbersAndTextAndKeepsOtherKeysWhenWritten) {
    IniFile ini = IniFile::parse("[Other]\r\nKeep=yes\r\n[term-3]\r\nvisible = 1\r\nNumCols=x12\r\n");
    EXPECT_EQ(ini.integer("Term-3", "Visible", 0), 1);
    EXPECT_EQ(ini.integer("Term-3", "NumCols", 7), 0);
    EXPECT_EQ(ini.integer("Term-3", "Missing", 7), 7);
    ini.set("Term-3", "Visible", 0);
    const IniFile again = IniFile::parse(ini.contents());
    EXPECT_EQ(again.integer("Term-3", "Visible", 1), 0);
    EXPECT_EQ(again.text("Other", "Keep", "", 10), "yes");
}

TEST(Settings, ASectionOfOneWindowChangesOnlyThatWindowAndSizesAreClamped) {
    set_default_window_records();
    load_global_settings(IniFile::parse("[Term-3]\nVisible=1\n[Term-0]\nNumCols=900\nNumRows=2\n[Grymire]\nSound=5\n"));
    EXPECT_TRUE(window_record(3).visible);
    EXPECT_FALSE(window_record(4).visible);
    EXPECT_EQ(window_record(3).font_name, "ＭＳ ゴシック");
    EXPECT_EQ(window_record(3).font_desc.height, 15);
    EXPECT_EQ(window_record(0).cols, 255);
    EXPECT_EQ(window_record(0).rows, 24);
    EXPECT_TRUE(sound_wanted);
    EXPECT_EQ(window_record(7).window_x, 0);
    EXPECT_EQ(window_record(1).window_x, 180);
    EXPECT_EQ(window_record(1).window_y, 120);
}

TEST(FrontEnd, TheIniFileIsNamedAfterTheProgram) {
    EXPECT_EQ(ini_path_for("/g/Q.exe"), "/g/Q.INI");
    EXPECT_EQ(ini_path_for("/g/quellmire"), "/g/quellmire.INI");
    EXPECT_EQ(ini_path_for("/g.d/q"), "/g.d/q.INI");
}

std::string little_endian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

/// A 2 x 2 image of 4 bits per pixel with the given colour count in its header.
std::string four_bit_bitmap(std::uint32_t colours_used, int bits = 4, std::size_t pixel_bytes = 8) {
    std::string file = "BM" + little_endian(0, 4) + little_endian(0, 4) + little_endian(0, 4);
    file += little_endian(40, 4) + little_endian(2, 4) + little_endian(2, 4) + little_endian(1, 2) +
            little_endian(bits, 2) + little_endian(0, 4) + little_endian(0, 4) + little_endian(0, 8) +
            little_endian(colours_used, 4) + little_endian(0, 4);
    const int table = colours_used != 0 ? colours_used : 16;
    for (int i = 0; i < table && i < 256; ++i) file += std::string{char(i), 0, char(0xFF), 0};
    file += std::string(pixel_bytes, '\x10');
    return file;
}

TEST(BitmapReader, ReadsTheColourTableAndRefusesTrustedSizesThatLie) {
    const auto image = decode_bitmap(four_bit_bitmap(0));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->palette.size(), 16U);
    EXPECT_EQ(image->pixels.rgb[0], 0xFF0001U);
    EXPECT_FALSE(decode_bitmap(four_bit_bitmap(300)));
    EXPECT_FALSE(decode_bitmap(four_bit_bitmap(0, 4, 3)));
    EXPECT_FALSE(decode_bitmap("BM"));
}

TEST(Movie, TextRunsBecomeRecordsOfTheirKind) {
    using namespace std::string_literals;
    EXPECT_EQ(movie_text_records(10, 5, Colour::white, "A"), "s\x0B\x06\x01"
                                                             "A\0"s);
    EXPECT_EQ(movie_text_records(0, 23, Colour::white, std::string(40, ' ')), "n\x01\x18\x28\x01 \0"s);
    EXPECT_TRUE(movie_text_records(0, 0, Colour::white, "ab").starts_with("t"));
    const std::string long_run = movie_text_records(0, 0, Colour::white, std::string(200, '#'));
    EXPECT_EQ(long_run, "n\x01\x01\x7F\x01#\0"s + "n\x80\x01\x49\x01#\0"s);
    EXPECT_EQ(movie_text_records(2, 3, Colour::dark, "xy"), "w\x03\x04\x02\0"s);
    const std::string japanese = movie_text_records(0, 0, Colour::white, "表示");
    EXPECT_EQ(convert_euc_to_sjis(japanese.substr(5, 4)), "表示");
}

TEST(Selection, CopiesWholeCharactersOnly) {
    terminal term;
    term_create(term, 16, 2, 20);
    const std::string row = "abc表示xyz";
    for (std::size_t i = 0; i < row.size(); ++i) {
        TermCell& cell = term.screen_buffer.at(static_cast<int>(i), 0);
        cell.character = static_cast<std::uint8_t>(row[i]);
        cell.attr = 1;
    }
    for (TermCell& cell : term.screen_buffer.rows[1]) cell.character = ' ';
    // The two characters at columns 3-6: mark their halves as the terminal does.
    term.screen_buffer.at(3, 0).attr |= TermCell::first_half_bit;
    term.screen_buffer.at(4, 0).attr |= TermCell::second_half_bit;
    term.screen_buffer.at(5, 0).attr |= TermCell::first_half_bit;
    term.screen_buffer.at(6, 0).attr |= TermCell::second_half_bit;
    EXPECT_EQ(selection_text(term, {4, 0}, {7, 0}), " " + row.substr(5, 2) + "x");
    EXPECT_EQ(selection_text(term, {0, 0}, {3, 0}), "abc ");
    EXPECT_EQ(selection_text(term, {0, 0}, {1, 1}), "ab\r\n  \r\n");
}

TEST(Sound, WordsAreSplitAtWhiteSpaceUpToEight) {
    EXPECT_EQ(split_whitespace_words("  a.wav\tb.wav c d e f g h i").size(), 8U);
    EXPECT_EQ(split_whitespace_words("  a.wav\tb.wav ")[1], "b.wav");
    EXPECT_EQ(sound_name_table[1], "hit");
    EXPECT_EQ(sound_name_table[65], "glass");
}

} // namespace
