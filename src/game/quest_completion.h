#pragma once

struct creature_record;

inline constexpr const char* quest_completion_message = "クエストを達成した！";

/// Notes it in the play record, if the options ask for that.
void record_quest_completion(int quest);

/// Sets the quest's status and notes it in the play record.
void mark_quest_completed(int quest, const creature_record& creature);

/// The same, and tells the player.
void complete_quest(int quest, const creature_record& creature);
