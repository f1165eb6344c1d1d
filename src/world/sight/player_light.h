/*
 * Rebuilds or clears the set of grids lit by the player.
 */
#pragma once

struct creature_record;

void update_player_light(creature_record& viewer);
void forget_player_lit_grids();
