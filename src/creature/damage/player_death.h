#pragma once

#include <string_view>

/// Notes the cause of the player's death and hears the last words. The level loop then ends the game.
void carry_out_player_death(std::string_view hit_from);
