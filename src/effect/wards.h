#pragma once

struct creature_record;

// Each is true when the ward could be placed.
bool inscribe_warding_glyph(creature_record& creature);
bool inscribe_explosive_rune(creature_record& creature);
bool set_mirror_on_player_grid();
