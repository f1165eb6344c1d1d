#pragma once

#include <span>
#include <string>

#include "core/message.h"

struct creature_record;

/// What one power of a kind does, and what its info column says.
struct MindPowerAct {
    using Use = bool (*)(creature_record& player);
    using Info = std::string (*)(const creature_record& player);
    Use use = nullptr;
    Info info = nullptr; ///< None shows an empty column.
};

/// Runs a power of the kind's table; a number outside it is only puzzled over, and counts as used.
inline bool run_mind_power(std::span<const MindPowerAct> acts, creature_record& player, int power) {
    if (power < 0 || power >= std::ssize(acts) || acts[power].use == nullptr) {
        show_message("なに？");
        return true;
    }
    return acts[power].use(player);
}

inline std::string mind_power_info_of(std::span<const MindPowerAct> acts, const creature_record& player, int power) {
    if (power < 0 || power >= std::ssize(acts) || acts[power].info == nullptr) return "";
    return acts[power].info(player);
}
