#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A special key, such as "Down", and the codes that the front end sends for it.
struct TriggerKey {
    std::string name;
    std::string key_code;
    std::string shifted_key_code;
};

inline constexpr int max_trigger_keys = 200;

// How special keys are spelt, as the preference files define it.

/// What the front end sends between the trigger's start and end: "#" stands for the key code and "&" for the
/// modifier letters. Empty while there is no definition.
inline std::string trigger_template;
/// One letter for each modifier; shift is "S".
inline std::string trigger_modifier_chars;
/// The name of each of those letters, such as "shift-".
inline std::vector<std::string> trigger_modifier_names;
inline std::vector<TriggerKey> trigger_definitions;

/// The keys that an escaped text such as "\e^X\[shift-Down]" stands for.
std::string decode_key_text(std::string_view text);

/// Keys written as escaped text.
std::string encode_key_text(std::string_view keys);
