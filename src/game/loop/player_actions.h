#pragma once

/// The player's part of one game turn.
void run_player_turn();

void drop_pack_overflow();
