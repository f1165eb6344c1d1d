#pragma once

#include <span>

#include "core/colour.h"
#include "model/creature.h"

/// A Monk's stance or a Samurai's form.
struct Posture {
    DefenceBit bit;
    const char* name;
    Colour colour = Colour::white;
};

inline constexpr Posture monk_stances[] = {
    {DefenceBit::stance_tortoise, "玄武", Colour::green},
    {DefenceBit::stance_tiger, "白虎", Colour::white},
    {DefenceBit::stance_dragon, "青竜", Colour::light_blue},
    {DefenceBit::stance_phoenix, "朱雀", Colour::light_red},
};

inline constexpr Posture samurai_forms[] = {
    {DefenceBit::form_quick_draw, "居合"},
    {DefenceBit::form_wind, "風塵"},
    {DefenceBit::form_demon, "降鬼"},
    {DefenceBit::form_empty_mind, "無想"},
};

/// The first of these postures that the creature has taken, or null.
inline const Posture* current_posture(const creature_record& creature, std::span<const Posture> postures) {
    for (const Posture& posture : postures) {
        if (creature.defence_bits.has(posture.bit)) return &posture;
    }
    return nullptr;
}
