#pragma once

#include "core/enum_array.h"
#include "model/realm.h"

/// The realms as the conditions of preference files spell them.
inline constexpr EnumArray<Realm, const char*, realm_count + 1> realm_english_names = {
    {"- none -", "Life",    "Sorcery", "Nature",  "Chaos",   "Death",   "Trump", "Arcane", "Craft", "Daemon",
     "Crusade",  "unknown", "unknown", "unknown", "unknown", "unknown", "Music", "Kendo",  "Hex",   "unknown"}};
