#pragma once

struct creature_record;

/// True when the creature is leaving for another town.
bool choose_town_teleport(creature_record& creature);
