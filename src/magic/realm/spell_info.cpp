/*
 * Formats the short numeric pieces of spell info lines, choosing a form by which parts are zero.
 */
#include "magic/realm/spell_info.h"

#include "core/format.h"

namespace {

constexpr const char* damage_label = "損傷:";

} // namespace

std::string spell_info_damage(int dice, int sides, int bonus) {
    // With no dice the bonus stands alone and sides is ignored, so (0, 0, 150) gives 150. The
    // signed format of the last form supplies the plus or minus itself: (1, 10, -2) gives 1d10-2.
    if (dice == 0) return format_text("%s%d", damage_label, bonus);
    if (bonus == 0) return format_text("%s%dd%d", damage_label, dice, sides);
    return format_text("%s%dd%d%+d", damage_label, dice, sides, bonus);
}

std::string spell_info_range(int range) {
    return format_text("範囲:%d", range);
}

// The shown delay spans 16 to 35.
std::string spell_info_delay() {
    return format_text("遅延:%d+1d%d", 15, 20);
}

std::string spell_info_power(int power) {
    return format_text("効力:%d", power);
}

std::string spell_info_radius(int radius) {
    return format_text("半径:%d", radius);
}

std::string spell_info_weight(int weight) {
    const int pounds = weight / 10;
    const int hundredths_of_kilograms = pounds * 4536 / 1000;
    return format_text("最大重量:%d.%dkg", hundredths_of_kilograms / 100, hundredths_of_kilograms % 100 / 10);
}

std::string spell_info_duration(int base, int sides) {
    return format_text("期間:%d+1d%d", base, sides);
}

// With no dice, sides is the flat amount: (0, 300) shows 300, not 0d300.
std::string spell_info_healing(int dice, int sides) {
    if (dice == 0) return format_text("回復:%d", sides);
    return format_text("回復:%dd%d", dice, sides);
}

std::string spell_info_dice(const char* label, int dice, int sides) {
    return format_text("%s%dd%d", label, dice, sides);
}
