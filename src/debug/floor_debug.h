#pragma once

/// Picks a grid with the cursor and teleports the player next to it.
void debug_teleport_to_grid();

/// Sends the player to a level, asked for unless the command has a count.
void debug_jump_level();

/// Deletes every monster within 20 grids but the mount.
void debug_remove_nearby_monsters();
/// Deletes every monster but the mount.
void debug_remove_all_monsters();

/// Puts a feature and a mimic, asked for, on a grid picked with the cursor.
void debug_set_terrain();

/// Places a horde of one kin on a free grid near the player.
void debug_place_kin_horde();

/// Summons any monsters, uniques allowed, `count` times.
void debug_summon_monsters(int count);
