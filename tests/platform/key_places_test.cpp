/*
 * Checks that scan_code_at turns a keycode into the scan code of a key's position, whatever
 * character the layout prints there, and returns no value where no key sits.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/key_places.h"

namespace {

TEST(KeyPlaces, AKeycodeGivesThePcScanCodeOfItsPlace) {
    struct Case {
        const char* key;
        // Up to 96, a row with a code expects the keycode less 8, so F12 gives 96 - 8 = 0x58. From
        // 97 on that no longer holds: 97 expects 0x73, not 0x59.
        unsigned keycode;
        std::optional<int> scan_code;
    };
    // Codes may repeat, so the mapping can't be inverted: keycodes 80 and 111 both expect 0x48.
    const Case cases[] = {
        {"Escape", 9, 0x01},
        {"2, and \" with Shift on a Japanese keyboard", 11, 0x03},
        {"7, and ' with Shift on a Japanese keyboard", 16, 0x08},
        {"= on a US keyboard, ^ on a Japanese one", 21, 0x0D},
        {"[ on a US keyboard, @ on a Japanese one", 34, 0x1A},
        {"; on both", 47, 0x27},
        {"' on a US keyboard, : on a Japanese one", 48, 0x28},
        {"the grave key, half/full width on a Japanese keyboard", 49, 0x29},
        {"Z", 52, 0x2C},
        {"the keypad's 8", 80, 0x48},
        {"the keypad's decimal, the last of the main block", 91, 0x53},
        {"the key beside left Shift on a 102-key keyboard", 94, 0x56},
        {"F12", 96, 0x58},
        {"the backslash beside right Shift on a Japanese keyboard", 97, 0x73},
        {"Convert", 100, 0x79},
        {"Hiragana/Katakana", 101, 0x70},
        {"Nonconvert", 102, 0x7B},
        {"the yen sign", 132, 0x7D},
        {"the keypad's Enter", 104, 0x1C},
        {"the keypad's divide", 106, 0x35},
        {"the separate up arrow", 111, 0x48},
        {"the separate Delete", 119, 0x53},
        {"Pause", 127, 0x45},
        {"Applications", 135, 0x5D},
        {"no code known", 0, std::nullopt},
        {"the input code 0, which no key has", 8, std::nullopt},
        {"the code after the keypad's decimal, which no key has", 92, std::nullopt},
        {"a code beyond every PC key", 255, std::nullopt},
    };
    // EXPECT_EQ lets later rows run after a failure, and the streamed key tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(scan_code_at(c.keycode), c.scan_code) << c.key;
}

} // namespace
