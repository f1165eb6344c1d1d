#pragma once

struct saved_floor_record;

// The monsters and artifacts of a floor that is stored while the game goes on elsewhere.

/// Takes away the ordinary targets of this level's kill quest. They are placed afresh on every visit.
void remove_kill_quest_monsters();

/// Records that the unique monsters and the fixed artifacts here are on the floor `floor_id`.
void stamp_floor_on_uniques(int floor_id);
void stamp_floor_on_artifacts(int floor_id);

/// Brings a floor that was just loaded up to date with the time that has passed.
void age_stored_floor(const saved_floor_record& entry);
