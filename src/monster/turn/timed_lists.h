#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct creature_record;

enum class monster_timed_kind : std::uint8_t { sleep, fast, slow, stun, confusion, fear, invulnerability };

inline constexpr std::array<monster_timed_kind, 7> monster_timed_kinds = {
    monster_timed_kind::sleep,          monster_timed_kind::fast,      monster_timed_kind::slow,
    monster_timed_kind::stun,           monster_timed_kind::confusion, monster_timed_kind::fear,
    monster_timed_kind::invulnerability};

/// For each kind, the monsters whose counter of that kind is running.
inline std::array<std::vector<creature_record*>, monster_timed_kinds.size()> monster_timed_lists;

/// For the timed-effect setters alone.
void add_to_monster_timed_list(monster_timed_kind kind, creature_record& monster);
void remove_from_monster_timed_list(monster_timed_kind kind, creature_record& monster);

/// Refills the lists from the counters, after records were loaded or copied.
void rebuild_monster_timed_lists();

void tick_monster_timed_list(monster_timed_kind kind);
void tick_monster_timed_effect(creature_record& monster, monster_timed_kind kind);

/// Tells of a monster that has just woken, when it is seen, and counts the waking in the recall.
void tell_of_waking(const creature_record& monster);
