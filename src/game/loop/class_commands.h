#pragma once

// The commands whose meaning depends on the player's class.
void study_by_class();
void browse_by_class();
void cast_by_class();
