#pragma once

#include <cstdint>

#include "creature/class_table.h"
#include "model/personality.h"

struct PersonalityInfo {
    const char* name;
    const char* e_name;
    const char* text;
    bool joined_with_no; ///< "の" stands between it and a character's name.
    bool joined_with_na; ///< "な" stands between it and a monster's name.
    StatValues stats;
    SkillValues skills;
    std::int16_t hit_die;
    std::uint8_t sex_mask = 0xf; ///< Bit n allows sex n.
};

extern const EnumArray<Personality, PersonalityInfo, personality_count> personality_table;

/// The personality's name; empty for none.
const char* personality_name(Personality personality);
