/*
 * Gates messages about a creature on one test, so that both show functions stay silent about
 * events the player could not witness.
 */
#include "creature/sighting.h"

#include "core/message.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/options.h"
#include "monster/describe.h"
#include "world/geometry.h"
#include "world/sight/seeing.h"

bool passes_sighting_test(const creature_record& creature) {
    if (is_player_creature(creature)) return true;
    if (!creature.is_visible) return false;
    // Being visible is enough while ignore_unview is off or a monster battle runs; otherwise the
    // player must see the grid and a projection must reach it.
    if (!ignore_unview || in_monster_battle) return true;
    return player_sees_grid(player_creature, creature.pos()) &&
           projection_reaches(player_creature.pos(), creature.pos());
}

void show_if_sighted(const creature_record& creature, std::string_view text) {
    if (passes_sighting_test(creature)) show_message(text);
}

void show_named_if_sighted(const creature_record& creature, std::string_view format) {
    if (passes_sighting_test(creature)) show_message_formatted(format, describe_creature(creature));
}
