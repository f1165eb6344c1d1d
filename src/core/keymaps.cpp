/*
 * Reads a key as a keypad direction: a digit directly, any other key through the digits in its
 * action in the current mode's keymap.
 */
#include "core/keymaps.h"

#include "core/input_options.h"
#include "core/text.h"

int current_keymap_mode() {
    return rogue_like_commands ? roguelike_keymap_mode : standard_keymap_mode;
}

int key_to_direction(int code) {
    int direction = 0;
    if (is_digit(code)) {
        direction = decimal_digit_value(code);
    } else if (code >= 0 && code < std::ssize(current_keymap())) {
        // The last digit wins: ";4" gives 4.
        for (const char byte : current_keymap()[code].value_or("")) {
            if (is_digit(byte)) direction = decimal_digit_value(byte);
        }
    }
    return direction == 5 ? 0 : direction;
}
