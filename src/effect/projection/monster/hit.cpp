/*
 * Sets up a hit from its caster, victim, distance and power, and supplies the saves and outcomes
 * that the rules share. Rules record their verdict in the fields; `slow_down` is the exception
 * here and changes the monster at once.
 */
#include "effect/projection/monster/hit.h"

#include <algorithm>
#include <utility>

#include "core/random.h"
#include "creature/sighting.h"
#include "creature/timed_effects.h"
#include "creature/traits.h"
#include "effect/projection/projection.h"
#include "model/creature.h"
#include "monster/death/death.h"
#include "monster/describe.h"
#include "monster/species_rules.h"

// Members are initialised in the order of their declaration, so `distance` is ready for `damage`
// and `seen` for `obvious`.
MonsterHit::MonsterHit(creature_record* source, creature_record& victim, int distance_from_centre, int power)
    : caster(source), monster(&victim), pos(victim.pos()), distance(distance_from_centre),
      name(describe_creature(victim)), seen(victim.is_visible), witnessed(passes_sighting_test(victim)),
      caster_level(source != nullptr ? 2 * source->level : 0), damage(damage_at_distance(power, distance)),
      death_note(death_phrase_for_species(true_species_of(victim), player_creature)), obvious(seen) {}

bool MonsterHit::has(Trait trait) const {
    return creature_has_trait(trait, *monster);
}

bool MonsterHit::is_living() const {
    return species_is_living(monster->species);
}

bool MonsterHit::saves_against(int power) const {
    // A level of 11 or less never saves. At power 50, level 30 saves on 19 of 40 rolls.
    return level() > roll_die(std::max(power - 10, 1)) + 10;
}

int MonsterHit::take_power() {
    // Empties the damage, so a second call returns 0.
    return std::exchange(damage, 0);
}

void MonsterHit::refuse(std::string_view reason) {
    note = reason;
    damage = 0;
}

void MonsterHit::fizzle(std::string_view reason) {
    refuse(reason);
    obvious = false;
}

bool MonsterHit::refuse_if_immune(std::string_view reason) {
    if (is_immune()) refuse(reason);
    return is_immune();
}

void MonsterHit::slow_down() {
    // Adds 50 turns to any slowness already running. The note changes only if the setter reports
    // success.
    if (set_timed_slow(*monster, monster->timed_slow + 50)) note = "の動きが遅くなった。";
}

int MonsterHit::roll_stun(int power) const {
    // A level 50 caster rolls 100 / 20 + 3 = 8 dice.
    return roll_dice(caster_level / 20 + 3, power) + 1;
}

bool MonsterHit::holds_its_place(std::string_view unique_note) {
    if (is_unique() || is_immune()) {
        note = unique_note;
        return true;
    }
    // Level 30 holds on 29 of 100 rolls.
    if (level() <= roll_die(100)) return false;
    note = hit_note::resists_firmly;
    return true;
}

void MonsterHit::cringe_from_light() {
    note = "は光に身をすくめた！";
    death_note = "は光を受けてしぼんでしまった！";
}
