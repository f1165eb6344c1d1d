#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/character_class.h"
#include "model/race.h"
#include "model/realm.h"

/// A visitor's standing in a building. An action's restriction is the lowest standing that may use it.
enum class Membership : std::int16_t { none = 0, customer = 1, member = 2 };

struct building_record {
    static constexpr int action_count = 8;
    template <typename Value>
    using PerAction = std::array<Value, action_count>;

    std::string name;
    std::string owner_name;
    std::string owner_race;
    PerAction<std::string> action_names;
    PerAction<std::int32_t> member_costs{};
    PerAction<std::int32_t> other_costs{};
    PerAction<char> action_letters{}; ///< 0 in an empty slot.
    PerAction<std::int16_t> action_codes{};
    PerAction<Membership> action_restrictions{};
    PerAction<std::int16_t> action_extras{};
    std::array<Membership, class_count> member_classes{};
    std::array<Membership, race_count> member_races{};
    std::array<Membership, magic_realm_count + 1> member_realms{}; ///< By book realm; entry 0 is unused.
};

/// The buildings of the current town, by the subtype of their entrance feature.
inline std::array<building_record, 32> building_defs;

namespace building_id {
inline constexpr int arena = 2;
inline constexpr int monster_battle = 3;
/// A town teleport arrives at its entrance.
inline constexpr int arrival = 4;
} // namespace building_id

/// The action codes of a building's slots, as the map files give them.
namespace building_action {
inline constexpr int fully_identify = 1;
inline constexpr int building_help = 2;
inline constexpr int race_scores = 3;
inline constexpr int notables = 5;
inline constexpr int castle_quest = 6;
inline constexpr int next_opponent = 8;
inline constexpr int arena_rules = 9;
inline constexpr int arena_fight = 10;
inline constexpr int heroes_records = 11;
inline constexpr int in_between = 12;
inline constexpr int casino_help = 13;
inline constexpr int craps = 14;
inline constexpr int roulette = 15;
inline constexpr int dice_slots = 16;
inline constexpr int night_at_the_inn = 17;
inline constexpr int meal = 18;
inline constexpr int rumour = 19;
inline constexpr int species_lookup = 20;
inline constexpr int compare_weapons = 21;
inline constexpr int records_of_all_ages = 22;
inline constexpr int enchant_weapon = 23;
inline constexpr int enchant_armour = 24;
inline constexpr int recharge_one = 25;
inline constexpr int identify_pack = 26;
inline constexpr int study = 27;
inline constexpr int heal = 28;
inline constexpr int restore_stats = 29;
inline constexpr int enchant_ammunition = 30;
inline constexpr int enchant_launcher = 31;
inline constexpr int recall = 33;
inline constexpr int teleport_to_level = 34;
inline constexpr int unfinished = 35;
inline constexpr int monster_battle = 36;
inline constexpr int rare_beast_bounty = 37;
inline constexpr int today_target = 38;
inline constexpr int wanted_uniques = 39;
inline constexpr int exchange_corpses = 40;
inline constexpr int balance_ritual = 41;
inline constexpr int town_teleport = 42;
inline constexpr int poker = 43;
inline constexpr int identify_one = 44;
inline constexpr int recharge_all = 45;
inline constexpr int armour_class_info = 46;
inline constexpr int resize_item = 47;
inline constexpr int open_store = 48;
} // namespace building_action
