#pragma once

/// The rows of `d_info` that the rules know.
namespace dungeon_id {
inline constexpr int surface = 0;
/// The deep dungeon: plain down stairs on the surface lead here.
inline constexpr int labyrinth = 1;
/// A new character's recall target.
inline constexpr int beginners = 2;
inline constexpr int random_quests = 4;
} // namespace dungeon_id
