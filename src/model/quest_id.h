#pragma once

/// The quests that the rules know.
namespace quest_id {
inline constexpr int none = 0;
/// Ends without a report, and opens the depths of the labyrinth to teleports.
inline constexpr int gatekeeper = 9;
inline constexpr int winning = 18;
inline constexpr int first_random = 40;
inline constexpr int last_random = 49;
} // namespace quest_id

constexpr bool is_random_quest_number(int quest) {
    return quest >= quest_id::first_random && quest <= quest_id::last_random;
}
