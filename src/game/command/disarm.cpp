/*
 * Resolves attempts on traps and locks, for floor traps here and for chests and doors elsewhere.
 * One success test serves both; a failed trap roll is then split into a harmless miss or a
 * triggered trap, whereas a failed lock can simply be tried again.
 */
#include "game/command/disarm.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/experience.h"
#include "game/command/chests.h"
#include "game/command/grid_command.h"
#include "game/move/movement.h"
#include "game/move/search.h"
#include "model/creature.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"

namespace {

int disarm_factor(const creature_record& creature) {
    return hampered_skill(creature, creature.skill_disarm);
}

bool disarming_succeeds(const creature_record& creature, int difficulty) {
    // Skill 60 against difficulty 45 gives 15 in 100. Against difficulty 60 or more the floor of 2
    // applies.
    return percent_chance(std::max(disarm_factor(creature) - difficulty, 2));
}

} // namespace

DisarmResult roll_disarming(const creature_record& creature, int difficulty) {
    if (disarming_succeeds(creature, difficulty)) return DisarmResult::disarmed;
    const int factor = disarm_factor(creature);
    // Skill decides how harmless a failure is: with 50, 45 rolls of 50 leave the trap alone. At 5
    // or less each failure sets it off, and the first test also keeps the die from being rolled
    // with zero or fewer sides.
    return factor > 5 && roll_die(factor) > 5 ? DisarmResult::failed : DisarmResult::set_off;
}

bool pick_lock(creature_record& creature, int difficulty) {
    if (!disarming_succeeds(creature, difficulty)) {
        fail_attempt("鍵をはずせなかった。");
        return false;
    }
    show_message("鍵をはずした。");
    gain_experience(creature, 1);
    return true;
}

bool disarm_trap_at(creature_record& creature, Pos pos, int direction) {
    const Feature& trap = feature_at(pos);
    command_energy = normal_action_energy;

    switch (roll_disarming(creature, trap.power)) {
    case DisarmResult::failed: return fail_attempt(format_text("%sの解除に失敗した。", trap.name));
    // Goes on to the step below the switch, so the creature walks onto the grid of the trap.
    case DisarmResult::set_off: show_message_formatted("%sを作動させてしまった！", trap.name); break;
    case DisarmResult::disarmed:
        show_message_formatted("%sを解除した。", trap.name);
        gain_experience(creature, trap.power);
        alter_grid_by_action(pos, Terrain::disarm);
        break;
    }
    // With any other pickup flag the step would start the disarming again.
    walk_one_step(creature, direction, easy_disarm, false);
    return false;
}

void disarm_command() {
    if (easy_disarm) {
        aim_at_only_candidate(count_adjacent_features(feature_is_trap, Underfoot::allowed) +
                              count_adjacent_chests(true));
    }

    const auto disarm = [](Pos pos, int direction) {
        const int chest = find_chest_at(pos);
        // Goes by the feature as it appears, so a trap that does not show is not given away.
        if (chest == 0 && !apparent_feature_at(pos).has(Terrain::trap)) {
            return refuse_attempt("そこには解除するものが見当たらない。");
        }
        if (attack_monster_in_the_way(pos)) return false;
        // A chest takes precedence over a floor trap on the same grid.
        return chest != 0 ? disarm_chest(pos, chest) : disarm_trap_at(player_creature, pos, direction);
    };
    run_grid_command(disarm, Underfoot::allowed);
}
