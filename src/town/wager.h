#pragma once

#include <optional>
#include <string_view>

/// The most the house accepts: the gold in hand, and 200 for each level.
int largest_stake();

/// Asks how much to stake. Nothing when the player cancels or is thrown out for naming more than the gold in hand;
/// a stake below 1 becomes 1 with `one_gold_reply`.
std::optional<int> ask_for_stake(std::string_view one_gold_reply);

inline constexpr std::string_view penniless_reply = "おい！おまえ一文なしじゃないか！こっから出ていけ！";
