/*
 * Supplies activation effects that rows of several tables can share, each written as a short
 * series of calls on the player in ActivationUse. None of them sets cancelled or clears recharge,
 * so carry_out_activation goes on to the recharge after them.
 */
#include "magic/device/activation_effects.h"

#include "core/message.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/detection.h"
#include "effect/item/identify.h"
#include "magic/device/cures.h"
#include "model/stat.h"
#include "world/sight/mapping.h"

void light(ActivationUse& use) {
    light_surroundings(use.player, roll_dice(2, 15), 3);
}

void light_and_map(ActivationUse& use) {
    map_surroundings(use.player, default_detection_range);
    light(use);
}

void detect_all(ActivationUse& use) {
    show_message("心にイメージが浮かんできた...");
    reveal_all_nearby(use.player, default_detection_range);
}

void insight(ActivationUse& use) {
    reveal_all_nearby(use.player, default_detection_range);
    probe_monsters_in_view();
    // Detection and probing are already done when this asks for an item, so the activation counts
    // as used whatever is chosen.
    fully_identify_chosen_item(use.player);
}

void heroism(ActivationUse& use) {
    cure_ailments(use.player, Ailment::fear);
    // Lasts from 26 to 50, as the draw adds 0 to 24.
    set_timed_hero(use.player, 26 + random_below(25));
    heal_hit_points(use.player, 10);
}

void heal_and_close_cuts(ActivationUse& use, std::string_view feeling, int amount) {
    show_message(feeling);
    heal_hit_points(use.player, amount);
    // A value of 0 ends the bleeding outright, however deep the cut and however small the healing.
    set_timed_cut(use.player, 0);
}

void restoration(ActivationUse& use) {
    for (const Stat stat : all_stats) restore_stat(use.player, stat);
    restore_experience_level(use.player);
}
