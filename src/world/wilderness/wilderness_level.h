#pragma once

/// Makes the floor the square of `wilderness_position`, with the player and its inhabitants on it.
void generate_wilderness_level();
