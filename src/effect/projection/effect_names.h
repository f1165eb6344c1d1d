#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/effect_type.h"

struct EffectName {
    std::string_view name;
    effect_type value;
};

/// The effect types as preference files name them, in the order of their values.
extern const std::array<EffectName, 101> gf_name_table;

std::optional<effect_type> find_effect_type(std::string_view name);
