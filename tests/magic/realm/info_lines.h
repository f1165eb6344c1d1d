#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "magic/realm/realm_spell.h"
#include "model/creature.h"

/// A spell's info line, as the book browser shows it to a caster of this class and level.
struct InfoCase {
    Realm realm;
    int spell;
    Class class_index;
    int level;
    const char* shown;
};

inline void expect_info_lines(creature_record& caster, std::span<const InfoCase> cases) {
    for (const InfoCase& each : cases) {
        caster.class_index = each.class_index;
        caster.level = static_cast<std::int16_t>(each.level);
        EXPECT_EQ(dispatch_realm_spell(caster, each.realm, each.spell, spell_mode::info), each.shown)
            << index_of(each.realm) << "/" << each.spell << " at level " << each.level;
    }
}
