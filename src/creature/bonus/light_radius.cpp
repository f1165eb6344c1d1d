/*
 * Adds up the light of everything worn, limits it, and starts the dependent updates when the
 * radius changed. Single items may count negatively, so darkness can cancel other light before the
 * sum is clamped to 0 through 14.
 */
#include <algorithm>

#include "creature/timed_effects.h"
#include "creature/vitals.h"
#include "model/artifact_id.h"
#include "model/creature.h"
#include "model/ego_id.h"
#include "model/sval.h"
#include "object/object_flags.h"
#include "object/predicates.h"
#include "world/current_dungeon.h"

namespace {

constexpr int max_light_radius = 14;

int light_source_radius(const object_record& light) {
    if (light.name2 == ego_id::light_darkness) {
        return is_fuelled_light(light) ? -2 : light.sval == sval::light::everlasting_lamp ? -3 : 0;
    }
    const int shine = light.name2 == ego_id::light_shining ? 1 : 0;
    // Fuelled lights give 2 only while xtra4 is above zero; the shining bonus of 1 does not depend
    // on it.
    if (is_fuelled_light(light)) return shine + (light.xtra4 > 0 ? 2 : 0);
    if (is_one_of(light.sval, sval::light::everlasting_lamp, sval::light::demon_flame)) return shine + 3;
    return shine + (light.is_fixed_artifact() ? 4 : 0);
}

int worn_light_radius(const object_record& object, int which) {
    if (!object.exists()) return 0;
    if (which == slot::light && object.tval == Tval::light) return light_source_radius(object);
    // A light outside the light slot also ends up here and counts by its flags.
    if (!object_has_flag(object, ObjectFlag::lite)) return 0;
    return object.name2 == ego_id::gloom || object.name1 == artifact_id::darkness_amulet ? -1 : 1;
}

} // namespace

void recompute_light_radius(creature_record& creature) {
    int radius = 0;
    for (int which = slot::first_equipment; which < slot::count; ++which) {
        radius += worn_light_radius(creature.inventory[which], which);
    }
    if (dungeon_has(DungeonFlag::darkness)) radius = std::min(radius, 1);
    // Comes after the dungeon's cap and adds a single point: a sum of 0 becomes 1, while -2 still
    // ends at 0.
    if (radius <= 0 && creature.glows) ++radius;
    creature.light_radius = std::clamp(radius, 0, max_light_radius);

    if (creature.light_radius == creature.light_radius_before) return;
    creature.light_radius_before = creature.light_radius;
    creature.update_word |= Update::light | Update::monster_light | Update::monsters;
    // Gaining light ends the shadow defence, but only when the radius has just changed.
    if (creature.light_radius > 0 && creature.defence_bits.has(DefenceBit::shadow)) set_timed_shadow(creature, false);
}
