#include "platform/special_keys.h"

#include <array>
#include <optional>

#include "core/format.h"
#include "core/key_input.h"
#include "term/key_queue.h"

namespace {

constexpr char trigger_start = 0x1F;
constexpr char trigger_end = 0x0D;

struct KeyRange {
    int first;
    int last;
};

// Clear, Pause, Caps Lock, the input-method keys, the paging, cursor and editing block, Help, Applications,
// the keypad, the function keys, Num Lock, Scroll Lock and the terminal keys.
constexpr KeyRange special_keys[] = {
    {0x0C, 0x0C}, {0x13, 0x15}, {0x17, 0x19}, {0x1C, 0x1F}, {0x21, 0x2F},
    {0x5D, 0x5D}, {0x60, 0x87}, {0x90, 0x91}, {0xF6, 0xFD},
};

// Never encoded, even with Alt: Alt with F, W and O opens the menus.
constexpr KeyRange ignored_keys[] = {
    {vk::escape, vk::escape},
    {vk::tab, vk::tab},
    {vk::space, vk::space},
    {'F', 'F'},
    {'W', 'W'},
    {'O', 'O'},
    {vk::shift, vk::alt},
    {vk::left_windows, vk::right_windows},
    {vk::left_shift, vk::right_alt},
};

template <std::size_t count>
constexpr std::array<bool, 256> key_flags(const KeyRange (&ranges)[count]) {
    std::array<bool, 256> flags{};
    for (const KeyRange& range : ranges) {
        for (int key = range.first; key <= range.last; ++key) flags[key] = true;
    }
    return flags;
}

constexpr auto special_key_flags = key_flags(special_keys);
constexpr auto ignored_key_flags = key_flags(ignored_keys);

bool in(const std::array<bool, 256>& flags, int key) {
    return key >= 0 && key < 256 && flags[key];
}

bool is_block_key(int key) {
    return key == vk::clear || (key >= vk::page_up && key <= vk::down) || key == vk::insert || key == vk::delete_key;
}

bool is_keypad_character(int key) {
    return (key >= vk::numpad_0 && key <= vk::numpad_0 + 9) || (key >= vk::multiply && key <= vk::decimal);
}

/// The keypad's own keys; also decides whether the character they type is dropped.
bool is_keypad_key(const host::KeyEvent& key) {
    if (is_block_key(key.virtual_key)) return !key.extended;
    if (key.virtual_key == vk::enter) return key.extended;
    if (is_keypad_character(key.virtual_key)) {
        skip_next_char = true;
        return !key.extended;
    }
    if (key.virtual_key == vk::divide) {
        skip_next_char = true;
        return key.extended;
    }
    return false;
}

} // namespace

std::optional<std::string> special_key_sequence(const host::KeyEvent& key) {
    skip_next_char = key.alt;
    if (!in(special_key_flags, key.virtual_key) && (!key.alt || in(ignored_key_flags, key.virtual_key))) {
        return std::nullopt;
    }
    std::string sequence(1, trigger_start);
    if (key.control) sequence += 'C';
    if (key.shift) sequence += 'S';
    if (key.alt) sequence += 'A';
    sequence += 'x';
    if (is_keypad_key(key)) sequence += 'K';
    sequence += format_text("%02X", key.scan_code & byte_mask);
    sequence += trigger_end;
    return sequence;
}

bool encode_special_key(const host::KeyEvent& key) {
    const auto sequence = special_key_sequence(key);
    if (!sequence) return false;
    for (const char byte : *sequence) term_queue_key(static_cast<unsigned char>(byte));
    return true;
}
