#pragma once

struct creature_record;

/// Magic mapping.
void map_surroundings(creature_record& viewer, int radius);

/// Maps the whole floor and its objects; unless `no_glow`, lights it too.
void light_whole_level(creature_record& viewer, bool no_glow);

void forget_whole_level(creature_record& viewer);
