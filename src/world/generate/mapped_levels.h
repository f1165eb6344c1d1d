#pragma once

// Levels that are drawn in the quest file.

/// The level of `current_quest`.
void generate_quest_level();

/// A hand-drawn level of a dungeon; `layout` is its section of the file.
void build_fortress_layout_level(int layout);
