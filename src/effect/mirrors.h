#pragma once

/// False when no two mirrors make a triangle with the player.
bool mirror_triangle_barrier(int damage);
void banish_creatures_on_mirrors(int power);
void break_all_mirrors(bool explode);
