#pragma once

#include <array>

#include "model/character_class.h"
#include "model/class_magic.h"

/// The songs, sword techniques and hexes, in that order; they are the same for every class.
extern const std::array<std::array<spell_row, spells_per_realm>, 3> fixed_realm_spells;

/// What a spell asks of a class. Of a realm that has no spells, nothing is ever within reach.
inline spell_row realm_spell_row(Class caster, Realm realm, int spell) {
    if (is_magic_realm(realm)) return m_info[class_row(caster)].spells[index_of(realm) - index_of(Realm::life)][spell];
    if (is_technique_realm(realm)) return fixed_realm_spells[index_of(realm) - index_of(Realm::music)][spell];
    return {.level = spell_row::unusable_level};
}
