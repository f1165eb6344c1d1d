#include "platform/key_places.h"

namespace {

constexpr unsigned input_code_offset = 8;

struct InputRange {
    unsigned first;
    unsigned last;
};

// Where the input code is the scan code itself: the main block, F1 to F10, the keypad, Num Lock and Scroll Lock
// (the half/full-width key of a Japanese keyboard lies at the grave key's place, 0x29), then the key beside the
// left Shift of a 102-key keyboard, F11 and F12.
constexpr InputRange same_codes[] = {{0x01, 0x53}, {0x56, 0x58}};

struct MovedCode {
    unsigned input_code;
    int scan_code;
};

constexpr MovedCode moved_codes[] = {
    // The keys a Japanese keyboard adds: the backslash beside right Shift, Convert, Hiragana/Katakana,
    // Nonconvert and the yen sign.
    {89, 0x73},
    {92, 0x79},
    {93, 0x70},
    {94, 0x7B},
    {124, 0x7D},
    // The keys sent after the extended prefix, which the trigger marks apart: the keypad's Enter and divide, the
    // right Control and Alt, Print Screen, the separate cursor and editing block, Pause, the Windows keys and the
    // Applications key.
    {96, 0x1C},
    {97, 0x1D},
    {98, 0x35},
    {99, 0x37},
    {100, 0x38},
    {102, 0x47},
    {103, 0x48},
    {104, 0x49},
    {105, 0x4B},
    {106, 0x4D},
    {107, 0x4F},
    {108, 0x50},
    {109, 0x51},
    {110, 0x52},
    {111, 0x53},
    {119, 0x45},
    {125, 0x5B},
    {126, 0x5C},
    {127, 0x5D},
};

} // namespace

std::optional<int> scan_code_at(unsigned keycode) {
    if (keycode < input_code_offset) return std::nullopt;
    const unsigned input_code = keycode - input_code_offset;
    for (const InputRange& range : same_codes) {
        if (input_code >= range.first && input_code <= range.last) return static_cast<int>(input_code);
    }
    for (const MovedCode& moved : moved_codes) {
        if (moved.input_code == input_code) return moved.scan_code;
    }
    return std::nullopt;
}
