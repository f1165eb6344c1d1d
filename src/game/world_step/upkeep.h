#pragma once

struct object_record;

void count_down_timed_effects();
void burn_light_fuel();

/// Warns when a light is running out.
void notice_light_fuel(object_record& light);

void recharge_timeouts();
void notice_recharged(const object_record& object);

/// Counts down recall and the reality shift, and moves the player when one is due.
void recall_countdowns();

/// Pays for the Bard's song and carries it on.
void resume_song();
