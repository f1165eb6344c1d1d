#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "model/creature.h"
#include "model/object.h"

// The shape that the tables of activations share: a row gives the message, whether a direction is asked, the
// effect and the recharge, and the steps around them are written once.

/// One activation as it is carried out.
struct ActivationUse {
    creature_record& player;
    object_record& object;
    int level; ///< The player's.
    int direction = 0;
    bool recharge = true;   ///< Cleared by an effect that did nothing worth the wait.
    bool cancelled = false; ///< Set by an effect whose prompt the player left: then nothing was used.
};

/// The recharge is `base` plus a draw of 0 to `extra`; `none` leaves the counter as it is.
struct Recharge {
    int base = -1;
    int extra = 0;
    int per_level = 0; ///< Added for each level of the player.

    constexpr bool is_none() const { return base < 0; }
};

inline constexpr Recharge no_recharge{};

constexpr Recharge fixed(int turns) {
    return {turns};
}

constexpr Recharge plus_up_to(int turns, int extra) {
    return {turns, extra};
}

/// When the direction is asked: not at all, after the message, or before it.
enum class Aim { none, after_message, before_message };

struct ActivationRow {
    int key; ///< The artifact, ego, essence or subtype that the row is for.
    std::string_view message;
    void (*effect)(ActivationUse& use);
    Recharge recharge;
    Aim aim = Aim::none;
};

/// Carries out the row: message, direction, effect and recharge. A cancelled direction or effect leaves the recharge
/// alone and gives false.
bool carry_out_activation(const ActivationRow& row, object_record& object);

/// The row for a key, if the table has one.
const ActivationRow* find_activation_row(std::span<const ActivationRow> rows, int key);

/// Sets the timeout from the recharge.
void start_recharge(object_record& object, Recharge recharge, int level);
