/*
 * Turns a rod's subtype into a call: apply_rod_power bundles the user, level, aim and charge flag
 * into one RodUse, then jumps through a table indexed by subtype to the function for that power.
 * Those functions hand the work to effect helpers and return a bool that goes straight back to the
 * caller. The charge flag travels by reference, so a power that comes to nothing can cancel its
 * own cost.
 */
#include <array>

#include "core/message.h"
#include "core/random.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/detection.h"
#include "effect/item/identify.h"
#include "effect/teleport/recall.h"
#include "magic/device/cures.h"
#include "magic/device/device_powers.h"
#include "magic/device/rows_by_sval.h"
#include "magic/device/shared_rows.h"
#include "model/creature.h"
#include "model/sval.h"
#include "world/sight/mapping.h"

namespace {

namespace rod = sval::rod;

/// One zap of a rod or of an absorbed rod power.
struct RodUse {
    creature_record& creature;
    int level;
    int direction;
    // Refers to the caller's own flag. Rows only ever clear it, so the value the caller passed in
    // stands for every row that leaves it alone.
    bool& use_charge;
};

using RodRow = bool (*)(RodUse& use);

constexpr projection_flags trap_beam = PROJ_BEAM | PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS;

/// Bolts that become beams one time in ten.
template <effect_type Effect, int Base, int LevelsPerDie>
bool bolt(RodUse& use) {
    // The number of eight-sided dice grows with level by integer division. For the lightning bolt,
    // Base 4 and LevelsPerDie 9 give 4 + 27 / 9 = 7 dice at level 27, and still 7 at level 35.
    aim_bolt_or_beam_by_chance(use.direction, Effect, roll_dice(Base + use.level / LevelsPerDie, 8), 10);
    return true;
}

// Damage is not rolled: it is Base plus the level, so the fire ball with Base 70 does 100 at level
// 30.
template <effect_type Effect, int Base>
bool ball(RodUse& use) {
    launch_ball(use.creature, use.direction, Effect, Base + use.level, 2);
    return true;
}

bool identify(RodUse& use) {
    // When no item gets identified the charge is given back, yet the row still returns true.
    if (!identify_chosen_item(use.creature)) use.use_charge = false;
    return true;
}

bool recall(RodUse& use) {
    if (!start_recall_with_random_delay(use.creature)) use.use_charge = false;
    return true;
}

bool healing(RodUse& use) {
    // The result is stored first so that both steps run. Joining the two calls directly with ||
    // would skip the cure whenever healing succeeded.
    const bool healed = heal_hit_points(use.creature, 500);
    return cure_ailments(use.creature, Ailment::stun | Ailment::cut | Ailment::berserk) || healed;
}

bool restoration(RodUse& use) {
    bool noticed = restore_experience_level(use.creature);
    // Every stat is tried even after one has been restored; the flag only gathers whether anything
    // changed.
    for (const Stat stat : all_stats) {
        if (restore_stat(use.creature, stat)) noticed = true;
    }
    return noticed;
}

bool light(RodUse& use) {
    show_message("青く輝く光線が放たれた。");
    aim_weak_light_beam(use.direction);
    return true;
}

// This form of rows_by_sval has no gap filler, so each subtype from 0 to rod::aggravate needs
// exactly one row or the build stops. Rows written with a trailing ", true" discard what the
// helper did and always report success. Drain life works out 70 + 3 * level / 2 from left to
// right, giving 107 at level 25.
constexpr auto rod_rows = rows_by_sval<RodRow, rod::aggravate + 1>({
    {rod::detect_traps,
     [](RodUse& use) { return reveal_traps(use.creature, default_detection_range, use.direction == 0); }},
    {rod::detect_doors, [](RodUse& use) { return reveal_doors_and_stairs(use.creature); }},
    {rod::identify, identify},
    {rod::recall, recall},
    {rod::illumination, [](RodUse& use) { return light_surroundings(use.creature, roll_dice(2, 8), 2); }},
    {rod::mapping, [](RodUse& use) { return map_surroundings(use.creature, default_detection_range), true; }},
    {rod::detection, [](RodUse& use) { return reveal_all_nearby(use.creature, default_detection_range), true; }},
    {rod::probing, [](RodUse&) { return probe_monsters_in_view(), true; }},
    {rod::curing, [](RodUse& use) { return cure_ailments(use.creature, bodily_ailments | Ailment::berserk); }},
    {rod::healing, healing},
    {rod::restoration, restoration},
    {rod::speed, [](RodUse& use) { return set_timed_fast(use.creature, 16 + random_below(30)); }},
    {rod::pesticide, [](RodUse&) { return project_all_in_view(GF_DISP_ALL, 4); }},
    {rod::teleport_other, [](RodUse& use) { return aim_teleport_other_beam(use.direction); }},
    {rod::disarming, [](RodUse& use) { return aim_bolt_from_player(use.direction, trap_beam, GF_KILL_TRAP, 0); }},
    {rod::light, light},
    {rod::sleep_monster, [](RodUse& use) { return aim_sleep_monster_bolt(use.direction); }},
    {rod::slow_monster, [](RodUse& use) { return aim_slow_monster_bolt(use.direction); }},
    {rod::drain_life, [](RodUse& use) { return aim_drain_life_bolt(use.direction, 70 + 3 * use.level / 2); }},
    {rod::polymorph, [](RodUse& use) { return aim_polymorph_bolt(use.direction); }},
    {rod::acid_bolt, bolt<GF_ACID, 6, 7>},
    {rod::lightning_bolt, bolt<GF_ELEC, 4, 9>},
    {rod::fire_bolt, bolt<GF_FIRE, 7, 6>},
    {rod::cold_bolt, bolt<GF_COLD, 5, 8>},
    {rod::acid_ball, ball<GF_ACID, 60>},
    {rod::lightning_ball, ball<GF_ELEC, 40>},
    {rod::fire_ball, ball<GF_FIRE, 70>},
    {rod::cold_ball, ball<GF_COLD, 50>},
    {rod::havoc, [](RodUse& use) { return unleash_random_element(use.creature), true; }},
    {rod::stone_to_mud, [](RodUse& use) { return aim_stone_to_mud_beam(use.direction); }},
    {rod::aggravate, [](RodUse& use) { return provoke_nearby_monsters(&use.creature), true; }},
});

} // namespace

bool apply_rod_power(int sval, int direction, bool& use_charge, creature_record& creature) {
    // A subtype outside the table returns false with the charge flag untouched. Past this check
    // the lookup always finds a real function, since the table has no gaps.
    if (sval < 0 || sval >= static_cast<int>(rod_rows.size())) return false;
    RodUse use{.creature = creature, .level = creature.level, .direction = direction, .use_charge = use_charge};
    return rod_rows[sval](use);
}
