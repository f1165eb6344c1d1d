#pragma once

#include <optional>
#include <span>
#include <vector>

#include "model/object_flag.h"
#include "object/smith/essence.h"

enum class EssenceCategory : std::uint8_t {
    never_offered = 0, ///< The ability only yields essence.
    weapon_power = 1,
    resistance = 2,
    ability = 3,
    number = 4,
    slay = 5,
    esp = 6,
    other = 7,
    strengthening = 10, ///< Leaves no mark, so it can be repeated and works on artifacts.
};

/// The values of the strengthening additions. They are never stored in an object.
namespace strengthening {
inline constexpr int attack = 201;
inline constexpr int defence = 202;
inline constexpr int element_proof = 211;
} // namespace strengthening

/// Something that a smith can add to an object.
struct smithing_addition {
    int value; ///< One of `added_essence` or of `strengthening`.
    const char* name;
    EssenceCategory category;
    std::vector<Essence> essences;
    int cost;                            ///< Of each essence, for one item.
    std::optional<ObjectFlag> flag = {}; ///< The ability, when it is a single one.
};

/// In the order in which they are offered.
std::span<const smithing_addition> smithing_additions();

/// Whether the player has `amount` of each essence that the addition needs.
bool stock_covers(const smithing_addition& addition, int amount);
