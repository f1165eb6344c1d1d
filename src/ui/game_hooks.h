#pragma once

/// Connects messages, prompts and text files to the player, the sub-windows and the tables. Call it at start-up.
void install_game_hooks();
