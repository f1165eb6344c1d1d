#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/creature.h"

class File;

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

/// One line for each karma that the player has above 0.
void write_karma_lines(File& file);

/// The highest authority held over each element; empty without any.
std::string compose_authority_text(const creature_record& creature);
