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
