#pragma once

/// The ring where the player meets the next opponent of the arena.
void build_arena_level();

/// The ring where four monsters fight, and the glass booth that the player watches from.
void build_battle_level();
