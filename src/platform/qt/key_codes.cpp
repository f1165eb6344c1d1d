#include "platform/qt/key_codes.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <string_view>

#include "core/encoding.h"
#include "platform/key_places.h"
#include "platform/special_keys.h"

namespace {

struct PcKey {
    int qt_key;
    int virtual_key;
    int scan_code;
    /// The separate cursor block, Insert, Delete and the like; on the keypad these are not extended.
    bool extended_off_keypad;
};

constexpr PcKey named_keys[] = {
    {Qt::Key_Escape, vk::escape, 0x01, false},
    {Qt::Key_Tab, vk::tab, 0x0F, false},
    {Qt::Key_Backtab, vk::tab, 0x0F, false},
    {Qt::Key_Backspace, vk::back, 0x0E, false},
    {Qt::Key_Return, vk::enter, 0x1C, false},
    {Qt::Key_Enter, vk::enter, 0x1C, false},
    {Qt::Key_Space, vk::space, 0x39, false},
    {Qt::Key_Insert, vk::insert, 0x52, true},
    {Qt::Key_Delete, vk::delete_key, 0x53, true},
    {Qt::Key_Pause, vk::pause, 0x45, false},
    {Qt::Key_Print, vk::print_screen, 0x37, true},
    {Qt::Key_Home, vk::home, 0x47, true},
    {Qt::Key_End, vk::end, 0x4F, true},
    {Qt::Key_Left, vk::left, 0x4B, true},
    {Qt::Key_Up, vk::up, 0x48, true},
    {Qt::Key_Right, vk::right, 0x4D, true},
    {Qt::Key_Down, vk::down, 0x50, true},
    {Qt::Key_PageUp, vk::page_up, 0x49, true},
    {Qt::Key_PageDown, vk::page_down, 0x51, true},
    {Qt::Key_Clear, vk::clear, 0x4C, false},
    {Qt::Key_Shift, vk::shift, 0x2A, false},
    {Qt::Key_Control, vk::control, 0x1D, false},
    {Qt::Key_Alt, vk::alt, 0x38, false},
    {Qt::Key_CapsLock, vk::capital, 0x3A, false},
    {Qt::Key_NumLock, vk::num_lock, 0x45, false},
    {Qt::Key_ScrollLock, vk::scroll_lock, 0x46, false},
    {Qt::Key_Menu, vk::applications, 0x5D, true},
    {Qt::Key_Help, vk::help, 0x63, false},
    // The Japanese keyboard's own keys.
    {Qt::Key_Zenkaku_Hankaku, vk::kanji, 0x29, false},
    {Qt::Key_Hiragana_Katakana, vk::kana, 0x70, false},
    {Qt::Key_Henkan, vk::convert, 0x79, false},
    {Qt::Key_Muhenkan, vk::nonconvert, 0x7B, false},
};

/// The punctuation of the main block, by what it types with and without Shift on a US keyboard, and the digits by
/// what they type there with Shift: the scan code of a key whose place the desktop does not tell.
constexpr PcKey punctuation_keys[] = {
    {Qt::Key_Semicolon, vk::semicolon, 0x27, false},
    {Qt::Key_Colon, vk::semicolon, 0x27, false},
    {Qt::Key_Equal, vk::equals, 0x0D, false},
    {Qt::Key_Plus, vk::equals, 0x0D, false},
    {Qt::Key_Comma, vk::comma, 0x33, false},
    {Qt::Key_Less, vk::comma, 0x33, false},
    {Qt::Key_Minus, vk::minus, 0x0C, false},
    {Qt::Key_Underscore, vk::minus, 0x0C, false},
    {Qt::Key_Period, vk::period, 0x34, false},
    {Qt::Key_Greater, vk::period, 0x34, false},
    {Qt::Key_Slash, vk::slash, 0x35, false},
    {Qt::Key_Question, vk::slash, 0x35, false},
    {Qt::Key_QuoteLeft, vk::grave, 0x29, false},
    {Qt::Key_AsciiTilde, vk::grave, 0x29, false},
    {Qt::Key_BracketLeft, vk::left_bracket, 0x1A, false},
    {Qt::Key_BraceLeft, vk::left_bracket, 0x1A, false},
    {Qt::Key_Backslash, vk::backslash, 0x2B, false},
    {Qt::Key_Bar, vk::backslash, 0x2B, false},
    {Qt::Key_BracketRight, vk::right_bracket, 0x1B, false},
    {Qt::Key_BraceRight, vk::right_bracket, 0x1B, false},
    {Qt::Key_Apostrophe, vk::apostrophe, 0x28, false},
    {Qt::Key_QuoteDbl, vk::apostrophe, 0x28, false},
    {Qt::Key_Exclam, vk::digit_0 + 1, 0x02, false},
    {Qt::Key_At, vk::digit_0 + 2, 0x03, false},
    {Qt::Key_NumberSign, vk::digit_0 + 3, 0x04, false},
    {Qt::Key_Dollar, vk::digit_0 + 4, 0x05, false},
    {Qt::Key_Percent, vk::digit_0 + 5, 0x06, false},
    {Qt::Key_AsciiCircum, vk::digit_0 + 6, 0x07, false},
    {Qt::Key_Ampersand, vk::digit_0 + 7, 0x08, false},
    {Qt::Key_Asterisk, vk::digit_0 + 8, 0x09, false},
    {Qt::Key_ParenLeft, vk::digit_0 + 9, 0x0A, false},
    {Qt::Key_ParenRight, vk::digit_0, 0x0B, false},
};

/// What the keypad's keys are with Num Lock on.
constexpr PcKey keypad_keys[] = {
    {Qt::Key_0, vk::numpad_0, 0x52, false},        {Qt::Key_1, vk::numpad_0 + 1, 0x4F, false},
    {Qt::Key_2, vk::numpad_0 + 2, 0x50, false},    {Qt::Key_3, vk::numpad_0 + 3, 0x51, false},
    {Qt::Key_4, vk::numpad_0 + 4, 0x4B, false},    {Qt::Key_5, vk::numpad_0 + 5, 0x4C, false},
    {Qt::Key_6, vk::numpad_0 + 6, 0x4D, false},    {Qt::Key_7, vk::numpad_0 + 7, 0x47, false},
    {Qt::Key_8, vk::numpad_0 + 8, 0x48, false},    {Qt::Key_9, vk::numpad_0 + 9, 0x49, false},
    {Qt::Key_Asterisk, vk::multiply, 0x37, false}, {Qt::Key_Plus, vk::add, 0x4E, false},
    {Qt::Key_Minus, vk::subtract, 0x4A, false},    {Qt::Key_Period, vk::decimal, 0x53, false},
    {Qt::Key_Comma, vk::separator, 0x53, false},   {Qt::Key_Slash, vk::divide, 0x35, true},
    {Qt::Key_Enter, vk::enter, 0x1C, true},
};

constexpr std::string_view letter_scan_codes = "\x1E\x30\x2E\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32"
                                               "\x31\x18\x19\x10\x13\x1F\x14\x16\x2F\x11\x2D\x15\x2C";
constexpr std::string_view digit_scan_codes = "\x0B\x02\x03\x04\x05\x06\x07\x08\x09\x0A";
constexpr int function_keys = 24;
constexpr std::array<int, 12> function_scan_codes = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40,
                                                     0x41, 0x42, 0x43, 0x44, 0x57, 0x58};

template <std::size_t count>
const PcKey* find_key(const PcKey (&table)[count], int qt_key) {
    for (const PcKey& key : table) {
        if (key.qt_key == qt_key) return &key;
    }
    return nullptr;
}

void name_key(host::KeyEvent& pc, int qt_key, bool keypad) {
    if (keypad) {
        if (const PcKey* key = find_key(keypad_keys, qt_key)) {
            pc.virtual_key = key->virtual_key;
            pc.scan_code = key->scan_code;
            pc.extended = key->extended_off_keypad;
            return;
        }
    }
    const PcKey* key = find_key(named_keys, qt_key);
    if (key == nullptr) key = find_key(punctuation_keys, qt_key);
    if (key != nullptr) {
        pc.virtual_key = key->virtual_key;
        pc.scan_code = key->scan_code;
        pc.extended = key->extended_off_keypad && !keypad;
    } else if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) {
        pc.virtual_key = vk::letter_a + (qt_key - Qt::Key_A);
        pc.scan_code = static_cast<unsigned char>(letter_scan_codes[qt_key - Qt::Key_A]);
    } else if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
        pc.virtual_key = vk::digit_0 + (qt_key - Qt::Key_0);
        pc.scan_code = static_cast<unsigned char>(digit_scan_codes[qt_key - Qt::Key_0]);
    } else if (qt_key >= Qt::Key_F1 && qt_key < Qt::Key_F1 + function_keys) {
        const int number = qt_key - Qt::Key_F1;
        pc.virtual_key = vk::f1 + number;
        pc.scan_code =
            number < static_cast<int>(function_scan_codes.size()) ? function_scan_codes[number] : 0x64 + number - 12;
    }
}

/// The key's place on the keyboard, where the desktop numbers the places as X11 and Wayland do; 0 elsewhere.
unsigned keyboard_place(const QKeyEvent& event) {
    static const bool numbered_places = QGuiApplication::platformName() == QLatin1String("xcb") ||
                                        QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return numbered_places ? event.nativeScanCode() : 0;
}

/// A key of the main block that types a letter, a digit or a sign; Qt names these keys by what they type.
bool types_a_sign(int qt_key) {
    return qt_key > Qt::Key_Space && qt_key <= Qt::Key_AsciiTilde;
}

/// With Control a key types the control character of its sign, where a PC keyboard has one (the letters and
/// @ [ \ ] ^ _), whatever the desktop says; Control with a digit or another sign types nothing.
std::string control_character_of(int qt_key) {
    constexpr int control_mask = 0x1F;
    const bool has_one = (qt_key >= Qt::Key_At && qt_key <= Qt::Key_Underscore);
    return has_one ? std::string(1, static_cast<char>(qt_key & control_mask)) : std::string();
}

struct ControlText {
    int qt_key;
    std::string_view text;
};

/// What the other keys that type something type with Control alone on a PC keyboard, where the desktop may type
/// nothing or another character.
constexpr ControlText control_texts[] = {
    {Qt::Key_Space, " "},
    {Qt::Key_Return, "\n"},
    {Qt::Key_Enter, "\n"},
    {Qt::Key_Backspace, "\x7F"},
};

/// What a key types with Control: Control with Shift leaves these keys to the desktop.
std::string text_with_control(const host::KeyEvent& pc, int qt_key) {
    if (types_a_sign(qt_key)) return control_character_of(qt_key);
    if (pc.shift) return pc.text;
    const auto control_text = std::ranges::find(control_texts, qt_key, &ControlText::qt_key);
    return control_text != std::end(control_texts) ? std::string(control_text->text) : pc.text;
}

} // namespace

host::KeyEvent pc_key_of(const QKeyEvent& event) {
    host::KeyEvent pc;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    pc.control = modifiers.testFlag(Qt::ControlModifier);
    pc.shift = modifiers.testFlag(Qt::ShiftModifier);
    pc.alt = modifiers.testFlag(Qt::AltModifier);
    pc.repeat = event.isAutoRepeat();
    name_key(pc, event.key(), modifiers.testFlag(Qt::KeypadModifier));
    // The same symbol lies on different keys on different keyboards: the key's place gives its scan code.
    if (const auto scan_code = scan_code_at(keyboard_place(event))) pc.scan_code = *scan_code;

    const QByteArray typed = event.text().toUtf8();
    pc.text = utf8_to_cp932(std::string_view(typed.constData(), typed.size()));
    if (pc.control) pc.text = text_with_control(pc, event.key());
    if (pc.virtual_key == vk::tab) pc.text = "\t";
    return pc;
}
