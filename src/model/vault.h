#pragma once

#include <cstdint>
#include <string>

#include "model/info_table.h"

struct Vault {
    std::string name;
    std::string text; ///< The rows of the plan, one directly after the other.
    std::uint8_t type = 0;
    std::uint8_t rating = 0;
    std::uint8_t height = 0;
    std::uint8_t width = 0;
};

inline InfoTable<Vault> v_info;
