/*
 * Handles effects that change a monster's condition: healing, haste, slowness, sleep, confusion,
 * stun, fear and banishment. The damage of the hit serves as strength, amount or distance, so the
 * rules take it out or clear it, and the monster is not wounded. Hindrances share a path through
 * immunity and a save, and leave their turns in the hit. Healing, haste and slowness change the
 * monster directly.
 */
#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/kinds.h"
#include "creature/timed_effects.h"
#include "effect/projection/monster/hit.h"
#include "model/creature.h"
#include "model/trait.h"
#include "world/disturb.h"

namespace {

constexpr int long_sleep = 500;
/// A monster with this many hit points or more gains none from healing.
constexpr int most_healable_hit_points = 30000;

void cure(MonsterHit& hit, int counter, bool (*set_counter)(creature_record&, int), const char* message) {
    // A condition that is not present is passed over without a message.
    if (counter == 0) return;
    if (hit.witnessed) show_message_formatted(message, hit.name);
    set_counter(*hit.monster, 0);
}

void heal(MonsterHit& hit) {
    creature_record& monster = *hit.monster;
    // Paralysis ends without a message, unlike the three conditions below.
    set_timed_paralyzed(monster, 0);
    cure(hit, monster.timed_stun, set_timed_stun, "%^sは朦朧状態から立ち直った。");
    cure(hit, monster.timed_confused, set_timed_confused, "%^sは混乱から立ち直った。");
    cure(hit, monster.timed_afraid, set_timed_afraid, "%^sは勇気を取り戻した。");

    const int amount = hit.take_power();
    // With 29990 hit points, an amount of 50 and a maximum of 40000, the result is 30040: the
    // limit is tested before the healing and does not cap it.
    monster.hp = std::min(monster.hp + (monster.hp < most_healable_hit_points ? amount : 0), monster.max_hp);
    redraw_health_bars_of(monster.list_index);
    hit.note = "は体力を回復したようだ。";
}

void restore_and_heal(MonsterHit& hit) {
    creature_record& monster = *hit.monster;
    set_timed_paralyzed(monster, 0);
    if (monster.max_hp < monster.base_max_hp) {
        if (hit.witnessed) show_message_formatted("%^sの強さが戻った。", hit.name);
        // Raised before `heal` runs, which would otherwise stop at the lowered maximum. With a
        // strength of 0 only the maximum is restored.
        monster.max_hp = monster.base_max_hp;
    }
    redraw_health_bars_of(monster.list_index);
    if (hit.damage > 0) heal(hit);
}

void haste(MonsterHit& hit) {
    hit.damage = 0;
    // Another 100 turns are added to those already running.
    if (set_timed_fast(*hit.monster, hit.monster->timed_fast + 100)) hit.note = "の動きが速くなった。";
}

/// Whether the monster shakes off an effect that holds or hinders: a `proof` one always does, a unique too, and any
/// other when it saves.
bool shakes_off(MonsterHit& hit, int power, bool proof) {
    // A `proof` monster is settled without a roll.
    if (!proof && !hit.withstands(power)) return false;
    hit.fizzle(hit_note::no_effect);
    return true;
}

/// Whether an effect that holds or hinders gets past the monster's immunity and its save.
bool takes_hold(MonsterHit& hit, int power, bool proof = false) {
    // Immunity goes first and leaves its note without hiding the effect, whereas a save also
    // clears `obvious`.
    return !hit.refuse_if_immune(hit_note::no_effect) && !shakes_off(hit, power, proof);
}

/// The turns of a hindrance are drawn before the monster's save, which may then cancel them.
int hinder(MonsterHit& hit, int power, int turns, bool proof = false) {
    // `turns` is a finished number by the time this is called, so the dice are used up even when
    // the result is 0.
    return shakes_off(hit, power, proof) ? 0 : turns;
}

void slow(MonsterHit& hit) {
    // The argument is evaluated before the call, so the damage is already 0 when immunity is
    // tested.
    if (takes_hold(hit, hit.take_power())) hit.slow_down();
}

void put_to_sleep(MonsterHit& hit) {
    if (!takes_hold(hit, hit.take_power(), hit.has(Trait::never_put_to_sleep))) return;
    hit.sleep = long_sleep;
    hit.note = hit_note::falls_asleep;
}

void stasis(MonsterHit& hit) {
    if (!takes_hold(hit, hit.take_power())) return;
    hit.sleep = long_sleep;
    hit.note = "は動けなくなった！";
}

void confuse(MonsterHit& hit) {
    const int power = hit.take_power();
    if (hit.refuse_if_immune(hit_note::no_effect)) return;
    // Power 40 gives three dice of 20 and 1 more, so 4 to 61 turns.
    hit.confusion = hinder(hit, power, roll_dice(3, power / 2) + 1, hit.has(Trait::never_confused));
}

void stun(MonsterHit& hit) {
    const int power = hit.take_power();
    if (hit.refuse_if_immune(hit_note::no_effect)) return;
    hit.stun = hinder(hit, power, hit.roll_stun(power));
}

/// The circling blade that slows, stuns or lulls whoever watches it.
void mesmerise(MonsterHit& hit) {
    if (hit.refuse_if_immune(hit_note::no_effect)) return;
    if (hit.has(Trait::mindless) || hit.monster->timed_paralyzed != 0) return hit.skip();
    // The chances build on each other: 1/5 slows, 1/4 of the remaining 4/5 stuns and 1/3 of the
    // remaining 3/5 lulls. Each outcome thus has 1 chance in 5, and nothing happens in the other
    // 2. Changing one number shifts those after it.
    if (one_in(5)) return slow(hit);
    if (one_in(4)) return stun(hit);
    if (one_in(3)) return put_to_sleep(hit);
    hit.refuse(hit_note::no_effect);
}

void send_away(MonsterHit& hit) {
    const int distance = hit.take_power();
    // The trait is tested first, so a monster without it is sent off with no save, even a unique.
    if (hit.has(Trait::resists_teleport) && hit.holds_its_place(hit_note::no_effect)) return;
    hit.teleport_distance = distance;
}

void send_undead_away(MonsterHit& hit) {
    if (!is_undead_creature(*hit.monster)) return hit.skip();
    send_away(hit);
}

// Uses `saves_against`, which gives uniques no special treatment. A caller that wants them spared
// must say so through `fearless`, as `turn_any` does and `turn_undead` does not.
void frighten(MonsterHit& hit, bool fearless) {
    if (hit.is_immune()) return hit.skip();
    const int power = hit.take_power();
    const int turns = roll_dice(3, power / 2) + 1;
    if (fearless || hit.saves_against(power)) return hit.fizzle(hit_note::no_effect);
    hit.fear = turns;
}

void turn_undead(MonsterHit& hit) {
    if (!is_undead_creature(*hit.monster)) return hit.skip();
    frighten(hit, false);
}

void turn_any(MonsterHit& hit) {
    frighten(hit, hit.is_unique() || hit.has(Trait::never_afraid));
}

void crusade(MonsterHit& hit) {
    hit.damage = 0;
    // Fear lasts 11 to 100 turns, with no save and no test of immunity.
    if (!hit.has(Trait::never_afraid)) hit.fear = roll_die(90) + 10;
}

} // namespace

MonsterRule status_rule_for(effect_type effect) {
    switch (effect) {
    case GF_OLD_HEAL: return heal;
    case GF_STAR_HEAL: return restore_and_heal;
    case GF_OLD_SPEED: return haste;
    case GF_OLD_SLOW: return slow;
    case GF_OLD_SLEEP: return put_to_sleep;
    case GF_STASIS: return stasis;
    // Has no effect on any monster: the hit is always refused.
    case GF_STASIS_EVIL: return [](MonsterHit& hit) { hit.refuse(hit_note::no_effect); };
    case GF_OLD_CONF: return confuse;
    case GF_STUN: return stun;
    case GF_ENGETSU: return mesmerise;
    case GF_AWAY_UNDEAD: return send_undead_away;
    case GF_AWAY_ALL: return send_away;
    case GF_TURN_UNDEAD: return turn_undead;
    case GF_TURN_ALL: return turn_any;
    case GF_CRUSADE: return crusade;
    default: return nullptr;
    }
}
