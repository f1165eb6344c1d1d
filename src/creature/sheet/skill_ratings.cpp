/*
 * Turns skill numbers into coloured grades and prints them at their labels. draw_skill_ratings
 * works out each number and its divisor, and print_skill_rating divides to find the grade but
 * shows the undivided value.
 */
#include <algorithm>

#include "core/format.h"
#include "creature/sheet/pages.h"

namespace {

struct Rating {
    int from_grade;
    const char* format;
    Colour colour;
};

// Must fall from high to low, because the first row that fits wins. A value of 47 with divisor 5
// is grade 9 and takes the fourth row; grade 4 has no row and falls to 3. The closing 0 catches
// every remaining grade.
constexpr Rating ratings[] = {
    {21, "%4d[神域]", Colour::white}, {17, "%4d[伝説的]", Colour::violet},   {13, "%4d[英雄的]", Colour::blue},
    {9, "%4d[超越]", Colour::green},  {7, "%4d[卓越]", Colour::light_green}, {6, "%4d[熟練]", Colour::yellow},
    {5, "%4d[得意]", Colour::yellow}, {3, "%4d[凡庸]", Colour::orange},      {2, "%4d[苦手]", Colour::light_red},
    {0, "%4d[劣悪]", Colour::red},
};

} // namespace

ColouredText print_skill_rating(int value, int divisor) {
    // Negative values must leave here, as a negative grade would match no row and the search
    // result is used unchecked. The text shows 0 whatever the value was.
    if (value < 0) return {"   0[無能]", Colour::light_dark};
    const Rating& rating =
        *std::ranges::find_if(ratings, [&](const Rating& row) { return value / divisor >= row.from_grade; });
    return {format_text(rating.format, value), rating.colour};
}

void draw_skill_ratings(const creature_record& creature) {
    const auto rate = [](SheetLabel label, int value, int divisor = 5) {
        print_sheet_label_value(label, print_skill_rating(value, divisor));
    };
    // Launcher and creature each add to the chance to hit, and every such point weighs three skill
    // points.
    const int missile_to_hit = creature.inventory[slot::launcher].tohit + creature.missile_to_hit;
    rate(SheetLabel::melee_skill, creature.melee_to_hit * 3 + creature.skill_melee, 10);
    rate(SheetLabel::shooting_skill, missile_to_hit * 3 + creature.skill_shooting, 10);
    rate(SheetLabel::toughness, creature.skill_toughness);
    rate(SheetLabel::evasion, creature.skill_evasion);
    rate(SheetLabel::willpower, creature.skill_willpower);
    // Zero becomes -1 to be shown as no skill at all. With divisor 1 the value itself is the
    // grade.
    rate(SheetLabel::stealth, creature.skill_stealth > 0 ? creature.skill_stealth : -1, 1);
    rate(SheetLabel::searching, creature.skill_searching);
    rate(SheetLabel::perception, creature.skill_perception);
    rate(SheetLabel::disarming, creature.skill_disarm);
    rate(SheetLabel::devices, creature.skill_device);
    rate(SheetLabel::digging, creature.skill_digging);
    print_sheet_label_value(SheetLabel::infravision, format_text("%d feet", creature.infravision * 10), Colour::white);
}
