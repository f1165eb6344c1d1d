#pragma once

struct creature_record;

/// Brings the dawn or the dusk to the surface, whichever the game turn says.
void change_daylight(creature_record& player);
