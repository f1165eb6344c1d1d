#pragma once

#include <cstdint>

#include "core/flags.h"

struct creature_record;
struct object_record;

enum class Enchant : std::uint8_t {
    to_hit = 0x1,
    to_dam = 0x2,
    to_ac = 0x4,
    forced = 0x8, ///< Every try succeeds.
};
FLAG_ENUM(Enchant);

/// What a spell has improved is worth next to nothing in a shop.
inline constexpr int spellwork_discount = 99;

/// Brings bonuses, windows and an android's experience up to date after magic has changed a piece of gear.
void note_gear_changed(creature_record& creature);

/// True when any bonus rose.
bool enchant_object_bonus(creature_record& creature, object_record& object, int tries, Flags<Enchant> bonuses);

// The effects that ask for an item are false when the player cancels, and true even when they fail.
bool enchant_chosen_item(creature_record& creature, int to_hit_tries, int to_dam_tries, int to_ac_tries);
bool bless_chosen_weapon();
bool polish_chosen_shield(creature_record& creature);
bool rustproof_armour(creature_record& creature);

/// True when a worn item was hit, whether or not it changed.
bool disenchant_worn_item(creature_record& creature, bool spare_pval = false);
