#pragma once

#include <cstdint>

#include "core/flags.h"

/// The realms of magic. Numbers 11 to 15 are unused.
enum class Realm : std::int16_t {
    none = 0,
    life = 1,
    sorcery = 2,
    nature = 3,
    chaos = 4,
    death = 5,
    trump = 6,
    arcane = 7,
    craft = 8,
    daemon = 9,
    crusade = 10,
    music = 16,
    hissatsu = 17, ///< Sword techniques.
    hex = 18,

    variable = 30001, ///< In a species only: chosen at birth.
};

inline constexpr int realm_count = 19;
inline constexpr int spells_per_realm = 32;
inline constexpr int spells_per_book = 8;
inline constexpr int books_per_realm = 4;

/// Life to Crusade: the realms whose spell levels and costs depend on the class.
inline constexpr int magic_realm_count = 10;

constexpr bool is_magic_realm(Realm realm) {
    return realm >= Realm::life && realm <= Realm::crusade;
}

/// Songs, sword techniques and hexes, which cost the same for everyone.
constexpr bool is_technique_realm(Realm realm) {
    return realm >= Realm::music && realm <= Realm::hex;
}

constexpr bool is_good_realm(Realm realm) {
    return realm == Realm::life || realm == Realm::crusade;
}

using RealmSet = FlagSet<Realm, 1>;
