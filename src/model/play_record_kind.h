/*
 * Numbers the kinds of line in the play record and, separately, the events in the life of a named
 * pet; each number fits in one byte.
 */
#pragma once

#include <cstdint>

/// The kinds of line in the play record.
enum class PlayEvent : std::uint8_t {
    new_day = 0,
    free_text = 1,
    artifact_found = 2,
    unique_defeated = 3,
    quest_completed = 4,
    quest_fled = 5,
    random_quest_completed = 6,
    random_quest_fled = 7,
    deepest_level_reached = 8,
    deepest_level_set = 9,
    stairs = 10,
    recall = 11,
    quest_entered = 12,
    level_teleport = 13,
    bought = 14,
    sold = 15,
    arena = 16,
    identified = 17,
    level_up = 18,
    time_stamp = 19,
    wizard_teleport = 20,
    pet = 21,
    pattern_teleport = 22,
};

/// What happened to a named pet.
enum class PetEvent : std::uint8_t {
    // Zero is a real event, so a zeroed value reads as a pet being named, not as no event.
    named = 0,
    unnamed = 1,
    dismissed = 2,
    died = 3,
    left_behind = 4,
    lost = 5,
    destroyed = 6,
    crushed = 7,
    genocided = 8,
    removed_by_debug = 9,
    level_teleported = 10,
    blown_up = 11,
    cured = 12,
    compacted = 13,
    summoner_gone = 14,
};
