#pragma once

#include <string_view>

#include "core/enum_array.h"
#include "core/flags.h"
#include "core/table_lookup.h"
#include "model/realm.h"

/// A realm as the player reads it, as the conditions of preference files compare it, and as data files write it.
struct RealmNames {
    const char* name;
    const char* english;
    std::string_view keyword;
};

/// By realm number. The last row stands for every number from it on; data files know only the rows before it.
// clang-format off
inline constexpr EnumArray<Realm, RealmNames, realm_count + 1> realm_names = {{{
    {"(なし)", "- none -", "NONE"}, // 0
    {"生命", "Life", "LIFE"}, // 1
    {"仙術", "Sorcery", "SORCERY"}, // 2
    {"自然", "Nature", "NATURE"}, // 3
    {"カオス", "Chaos", "CHAOS"}, // 4
    {"暗黒", "Death", "DEATH"}, // 5
    {"トランプ", "Trump", "TRUMP"}, // 6
    {"秘術", "Arcane", "ARCANE"}, // 7
    {"匠", "Craft", "CRAFT"}, // 8
    {"悪魔", "Daemon", "DAEMON"}, // 9
    {"破邪", "Crusade", "CRUSADE"}, // 10
    {"不明", "unknown", "XXX"}, // 11
    {"不明", "unknown", "XXX"}, // 12
    {"不明", "unknown", "XXX"}, // 13
    {"不明", "unknown", "XXX"}, // 14
    {"不明", "unknown", "XXX"}, // 15
    {"歌", "Music", "MUSIC"}, // 16
    {"武芸", "Kendo", "HISSATSU"}, // 17
    {"呪術", "Hex", "HEX"}, // 18
    {"不明", "unknown", "XXX"}, // 19
}}};
// clang-format on

/// A number below 0 reads as no realm.
constexpr RealmNames names_of(Realm realm) {
    return entry_or_last(realm_names, index_of(realm));
}

constexpr const char* realm_name(Realm realm) {
    return names_of(realm).name;
}

/// The word that the REALM1 and REALM2 conditions of preference files give.
constexpr const char* realm_english_names(Realm realm) {
    return names_of(realm).english;
}
