#pragma once

#include <string>
#include <vector>

#include "model/stat.h"

struct creature_record;

/// What carries out a power of the list: a trait number of 0 or more runs `perform_trait_power`, these run
/// `perform_race_or_class_power`.
namespace power_number {
inline constexpr int first_racial = -1;
inline constexpr int second_racial = -2;
inline constexpr int first_class = -3;
inline constexpr int second_class = -4;
} // namespace power_number

/// One row of the special power list.
struct power_entry {
    std::string name; ///< At most 39 bytes.
    int level = 0;    ///< The level that the power needs.
    int cost = 0;     ///< Mana.
    Stat stat = Stat::intelligence;
    int difficulty = 0; ///< 0 never fails.
    int number = 0;
};

/// The list holds no more than this.
inline constexpr int max_power_entries = 36;

/// The powers that the player has right now, in the order of the list.
std::vector<power_entry> special_power_list(const creature_record& player);

void command_special_power();

/// The player's chance in percent of succeeding now; the list shows the rest as the failure rate.
int power_success_chance(const power_entry& entry);

/// The outcome of `check_power_usable`.
enum class PowerAttempt { refused = 0, use = 1, failed = -1 };

/// Refuses, or rolls for success; a failure still costs the turn and the mana.
PowerAttempt check_power_usable(const power_entry& entry);

/// The cost that the last check set, which the command pays after the power.
inline int pending_power_cost = 0;

/// Ends the player's song and chants before a power acts.
void stop_song_and_chants();

/// True when magic works here; otherwise says why not.
bool magic_blocked_here();

/// The powers of the list. False when the player cancelled, so that neither time nor mana is taken.
bool perform_trait_power(int number);
bool perform_race_or_class_power(int number);
