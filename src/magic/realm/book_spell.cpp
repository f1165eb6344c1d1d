#include "magic/realm/book_spell.h"

#include "core/flags.h"
#include "effect/projection/projection.h"
#include "game/target/direction_prompt.h"
#include "model/creature.h"

int ball_bonus(const creature_record& caster) {
    const int level = caster.level;
    if (is_one_of(caster.class_index, Class::mage, Class::high_mage, Class::sorcerer)) return level + level / 2;
    return level + level / 4;
}

std::optional<int> aim_spell(creature_record& caster) {
    return ask_aim_direction(caster);
}

bool centred_ball(creature_record& caster, effect_type effect, int damage, int radius, projection_flags flags) {
    return launch_projection(&caster, radius, caster.pos(), damage, effect, flags);
}
