/*
 * Resolves a nexus hit on the player by one roll from 0 to 6: 0 to 2 throw the player far away, 3
 * and 4 move them near the caster, and only 5 and 6 allow a saving throw before a level change or
 * a stat swap.
 */
#include "effect/nexus.h"

#include <algorithm>
#include <utility>

#include "core/message.h"
#include "core/random.h"
#include "creature/resistance.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/teleport.h"

void nexus_scramble_player(creature_record& player, const creature_record* caster) {
    const int roll = random_below(7);
    if (roll <= 2) {
        teleport_player_by_distance(player, max_teleport_distance, Teleport::any_terrain);
    } else if (roll <= 4) {
        teleport_player_near_grid(caster != nullptr ? caster->pos() : player.pos(), Teleport::any_terrain);
    } else if (percent_chance(saving_throw(player))) {
        show_message("しかし効力を跳ね返した！");
    } else if (roll == 5) {
        teleport_through_floor(player);
    } else {
        show_message("体がねじれ始めた...");
        swap_two_random_stats(player);
    }
}

void swap_two_random_stats(creature_record& creature) {
    const int first = random_below(stat_count);
    // The added 1 to stat_count - 1 can never wrap round to `first`, so two different stats are
    // swapped.
    const int second = (first + roll_die(stat_count - 1)) % stat_count;
    for (StatValues* values : {&creature.stat_undrained, &creature.stat_current}) {
        std::swap((*values)[first], (*values)[second]);
        // The limit belongs to the stat and does not move with the value, so a high value that
        // lands on a lower limit is cut.
        for (const int stat : {first, second}) (*values)[stat] = std::min((*values)[stat], creature.stat_limit[stat]);
    }
    creature.update_word |= Update::bonuses;
}
