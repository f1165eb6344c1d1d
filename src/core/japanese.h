#pragma once

#include <string>
#include <string_view>

/// A romanised name spelt in katakana.
std::string romaji_to_kana(std::string_view name);

/// The form of a verb phrase that another verb can follow: 飲む becomes 飲み.
[[nodiscard]] std::string conjugate_verb_continuative(std::string_view phrase);
