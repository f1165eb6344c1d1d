#include "object/artifact/artifact_theme.h"

#include <algorithm>

#include "core/random.h"
#include "model/creature.h"

namespace {

using Theme = ArtifactTheme;

struct ClassTheme {
    Class of_class;
    Theme usual;
    int other_percent = 0;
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
    {Class::rogue, Theme::rogue, 25},
    {Class::ninja, Theme::rogue, 25},
    {Class::ranger, Theme::ranger, 30},
    {Class::sniper, Theme::ranger, 30},
    {Class::paladin, Theme::priestly, 40},
    {Class::warrior_mage, Theme::mage, 40},
    {Class::red_mage, Theme::mage, 40},
    {Class::chaos_warrior, Theme::chaos, 40},
    {Class::mindcrafter, Theme::priestly, 40, Theme::none},
    {Class::bard, Theme::priestly, 40, Theme::none},
    {Class::priest, Theme::priestly},
    {Class::monk, Theme::priestly},
    {Class::forcetrainer, Theme::priestly},
    {Class::tourist, Theme::warrior, 40, Theme::none},
    {Class::imitator, Theme::ranger, 50, Theme::none},
    {Class::beastmaster, Theme::charisma, 50},
    {Class::mirror_master, Theme::mage, 25, Theme::rogue},
};

} // namespace

ArtifactTheme roll_class_theme(const creature_record& creature) {
    const auto* row = std::ranges::find(class_themes, creature.class_index, &ClassTheme::of_class);
    if (row == std::end(class_themes)) return Theme::none;
    return percent_chance(row->other_percent) ? row->other : row->usual;
}
