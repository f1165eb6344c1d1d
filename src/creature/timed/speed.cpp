/*
 * Sets the three counters that change a creature's pace. For haste and slowness the player goes
 * through the shared setter with its messages, and other creatures through the silent one that
 * keeps the monster lists. Lightspeed takes the shared setter for whichever creature it is given.
 */
#include <algorithm>

#include "creature/timed/protocol.h"
#include "creature/timed_effects.h"
#include "model/location.h"
#include "monster/pet/riding.h"

namespace {

constexpr int max_monster_slowness = 200;

// While one of these holds, haste comes and goes without a message, but its turns are still
// recorded.
bool is_fast_anyway(const creature_record& creature) {
    return creature.timed_lightspeed > 0 || creature.sings(Song::speed) || creature.sings(Song::great_heroism);
}

constexpr TimedEffect haste = {.counter = &creature_record::timed_fast,
                               .start_message = "素早く動けるようになった！",
                               .end_message = "動きの素早さがなくなったようだ。",
                               .bar = BarRedraw::never,
                               .quiet = is_fast_anyway};

constexpr TimedEffect slowness = {.counter = &creature_record::timed_slow,
                                  .start_message = "体の動きが遅くなってしまった！",
                                  .end_message = "動きの遅さがなくなったようだ。",
                                  .bar = BarRedraw::never};

constexpr TimedEffect lightspeed = {.counter = &creature_record::timed_lightspeed,
                                    .start_message = "非常に素早く動けるようになった！",
                                    .end_message = "動きの素早さがなくなったようだ。",
                                    .bar = BarRedraw::never};

bool set_monster_pace(monster_timed_kind kind, TimedCounter counter, creature_record& monster, int turns) {
    // False here means that the pace neither started nor ended, so merely longer or shorter turns
    // do not touch the rider's bonuses.
    if (!set_monster_counter(kind, counter, monster, turns)) return false;
    // A rider moves at the speed of the mount.
    if (is_player_mount(monster) && !player_creature.leaving_floor) player_creature.update_word |= Update::bonuses;
    return true;
}

} // namespace

bool set_timed_fast(creature_record& creature, int turns, bool force) {
    if (is_player_creature(creature)) return set_timed_effect(haste, creature, turns, force);
    // The force argument has no part on this path: a monster's shorter count replaces a longer
    // one.
    return set_monster_pace(monster_timed_kind::fast, haste.counter, creature, turns);
}

bool set_timed_slow(creature_record& creature, int turns, bool force) {
    if (is_player_creature(creature)) return set_timed_effect(slowness, creature, turns, force);
    // The cap is for monsters alone: 500 turns become 200 here, while the player's count is
    // limited just by the common clamp.
    return set_monster_pace(monster_timed_kind::slow, slowness.counter, creature,
                            std::min(turns, max_monster_slowness));
}

bool set_timed_lightspeed(creature_record& creature, int turns, bool force) {
    // On the overview map the request becomes 0, which is not refused as a shortening, so a
    // running lightspeed ends there even without force.
    return set_timed_effect(lightspeed, creature, overview_map_mode ? 0 : turns, force);
}
