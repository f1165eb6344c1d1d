/*
 * Carries one attack on the player and the operations that the effect rules build on. The
 * constructor settles who struck, how strongly and whether a double took the blow; `resist` then
 * changes `damage`, and `hurt` deals what is left. Ailments pass through `can_suffer` before
 * `prolong`, so resistances are checked in one place.
 */
#include "effect/projection/player/hit.h"

#include <algorithm>

#include "core/random.h"
#include "creature/body_states.h"
#include "creature/damage.h"
#include "creature/timed_effects.h"
#include "magic/monster_power/learned_power.h"
#include "model/creature.h"
#include "model/creature_marks.h"
#include "model/damage_kind.h"
#include "model/location.h"
#include "model/species.h"
#include "monster/describe.h"

// A null source stands for a trap, named 罠, and takes its level from `current_level`. The level is
// kept at 1 or more.
PlayerHit::PlayerHit(creature_record* source, int amount, MonsterPower used_power)
    : caster(source), killer(source != nullptr ? describe_creature(*source) : "罠"),
      caster_level(std::max<int>(source != nullptr ? species_info[source->species].level : current_level, 1)),
      power(used_power), damage(amount), shadow_miss(is_shadowed(player)) {}

void PlayerHit::hurt(DamageKind kind) {
    damage_taken = damage_creature(caster.get(), player, kind, damage, killer, {}, index_of(power));
}

void PlayerHit::resist(int shares) {
    // With 88 damage and 6 shares, the result runs from 528 / 8 = 66 down to 528 / 11 = 48.
    damage = damage * shares / random_between(8, 11);
}

void PlayerHit::teach_power() const {
    try_learn_monster_spell(power, player);
}

bool PlayerHit::can_suffer(Ailment ailment) const {
    if (shadow_miss) return false;
    switch (ailment) {
    case Ailment::stun: return !player.resists(Resist::sound);
    case Ailment::confusion: return !player.resists_confusion;
    case Ailment::blindness: return !player.resists_blindness;
    case Ailment::hallucination: return !player.resists(Resist::chaos);
    case Ailment::paralysis: return !player.free_action;
    case Ailment::cut: return true;
    }
    return false;
}

// Makes no check of its own, so `can_suffer` must come first. The setters take totals, hence the
// addition of the turns already left.
void PlayerHit::prolong(Ailment ailment, int turns) const {
    switch (ailment) {
    case Ailment::stun: set_timed_stun(player, player.timed_stun + turns); return;
    case Ailment::confusion: set_timed_confused(player, player.timed_confused + turns); return;
    case Ailment::blindness: set_timed_blind(player, player.timed_blind + turns); return;
    case Ailment::hallucination: set_timed_hallucination(player, player.timed_hallucinating + turns); return;
    case Ailment::paralysis: set_timed_paralyzed(player, player.timed_paralyzed + turns); return;
    case Ailment::cut: set_timed_cut(player, player.timed_cut + turns); return;
    }
}

void PlayerHit::slow() const {
    if (!shadow_miss) set_timed_slow(player, player.timed_slow + random_between(4, 7));
}

void PlayerHit::harm_pack(DestructionTest test, int percent) const {
    if (!shadow_miss) damage_inventory(player, test, percent);
}
