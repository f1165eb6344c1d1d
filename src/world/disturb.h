#pragma once

struct creature_record;

/// Interrupts repeating, resting, fishing, running and travelling; with `stop_search`, searching too.
void disturb_player(creature_record& creature, bool stop_search);

/// Shows the health bar of a monster (0 for none), unless it is the player's mount.
void track_monster_health(int monster_index);

/// Asks for the health bars that show this monster to be redrawn.
void redraw_health_bars_of(int monster_index);
