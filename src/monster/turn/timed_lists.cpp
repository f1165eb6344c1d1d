/*
 * Keeps, for each kind of timed effect, a list of the monsters under it, and wears those effects
 * down. The counters in the monster records are what counts; the lists only save a search through
 * every monster and can be rebuilt from the counters. A tick computes a new value and hands it to
 * the setter for that kind, and setters may take the monster off the list during the walk. Sleep
 * goes its own way: it shrinks only when a noise roll against the player's stealth succeeds.
 */
#include "monster/turn/timed_lists.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/timed_effects.h"
#include "game/energy.h"
#include "model/options.h"
#include "model/species.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/recall.h"
#include "monster/turn/turns.h"

namespace {

using Counter = std::int16_t creature_record::*;

// The order of this table must agree with index_of(kind). Sleep is held in timed_paralyzed.
constexpr Counter counter_of(monster_timed_kind kind) {
    constexpr Counter counters[] = {
        &creature_record::timed_paralyzed,    &creature_record::timed_fast,     &creature_record::timed_slow,
        &creature_record::timed_stun,         &creature_record::timed_confused, &creature_record::timed_afraid,
        &creature_record::timed_invulnerable,
    };
    return counters[index_of(kind)];
}

std::vector<creature_record*>& list_of(monster_timed_kind kind) {
    return monster_timed_lists[index_of(kind)];
}

// Stops at fully_known, so the byte never wraps round to zero.
void count_lore(std::uint8_t& counter) {
    if (counter < SpeciesLore::fully_known) ++counter;
}

bool may_be_disturbed(const creature_record& monster) {
    return monster.player_distance < farthest_acting_distance && monster_takes_notice(monster, false);
}

void disturb_sleeper(creature_record& monster) {
    const creature_record& player = player_creature;
    if (!may_be_disturbed(monster)) return;

    // Three points of stealth halve the range of rolls that disturb, since the cube of the roll is
    // compared. Stealth 6 gives 2^24, whose cube root is 256, so rolls 0 to 256 out of 1024
    // disturb. The clamp keeps the shift valid for extreme stealth values.
    const long long noise = 1LL << std::clamp(30 - player.skill_stealth, 0, 62);
    long long roll = random_below(1024);
    // Halving the roll about doubles the chance: at stealth 6, rolls up to 513 now succeed.
    if (curse_of_Iluvatar) roll /= 2;
    if (roll * roll * roll > noise) return;

    // Distance 0 counts as 1, which avoids dividing by zero.
    const int distance = std::max<int>(monster.player_distance, 1);
    const int nearness = distance < 50 ? 100 / distance : 1;
    // At distance 20 nearness is 5, so a speed_energy of 10 takes 5 off the sleep; at distance 50
    // or more the same speed takes off 1.
    const int reduction = nearness * speed_energy(player.speed) / 10;
    set_timed_paralyzed(monster, monster.timed_paralyzed - reduction);

    // Read back after the setter has run, to tell a waking from sleep merely made lighter.
    if (monster.timed_paralyzed == 0) {
        tell_of_waking(monster);
    } else if (monster_teaches_lore(monster)) {
        count_lore(species_info[monster.species].lore.ignore);
    }
}

/// A random part of the counter that wears off, larger for monsters of higher level.
int level_based_decay(const creature_record& monster) {
    // Level 60 gives 1 to 4; below level 20 it is always 1.
    return random_below(species_info[monster.species].level / 20 + 1) + 1;
}

} // namespace

void tell_of_waking(const creature_record& monster) {
    if (!monster.is_visible) return;
    show_message_formatted("%^sが目を覚ました。", describe_creature(monster));
    if (monster_teaches_lore(monster)) count_lore(species_info[monster.species].lore.wake);
}

// Duplicates are not looked for: a monster added twice would be ticked twice in each pass.
void add_to_monster_timed_list(monster_timed_kind kind, creature_record& monster) {
    std::vector<creature_record*>& list = list_of(kind);
    if (std::ssize(list) < max_m_idx) list.push_back(&monster);
}

// The last entry fills the gap, so removal is cheap but the order of the list is not kept. A
// monster that is not listed is ignored.
void remove_from_monster_timed_list(monster_timed_kind kind, creature_record& monster) {
    std::vector<creature_record*>& list = list_of(kind);
    const auto found = std::find(list.rbegin(), list.rend(), &monster);
    if (found == list.rend()) return;
    *found = list.back();
    list.pop_back();
}

void rebuild_monster_timed_lists() {
    // Without emptying the lists first, monsters already listed would be entered twice.
    for (auto& list : monster_timed_lists) list.clear();
    for (creature_record& monster : living_monsters_last_first()) {
        for (const monster_timed_kind kind : monster_timed_kinds) {
            if (monster.*counter_of(kind) != 0) add_to_monster_timed_list(kind, monster);
        }
    }
}

// Walking from the back suits the way entries are removed. If B drops out of A B C D during its
// own tick, D takes its place, and D has already been ticked.
void tick_monster_timed_list(monster_timed_kind kind) {
    // Setters may take entries out while the walk goes on, so each step looks at the list afresh.
    for (int entry = static_cast<int>(list_of(kind).size()) - 1; entry >= 0; --entry) {
        // One tick may remove several entries, which can leave the index past the new end.
        if (entry >= std::ssize(list_of(kind))) continue;
        tick_monster_timed_effect(*list_of(kind)[entry], kind);
    }
}

void tick_monster_timed_effect(creature_record& monster, monster_timed_kind kind) {
    const int level = species_info[monster.species].level;
    switch (kind) {
    case monster_timed_kind::sleep: disturb_sleeper(monster); break;
    case monster_timed_kind::fast: set_timed_fast(monster, monster.timed_fast - 1); break;
    case monster_timed_kind::slow: set_timed_slow(monster, monster.timed_slow - 1); break;
    case monster_timed_kind::stun:
        // Recovery at a stroke grows with the square of the level: at level 50, 2501 rolls in
        // 10000 clear the stun entirely, and from level 100 every roll does.
        set_timed_stun(monster, level * level < random_below(10000) ? monster.timed_stun - 1 : 0);
        break;
    case monster_timed_kind::confusion:
        set_timed_confused(monster, monster.timed_confused - level_based_decay(monster));
        break;
    // As with confusion, the decay can exceed what is left, so the setter may be handed a negative
    // value.
    case monster_timed_kind::fear: set_timed_afraid(monster, monster.timed_afraid - level_based_decay(monster)); break;
    case monster_timed_kind::invulnerability:
        set_timed_invulnerable(monster, monster.timed_invulnerable - 1, true);
        break;
    }
}
