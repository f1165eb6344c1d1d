/*
 * Lays a curse on a random piece of worn equipment. The chance roll, an empty slot or a blessing
 * can each end the attempt early; after that the grade of the curse is settled, and grade and
 * source together limit which effect may be drawn.
 */
#include "monster/equipment_curse.h"

#include "core/message.h"
#include "core/random.h"
#include "model/creature.h"
#include "monster/describe.h"
#include "object/describe/describe_object.h"
#include "object/object_flags.h"

namespace {

bool suits_severity(Curse curse, CurseSeverity severity) {
    switch (severity) {
    case CurseSeverity::light: return !heavy_curse_effects.has(curse);
    // Medium does not exclude the other heavy effects; it bars just these two.
    case CurseSeverity::medium: return !is_one_of(curse, CURSE_ANCIENT_GRUDGE, CURSE_ANGERS_MONSTERS);
    case CurseSeverity::heavy: return heavy_curse_effects.has(curse);
    default: return true;
    }
}

bool suits_object(Curse curse, const object_record& object) {
    if (curse == CURSE_MISSES_ATTACKS) return is_weapon_tval(object.tval);
    return curse != CURSE_EASY_TO_HIT || is_armour_tval(object.tval);
}

// A heavy grade from a strong source gives heavy, one of the two gives medium, and neither gives
// light.
CurseSeverity severity_of(bool heavy_grade, bool strong_source) {
    if (heavy_grade && strong_source) return CurseSeverity::heavy;
    return heavy_grade || strong_source ? CurseSeverity::medium : CurseSeverity::light;
}

} // namespace

Curse random_curse_flag(const object_record& object, CurseSeverity severity) {
    while (true) {
        // Shifting the first effect bit reaches each of the curse_effect_count adjacent bits.
        // Unsuitable draws are repeated, so at least one effect must fit both severity and object.
        const auto curse = static_cast<Curse>(CURSE_ANCIENT_GRUDGE << random_below(curse_effect_count));
        if (suits_severity(curse, severity) && suits_object(curse, object)) return curse;
    }
}

void curse_worn_item(creature_record& creature, int chance, int heavy_chance) {
    object_record& object = creature.inventory[random_between(slot::first_hand, slot::light)];
    if (roll_die(100) > chance || !object.exists()) return;

    const std::string owner = describe_creature(creature);
    const std::string name = short_object_name(object);
    // A high chance weakens the blessing slightly: with chance 88 it holds in 800 of 888 rolls.
    if (object_has_flag(object, ObjectFlag::blessed) && roll_die(888) > chance) {
        show_message_formatted("%sの%sは呪いを跳ね返した！", owner, name);
        return;
    }

    const bool heavy = roll_die(100) <= heavy_chance && (has_artifact_name(object) || object.is_ego());
    // Must be read before the flags below are set, or the grade would never seem to rise.
    const bool grade_rose = heavy ? !object.cursed.has(HEAVY_CURSE) : !object.is_cursed();
    object.cursed |= CURSED;
    if (heavy) object.cursed |= HEAVY_CURSE;

    const Curse effect = random_curse_flag(object, severity_of(heavy, heavy_chance >= 50));
    // If the grade stays the same and the drawn effect is already there, nothing is added and no
    // message appears.
    if (grade_rose || !object.cursed.has(effect)) {
        object.cursed |= effect;
        object.feeling = Feeling::none;
        show_message_formatted("悪意に満ちた黒いオーラが%sの%sをとりまいた...", owner, name);
    }
    creature.update_word |= Update::bonuses;
}
