/*
 * Holds two misfortunes, a fit of fear that adds to the fear already running and a call that
 * summons monsters around the player.
 */
#include "game/world_step/random_events.h"

#include "core/message.h"
#include "core/random.h"
#include "creature/timed_effects.h"
#include "model/creature.h"
#include "model/location.h"
#include "monster/placement/summoning.h"
#include "world/disturb.h"

void suffer_fit_of_fear(creature_record& player) {
    if (player.fearless) return;
    disturb_player(player, false);
    show_message("とても暗い... とても恐い！");
    // The new fear adds to what is left: with 10 remaining, the count becomes 24 to 49.
    set_timed_afraid(player, player.timed_afraid + 14 + random_below(26));
}

bool attract_monsters(creature_record& player, summon_type type, bool as_pets) {
    const placement_mode mode =
        as_pets ? placement_mode(Placement::pet) : Placement::never_pet | Placement::allow_unique;
    // Only pets get the player as their summoner.
    return summon_by_type(as_pets ? &player : nullptr, player.pos(), current_level, type, mode | Placement::group);
}
