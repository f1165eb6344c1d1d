#pragma once

/// The sizes that "misc.txt" gives. Once a table is made, ask the table itself.
struct TableSizes {
    int towns = 0;
    int quests = 0;
    int monster_egos = 0;
    int species = 0;
    int kinds = 0;
    int vaults = 0;
    int features = 0;
    int artifacts = 0;
    int egos = 0;
    int dungeons = 0;
    int floor_objects = 0;
    int traits = 0;
    int store_presets = 0;
};

inline TableSizes table_sizes;
