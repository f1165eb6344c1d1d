#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "model/creature.h"

struct KarmaInfo {
    const char* name;
    const char* e_name;
    std::array<std::int32_t, 4> weights; ///< On good, evil, order and chaos.
};
extern const std::array<KarmaInfo, karma_count> karma_table;

struct AuthorityInfo {
    const char* name;
    const char* e_name;
};
inline constexpr int authority_count = 28;
extern const std::array<AuthorityInfo, authority_count> authority_table;

/// One line for each karma that the player has above 0. A null file is ignored.
void write_karma_lines(std::FILE* file);

/// The highest authority held over each element; empty without any.
std::string compose_authority_text(const creature_record& creature);
