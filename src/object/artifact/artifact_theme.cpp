/*
 * Picks a theme for a random artifact from the creature's class, through a table that gives a
 * usual theme and, for some classes, a chance of another one. A class without a row gets no theme.
 */
#include "object/artifact/artifact_theme.h"

#include <algorithm>

#include "core/random.h"
#include "model/creature.h"

namespace {

using Theme = ArtifactTheme;

/// The other theme comes when a draw below `of` falls below `in`; a class without one draws nothing.
struct OtherChance {
    int in = 0;
    // Zero means no draw is made, whatever `in` holds.
    int of = 0;
};

struct ClassTheme {
    Class of_class;
    Theme usual;
    OtherChance chance = {};
    // Warrior unless the row names another, so {25, 100} alone means 25 in 100 for warrior.
    Theme other = Theme::warrior;
};

constexpr ClassTheme class_themes[] = {
    {Class::warrior, Theme::warrior},
    {Class::archer, Theme::warrior},
    {Class::samurai, Theme::warrior},
    {Class::cavalry, Theme::warrior},
    {Class::berserker, Theme::warrior},
    {Class::smith, Theme::warrior},
    {Class::mage, Theme::mage},
    {Class::high_mage, Theme::mage},
    {Class::sorcerer, Theme::mage},
    {Class::magic_eater, Theme::mage},
    {Class::blue_mage, Theme::mage},
    {Class::rogue, Theme::rogue, {25, 100}},
    {Class::ninja, Theme::rogue, {25, 100}},
    {Class::ranger, Theme::ranger, {30, 100}},
    {Class::sniper, Theme::ranger, {30, 100}},
    {Class::paladin, Theme::priestly, {40, 100}},
    {Class::warrior_mage, Theme::mage, {40, 100}},
    {Class::red_mage, Theme::mage, {40, 100}},
    {Class::chaos_warrior, Theme::chaos, {40, 100}},
    {Class::mindcrafter, Theme::priestly, {2, 5}, Theme::none},
    {Class::bard, Theme::priestly, {2, 5}, Theme::none},
    {Class::priest, Theme::priestly},
    {Class::monk, Theme::priestly},
    {Class::forcetrainer, Theme::priestly},
    {Class::tourist, Theme::warrior, {2, 5}, Theme::none},
    {Class::imitator, Theme::ranger, {1, 2}, Theme::none},
    {Class::beastmaster, Theme::charisma, {50, 100}},
    {Class::mirror_master, Theme::mage, {1, 4}, Theme::rogue},
};

} // namespace

ArtifactTheme roll_class_theme(const creature_record& creature) {
    const auto* row = std::ranges::find(class_themes, creature.class_index, &ClassTheme::of_class);
    if (row == std::end(class_themes)) return Theme::none;
    const OtherChance& chance = row->chance;
    // Testing for 0 first keeps random_below from being asked for an empty range. A mirror_master
    // draws below 4: a 0 gives rogue, 1 to 3 give mage. For a tourist, 2 draws in 5 give no theme
    // at all.
    return chance.of != 0 && random_below(chance.of) < chance.in ? row->other : row->usual;
}
