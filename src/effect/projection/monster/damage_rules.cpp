/*
 * Adjusts one hit on a monster for the effect types that deal damage. `damage_rule_for` turns the
 * effect type into a function, and that function edits the `MonsterHit` it receives: damage,
 * notes, stun, displacement. The rules written out here test immunity before they roll for
 * anything else. A refused hit goes on with zero damage and a note, while a skipped one carries a
 * result of false, which ends its handling. A rule that returns without touching the damage lets
 * it through in full.
 */
#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "creature/kinds.h"
#include "creature/resistance.h"
#include "effect/projection/monster/hit.h"
#include "effect/projection/projection.h"
#include "model/creature_marks.h"
#include "model/damage_kind.h"
#include "model/trait.h"

namespace {

constexpr const char* skin_crumbles = "の皮膚がただれた！";

template <Element element>
void elemental(MonsterHit& hit) {
    hit.damage = damage_after_resistance(element, *hit.monster, hit.damage);
}

void unresistable(MonsterHit& hit) {
    hit.refuse_if_immune();
}

/// Leaves `shares` parts in 7 to 12 of the damage.
void resist_in_part(MonsterHit& hit, int shares = 3, std::string_view note = hit_note::resists) {
    hit.note = note;
    // Multiplying before dividing keeps the fraction: 100 damage at 3 shares leaves 42 when 7 is
    // drawn and 25 when 12 is drawn.
    hit.damage = hit.damage * shares / random_between(7, 12);
}

void confusion(MonsterHit& hit) {
    if (hit.refuse_if_immune()) return;
    if (hit.monster->resists_confusion) return resist_in_part(hit);
    // The draw gives 11 to 25, which then weakens with distance by the same falloff as damage.
    hit.confusion = damage_at_distance(roll_die(15) + 10, hit.distance);
}

void disenchantment(MonsterHit& hit) {
    if (!hit.refuse_if_immune() && hit.monster->resists(Resist::disenchantment)) resist_in_part(hit);
}

void inertia(MonsterHit& hit) {
    if (hit.refuse_if_immune()) return;
    if (hit.monster->resists(Resist::inertia)) return resist_in_part(hit);
    // Withstanding spares the monster the slowness only. The damage stands either way.
    if (hit.withstands(hit.damage)) {
        hit.obvious = false;
    } else {
        hit.slow_down();
    }
}

void gravity(MonsterHit& hit) {
    if (hit.refuse_if_immune()) return;
    // This runs before the resistance test and may write a note, which `resist_in_part` then
    // replaces. The early return for a resistant monster also means that it is never teleported.
    const bool stays = hit.monster->immunity_trait308 && hit.holds_its_place(hit_note::unaffected);
    if (hit.monster->resists(Resist::gravity)) return resist_in_part(hit);

    if (!stays) hit.teleport_distance = 10;
    // `withstands` rolls afresh at each call, so an ordinary monster may be slowed and still shrug
    // off the stun, or the reverse. A unique escapes both.
    if (!hit.withstands(hit.damage)) hit.slow_down();
    hit.stun = hit.roll_stun(hit.damage);
    // Cancels the stun and hides the effect, but leaves the damage and any teleport distance in
    // place.
    if (hit.withstands(hit.damage)) {
        hit.stun = 0;
        hit.note = hit_note::unaffected;
        hit.obvious = false;
    }
}

void disintegration(MonsterHit& hit) {
    // A monster that is not made of rock takes the plain damage, without a special note.
    if (hit.refuse_if_immune() || !hit.has(Trait::made_of_rock)) return;
    hit.note = skin_crumbles;
    hit.death_note = "は蒸発した！";
    hit.damage *= 2;
}

void ice(MonsterHit& hit) {
    if (hit.refuse_if_immune()) return;
    // At the centre the stun is 2 to 16. At distance 2 the same draw is divided by 3, giving 0 to
    // 5. It is set before the cold traits are looked at, so a resistant monster is stunned as
    // well.
    hit.stun = (roll_die(15) + 1) / (hit.distance + 1);
    if (hit.has(Trait::proof_cold_brand)) {
        hit.note = "にはかなり耐性がある。";
        hit.damage /= 9;
    } else if (hit.has(Trait::weak_to_cold)) {
        hit.note = "はひどい痛手をうけた。";
        hit.damage *= 2;
    }
}

void light(MonsterHit& hit) {
    if (hit.refuse_if_immune()) return;
    if (hit.has(Trait::resists_light)) return resist_in_part(hit, 2, hit_note::resists_firmly);
    // Neither resistant nor weak: the damage passes unchanged.
    if (!hit.has(Trait::weak_to_light)) return;
    hit.cringe_from_light();
    hit.damage *= 2;
}

// Hurts nothing but monsters weak to light. The others, immune ones included, get an empty note
// and no damage.
void weak_light(MonsterHit& hit) {
    if (hit.damage == 0) return hit.skip();
    if (hit.is_immune() || !hit.has(Trait::weak_to_light)) return hit.refuse({});
    hit.cringe_from_light();
}

void darkness(MonsterHit& hit) {
    if (!hit.refuse_if_immune() && hit.has(Trait::resists_darkness)) resist_in_part(hit, 2, hit_note::resists_firmly);
}

void stone_to_mud(MonsterHit& hit) {
    if (hit.is_immune() || !hit.has(Trait::made_of_rock)) return hit.refuse({});
    hit.note = skin_crumbles;
    hit.death_note = hit_note::dissolves;
}

void telekinesis(MonsterHit& hit) {
    if (hit.refuse_if_immune()) return;
    // Decided before the save below, which clears the stun but not this distance, so even a unique
    // may be moved.
    if (one_in(4)) hit.teleport_distance = 7;
    hit.stun = hit.roll_stun(hit.damage);
    // With 30 damage, a level 20 monster escapes the stun on a roll of 14 or less, since 20 must
    // exceed the roll plus 5.
    if (hit.is_unique() || hit.level() > roll_die(hit.damage) + 5) {
        hit.stun = 0;
        hit.obvious = false;
    }
}

// The caller decides who is susceptible. Any other monster is skipped, so it gets no note, whereas
// a susceptible one takes the damage unchanged.
void dispel_if(MonsterHit& hit, bool susceptible) {
    if (hit.is_immune() || !susceptible) return hit.skip();
    hit.note = "は身震いした。";
    hit.death_note = hit_note::dissolves;
}

void drain_life(MonsterHit& hit) {
    if (hit.refuse_if_immune()) return;
    if (!hit.is_living()) return hit.fizzle(hit_note::no_effect);
    // An eighth of the damage, rounded up: 20 damage gives 27 / 8 = 3, and even 1 damage costs 1.
    hit.max_hp_loss = (hit.damage + 7) / 8;
}

/// Only the fated face of each die lets the ray through a will that holds against it.
bool survives_death_ray(const MonsterHit& hit) {
    // A unique that loses this protection is not yet dead: it still goes through the ordinary
    // contest below.
    if (hit.is_unique() && roll_die(888) != 666) return true;
    const int defence = hit.level() + roll_die(20);
    // `caster_level` is twice the level, so halving it gives the level back. The die has at least
    // one side even without a caster, because `roll_die(10)` adds 1 or more.
    return defence > roll_die(hit.caster_level / 2 + roll_die(10)) && roll_die(100) != 66;
}

void death_ray(MonsterHit& hit) {
    if (hit.refuse_if_immune()) return;
    if (!hit.is_living()) return hit.fizzle("には完全な耐性がある。");
    if (survives_death_ray(hit)) hit.fizzle(hit_note::resists_firmly);
}

// The gesture is announced before the immunity test, so the player sees the attempt even when the
// monster is then skipped.
void wounding_curse(MonsterHit& hit, const char* gesture) {
    show_message_formatted(gesture, hit.name);
    if (hit.is_immune()) return hit.skip();
    // For a level 50 caster the draw is 0 to 149. A level 40 monster escapes below 75, which is
    // half the time.
    if (random_below(100 + hit.caster_level / 2) < hit.level() + 35) hit.refuse(hit_note::unaffected);
}

void hand_of_doom(MonsterHit& hit) {
    if (hit.is_immune()) return hit.skip();
    if (hit.is_unique()) return hit.refuse(hit_note::no_effect);
    // Here the damage is only the strength of the attack. It is replaced below by a share of the
    // monster's hit points.
    const int attack = hit.caster_level / 2 + roll_die(hit.damage);
    if (attack <= hit.level() + roll_die(200)) return hit.refuse("は耐性を持っている！");

    const int hp = hit.monster->hp;
    // Takes 41 to 60 percent of the current hit points, so 82 to 120 out of 200. The cap at `hp -
    // 1` keeps the damage below what the monster has, and the floor of 0 prevents negative damage
    // when `hp` is 0 or less.
    hit.damage = std::max(std::min(hp * random_between(41, 60) / 100, hp - 1), 0);
}

void wounds(MonsterHit& hit) {
    if (hit.is_immune()) return hit.skip();
    // Greater damage also makes the wound harder to avoid: at 100 damage a level 50 monster
    // escapes on 100 of 200 draws.
    if (random_below(100 + hit.damage) < hit.level() + 50) hit.refuse(hit_note::unaffected);
}

} // namespace

// Null means that the effect belongs to another family. The lambdas capture nothing, which is what
// lets them convert to the plain function pointer `MonsterRule`.
MonsterRule damage_rule_for(effect_type effect) {
    switch (effect) {
    case GF_ELEC: return elemental<Element::elec>;
    case GF_FIRE: return elemental<Element::fire>;
    case GF_COLD: return elemental<Element::cold>;
    case GF_ACID: return elemental<Element::acid>;
    case GF_POIS: return elemental<Element::poison>;
    case GF_NETHER: return elemental<Element::nether>;
    case GF_WATER: return elemental<Element::nameless>;
    case GF_CHAOS: return elemental<Element::chaos>;
    case GF_SHARDS: return elemental<Element::shards>;
    case GF_SOUND: return elemental<Element::sound>;
    case GF_NEXUS: return elemental<Element::nexus>;
    case GF_PLASMA:
    case GF_FORCE:
    case GF_TIME:
    case GF_ROCKET:
    case GF_MISSILE:
    case GF_NUKE:
    case GF_HOLY_FIRE:
    case GF_HELL_FIRE: return elemental<Element::other>;
    case GF_ARROW:
    case GF_PSY_SPEAR:
    case GF_METEOR:
    case GF_MANA:
    case GF_SEEKER:
    case GF_SUPER_RAY:
    case GF_BLOOD_CURSE: return unresistable;
    case GF_CONFUSION: return confusion;
    case GF_DISENCHANT: return disenchantment;
    case GF_INERTIA: return inertia;
    case GF_GRAVITY: return gravity;
    case GF_DISINTEGRATE: return disintegration;
    case GF_ICE: return ice;
    case GF_LITE: return light;
    case GF_LITE_WEAK: return weak_light;
    case GF_DARK: return darkness;
    case GF_KILL_WALL: return stone_to_mud;
    case GF_TELEKINESIS: return telekinesis;
    case GF_DISP_UNDEAD: return [](MonsterHit& hit) { dispel_if(hit, is_undead_creature(*hit.monster)); };
    case GF_DISP_DEMON: return [](MonsterHit& hit) { dispel_if(hit, is_demon_creature(*hit.monster)); };
    case GF_DISP_LIVING: return [](MonsterHit& hit) { dispel_if(hit, hit.is_living()); };
    case GF_DISP_ALL: return [](MonsterHit& hit) { dispel_if(hit, true); };
    case GF_OLD_DRAIN: return drain_life;
    case GF_DEATH_RAY: return death_ray;
    case GF_CAUSE_1: return [](MonsterHit& hit) { wounding_curse(hit, "%sを指差して呪いをかけた。"); };
    case GF_CAUSE_2: return [](MonsterHit& hit) { wounding_curse(hit, "%sを指差して恐ろしげに呪いをかけた。"); };
    case GF_CAUSE_3: return [](MonsterHit& hit) { wounding_curse(hit, "%sを指差し、恐ろしげに呪文を唱えた！"); };
    case GF_CAUSE_4: return [](MonsterHit& hit) { wounding_curse(hit, "%sの秘孔に指先を深く沈めた。"); };
    case GF_HAND_DOOM: return hand_of_doom;
    case GF_WOUNDS: return wounds;
    default: return nullptr;
    }
}
