/*
 * Performs the bodily powers that several kinds of power share: a rage, a strike followed by
 * flight, a life-draining bite and a probe. The real work is handed to the healing, melee, aiming
 * and teleport calls. Both attacks look for a monster first and end early when the grid is empty.
 */
#include "magic/power/power_effects.h"

#include "core/message.h"
#include "core/random.h"
#include "creature/healing.h"
#include "creature/hunger.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/teleport/teleport.h"
#include "game/melee/melee.h"
#include "magic/power/special_power.h"
#include "model/creature.h"
#include "monster/monster_list.h"

namespace {

/// A disarming skill below this never gets away.
constexpr int escape_skill = 7;

} // namespace

int rage_turns() {
    return 26 + random_below(25);
}

void fly_into_rage(creature_record& creature) {
    set_timed_berserk(creature, rage_turns());
    heal_hit_points(creature, 30);
    set_timed_afraid(creature, 0);
}

void strike_and_flee(creature_record& player, Pos grid) {
    if (monster_at(grid) == nullptr) {
        show_message("その方向にはモンスターはいません。");
        show_message();
        return;
    }
    melee_attack_grid(player, grid);
    // The flight fails on a roll of 0 to 6: a skill of 28 fails on 7 of 28 rolls, one in four.
    if (random_below(player.skill_disarm) < escape_skill) {
        show_message("うまく逃げられなかった。");
    } else {
        teleport_player_by_distance(player, strike_and_flee_distance);
    }
}

void drain_life_by_bite(creature_record& player, int direction, int (*damage_of)(const creature_record& player),
                        std::string_view foul_taste) {
    stop_song_and_chants();
    if (monster_at(step_from(player.pos(), direction)) == nullptr) {
        show_message("何もない場所に噛みついた！");
        return;
    }
    show_message("あなたはニヤリとして牙をむいた...");
    const int damage = damage_of(player);
    if (!aim_drain_life_bolt(direction, damage)) {
        show_message(foul_taste);
        return;
    }
    // A full player gains no hit points but is still fed below.
    if (player.food < food_level::full) {
        heal_hit_points(player, damage);
    } else {
        show_message("あなたは空腹ではありません。");
    }
    feed_on_drained_life(player, damage);
}

bool probe_foes(creature_record&, int) {
    show_message("敵を調査した...");
    probe_monsters_in_view();
    return true;
}
