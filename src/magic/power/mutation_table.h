#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "model/trait.h"

/// One kind of mutation. Group g, bit b is row 32 g + b of `mutation_kinds`, and bit b of `mutation_words[g]`.
struct MutationKind {
    Trait trait;
    std::uint8_t first_roll; ///< The values of the random roll that pick this kind.
    std::uint8_t last_roll;
    const char* gained;
    const char* lost;
    const char* description; ///< The line of the mutation list.
};

/// Group 0 holds the powers, group 1 the random effects, group 2 the changes of body.
inline constexpr int mutation_groups = 3;
inline constexpr int mutations_per_group = 32;
inline constexpr int mutation_kind_count = mutation_groups * mutations_per_group;
/// The random roll runs from 1 to this.
inline constexpr int highest_mutation_roll = 193;

extern const std::array<MutationKind, mutation_kind_count> mutation_kinds;

/// The row of a mutation's trait; none for a trait that no mutation gives.
std::optional<int> mutation_row_of(Trait trait);
/// The row that owns a value of the random roll; none outside 1 to `highest_mutation_roll`.
std::optional<int> mutation_row_of_roll(int roll);

/// The bits of a group in the order of the mutation list.
std::span<const std::uint8_t> mutation_print_order(int group);
