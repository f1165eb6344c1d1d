#pragma once

#include "model/blow.h"
#include "model/effect_type.h"
#include "model/sound.h"

enum class BlowMark : std::uint8_t {
    touches = 0x1,
    cuts = 0x2,
    stuns = 0x4,
    dodged = 0x8, ///< A miss is told.
};
FLAG_ENUM(BlowMark);

struct BlowMethodInfo {
    /// Takes the attacker's name, the target's and the verb. Null where the verb follows the attacker's name.
    const char* form;
    /// Null where it is drawn from a list.
    const char* verb;
    Sound sound;
    Flags<BlowMark> marks{};
};

const BlowMethodInfo& blow_method_info(BlowMethod method);

/// What a blow effect adds to the hit roll.
int blow_effect_power(BlowEffect effect);

/// The projection that a blow effect amounts to; `GF_NONE` for a blow without effect.
effect_type blow_effect_type(BlowEffect effect);

/// What armour leaves of a plain blow.
int blow_damage_after_armour(int damage, int armour);
