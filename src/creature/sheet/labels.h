#pragma once

#include <string_view>

#include "core/colour.h"
#include "creature/display/gauge.h"

/// The places on the main page of the character sheet.
enum class SheetLabel {
    bare_hands,
    both_hands,
    first_hand,
    first_hand_mirrored,
    second_hand,
    second_hand_mirrored,
    stance,
    shooting,
    throwing,
    speed,
    armour,
    level,
    experience,
    max_experience,
    next_level,
    gold,
    date,
    hit_points,
    mana,
    play_time,
    melee_skill,
    shooting_skill,
    toughness,
    evasion,
    willpower,
    stealth,
    searching,
    perception,
    disarming,
    devices,
    blows,
    shots,
    average_damage,
    infravision,
    name,
    sex,
    race,
    class_title,
    realms,
    patron,
    age,
    height,
    weight,
    social_class,
    alignment,
    android_strength,
    android_next_level,
    body,
    divine_rank,
    digging,
    good,
    evil,
    order,
    chaos,
    balance,
    authority,
};

/// Writes a label, and the value after it or right-aligned in the width of its place.
void print_sheet_label_value(SheetLabel label, std::string_view text, Colour colour);

inline void print_sheet_label_value(SheetLabel label, const ColouredText& value) {
    print_sheet_label_value(label, value.text, value.colour);
}
