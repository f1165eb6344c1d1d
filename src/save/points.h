#pragma once

#include <cstdint>

struct creature_record;

/// What the character's score is worth, from depth, experience, the arena and the birth options.
std::uint32_t compute_total_points(const creature_record& creature);
