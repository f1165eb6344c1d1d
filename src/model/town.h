#pragma once

#include <string>

#include "model/info_table.h"

struct town_record {
    std::string name;
};

/// Towns are numbered from 1.
inline InfoTable<town_record> town_list;

inline constexpr int first_town = 1;
