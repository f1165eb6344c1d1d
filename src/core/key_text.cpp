/*
 * Converts keys to a readable notation and back: backslash escapes, "^" for control keys, and
 * "\[name]" for special keys. `decode_key_text` takes pieces off the front of its text and hands
 * what follows a backslash to `decode_escape`, while `encode_key_text` tries a whole special key
 * first and falls back to single bytes. Both directions share the escape table, the trigger
 * template and the trigger definitions. With an empty template, no special key is recognised
 * either way.
 */
#include "core/key_text.h"

#include <algorithm>
#include <utility>

#include "core/format.h"
#include "core/keys.h"
#include "core/text.h"

namespace {

/// The keys that are written as a backslash and one character.
struct NamedEscape {
    char name;
    char code;
};

// Read in both directions. The backslash and "^" are listed because they open other notations and
// could not stand for themselves.
constexpr NamedEscape named_escapes[] = {
    {'e', key::escape},    {'b', key::backspace},
    {'n', key::line_feed}, {'r', key::enter},
    {'t', key::tab},       {'s', ' '},
    {'\\', '\\'},          {'^', '^'},
};

constexpr char key_code_slot = '#';
constexpr char modifiers_slot = '&';
constexpr char shift_letter = 'S';

char take_byte(std::string_view& text) {
    const char byte = text.front();
    text.remove_prefix(1);
    return byte;
}

/// Removes `prefix`, in either case, from the start of `text`. The empty prefix never matches.
bool skip_nocase(std::string_view& text, std::string_view prefix) {
    // The empty prefix is refused because `modifier_name` gives one for a modifier without a name;
    // taken as a match, it would keep `take_modifiers` looping.
    if (prefix.empty() || compare_text_nocase_n(text, prefix, prefix.size()) != 0) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::string_view modifier_name(std::size_t modifier) {
    return modifier < trigger_modifier_names.size() ? std::string_view(trigger_modifier_names[modifier]) : "";
}

/// Takes modifier names off the text and gives their letters, in the order of their definition.
std::string take_modifiers(std::string_view& text) {
    std::vector<bool> named(trigger_modifier_chars.size());
    for (std::size_t i = 0; i < named.size();) {
        if (skip_nocase(text, modifier_name(i))) {
            named[i] = true;
            // Starts over, so names may come in any order, and one given twice counts once. Each
            // match shortens the text, so the loop ends.
            i = 0;
        } else {
            ++i;
        }
    }
    std::string letters;
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (named[i]) letters += trigger_modifier_chars[i];
    }
    return letters;
}

std::string trigger_sequence(std::string_view body) {
    return format_text("%c%s%c", key::trigger_start, body, key::trigger_end);
}

// With the template "&_#", modifiers "S" and a shifted code "48", this gives "S_48"; without "S"
// among the modifiers, the plain key code is used.
std::string fill_template(const TriggerKey& trigger, std::string_view modifiers) {
    std::string body;
    for (const char slot : trigger_template) {
        if (slot == key_code_slot) {
            body += contains_char(modifiers, shift_letter) ? trigger.shifted_key_code : trigger.key_code;
        } else if (slot == modifiers_slot) {
            body += modifiers;
        } else {
            body += slot;
        }
    }
    return body;
}

/// Decodes what follows "\[". A text that is no trigger name is left to be read as ordinary text.
std::string decode_trigger(std::string_view& text) {
    if (trigger_template.empty()) return {};
    std::string_view rest = text;
    const std::string modifiers = take_modifiers(rest);
    for (const TriggerKey& trigger : trigger_definitions) {
        // The bracket is part of the match, so a key named "Up" does not claim "Up_Left]".
        if (!skip_nocase(rest, trigger.name + ']')) continue;
        text = rest;
        return trigger_sequence(fill_template(trigger, modifiers));
    }
    const auto close = find_char_sjis(rest, ']');
    if (!close) return {};
    text = rest.substr(*close + 1);
    // An unknown name in brackets becomes a sequence with nothing between its start and end, and
    // the name is used up.
    return trigger_sequence("");
}

/// Decodes the last two digits of a number that so far has `value`. One that is cut off gives nothing.
std::string decode_number(std::string_view& text, int value, int base, int (*digit_value)(int)) {
    // For "\x41", `value` goes from 0 to 0 * 16 + 4 = 4 and then to 4 * 16 + 1 = 65, which is "A".
    for (int i = 0; i < 2; ++i) {
        if (text.empty()) return {};
        value = value * base + digit_value(take_byte(text));
    }
    return std::string(1, static_cast<char>(value));
}

/// Decodes what follows a backslash.
std::string decode_escape(std::string_view& text) {
    const char name = take_byte(text);
    if (name == '[') return decode_trigger(text);
    if (name == 'x') return decode_number(text, 0, 16, hex_digit_value);
    // A first digit of at most 3 keeps three octal digits within a byte: "\377" is 255. "\101"
    // enters with 1, which becomes 8 and then 65.
    if (name >= '0' && name <= '3') return decode_number(text, decimal_digit_value(name), 8, decimal_digit_value);
    const auto* escape = std::ranges::find(named_escapes, name, &NamedEscape::name);
    return escape != std::end(named_escapes) ? std::string(1, escape->code) : "";
}

/// Encodes the keys between a trigger's start and its end; nothing when they spell no known key.
std::optional<std::string> encode_trigger(std::string_view body) {
    if (trigger_template.empty()) return std::nullopt;
    std::string text = "\\[";
    std::string_view code;
    for (const char slot : trigger_template) {
        if (slot == key_code_slot) {
            // Nothing marks where a key code ends, so it takes all that is left of the body.
            code = std::exchange(body, {});
        } else if (slot == modifiers_slot) {
            while (!body.empty() && contains_char(trigger_modifier_chars, body.front())) {
                text += modifier_name(trigger_modifier_chars.find(take_byte(body)));
            }
        } else if (body.empty() || take_byte(body) != slot) {
            return std::nullopt;
        }
    }
    if (!body.empty()) return std::nullopt;

    for (const TriggerKey& trigger : trigger_definitions) {
        if (compare_text_nocase(code, trigger.key_code) == 0 ||
            compare_text_nocase(code, trigger.shifted_key_code) == 0) {
            return text + trigger.name + ']';
        }
    }
    return std::nullopt;
}

std::string encode_key(char code) {
    const auto* escape = std::ranges::find(named_escapes, code, &NamedEscape::code);
    // Looked up before the control test, so that a tab becomes "\t" and not "^I".
    if (escape != std::end(named_escapes)) return {'\\', escape->name};
    if (code < ' ') return {'^', static_cast<char>(code + '@')};
    return is_printable(code) ? std::string(1, code) : format_text("\\x%02X", code);
}

} // namespace

std::string decode_key_text(std::string_view text) {
    std::string keys;
    while (!text.empty()) {
        // Steps by whole characters, because the second byte of a Shift_JIS character can equal a
        // backslash.
        const std::string_view character = character_at(text, 0);
        text.remove_prefix(character.size());
        if (character == "\\") {
            if (!text.empty()) keys += decode_escape(text);
        } else if (character == "^") {
            if (!text.empty()) keys += static_cast<char>(control(take_byte(text)));
        } else {
            keys += character;
        }
    }
    // 0 is no key; it ends the sequence.
    return keys.substr(0, keys.find('\0'));
}

std::string encode_key_text(std::string_view keys) {
    std::string text;
    while (!keys.empty()) {
        const char code = take_byte(keys);
        const std::size_t end = code == key::trigger_start ? keys.find(key::trigger_end) : std::string_view::npos;
        // When the body spells no known key, just the start byte is encoded now, and the rest
        // follows byte by byte.
        const auto trigger = end != std::string_view::npos ? encode_trigger(keys.substr(0, end)) : std::nullopt;
        // `end` counts from behind the start byte, so one more removes the end byte too.
        if (trigger) keys.remove_prefix(end + 1);
        text += trigger ? *trigger : encode_key(code);
    }
    return text;
}
