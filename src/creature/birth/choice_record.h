#pragma once

struct creature_record;

/// Marks the start of a new game in the message log, and notes the character's choices in the play record.
void record_birth_choices(const creature_record& creature);
